# Sources are picked up per folder, so adding a file needs no edit here.
function(mivora_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The decision logic must stay free of the UI: fail the configure step if it
# is ever linked against QtGui or QtWidgets.
function(mivora_forbid_ui target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "Qt6?::(Gui|Widgets|Svg|Multimedia|OpenGL)")
      message(FATAL_ERROR "${target} must link QtCore and QtNetwork only, not ${lib}")
    endif()
  endforeach()
endfunction()

# Code that runs together, laid out together: the functions a list names (one
# symbol a line, '#' starts a comment) go side by side at the head of the
# target's code, and the small constants and string literals every function
# reads in one 64 KB window of its read-only data. The kernel maps a library's pages
# back 64 KB around each one touched, so a refresh that runs a few KB spread
# over the whole library maps back a megabyte; gathered, a window or two.
# Segments are aligned to 64 KB, so those windows are the same from run to run.
# A name that no longer exists is simply not found. Needs every object built
# with -ffunction-sections (each function in a section of its own).
function(mivora_gather_code target list)
  file(STRINGS "${list}" names REGEX "^[^#]")
  set(rules "")
  foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    if(name)
      string(APPEND rules "    *(.text.${name})\n")
    endif()
  endforeach()
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}-gathered.ld")
  # Added to the linker's own layout (INSERT), which stays as it is otherwise.
  file(CONFIGURE OUTPUT "${script}" @ONLY CONTENT "\
SECTIONS
{
  .text.gathered :
  {
${rules}  }
}
INSERT BEFORE .text;
SECTIONS
{
  .rodata.gathered ALIGN(0x10000) :
  {
    *(.rodata.cst2 .rodata.cst4 .rodata.cst8 .rodata.cst16 .rodata.cst32)
    *(.rodata.str1.1 .rodata.str1.8 .rodata.str1.16 .rodata.str2.2 .rodata.str2.8 .rodata.str2.16)
  }
}
INSERT AFTER .rodata;
")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list}")
  target_link_options(${target} PRIVATE "LINKER:-T,${script}" "LINKER:-z,max-page-size=0x10000")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${script}")
endfunction()
