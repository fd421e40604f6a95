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
