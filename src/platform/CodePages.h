#pragma once

#include <cstddef>

// The program's code and read-only data are pages of its files: once a window
// has closed, the pages it ran (and those only start-up ran) can leave the
// process. They stay in the page cache, and a later call maps them back at a
// minor fault, as after the kernel had reclaimed them.
namespace CodePages {
// Unmaps the resident pages of [begin, begin + length) that are still the
// file's own; pages this process has written (relocated data, a debugger's
// breakpoint) are anonymous and stay. Returns how many pages left.
std::size_t releaseFilePages(void *begin, std::size_t length);
// The same for every read-only segment of the loaded object this code is in,
// and of the program's own modules loaded beside it (libmivora-*.so).
std::size_t releaseProgramCode();
}  // namespace CodePages
