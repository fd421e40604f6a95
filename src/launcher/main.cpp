#include "launcher/HandOff.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

// The program users launch. A second launch only asks the running instance to
// show its popover, so this file links nothing but libc: the full program
// (Qt, X, ...) is a library beside the modules, loaded only when this launch
// is the one that runs.
int main(int argc, char **argv)
{
    if (HandOff::askRunningInstance(argc, argv, HandOff::runtimeDir()))
        return 0;

    // The link, not argv[0]: the program may have been started through a symlink or by a bare name.
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    char *slash = length > 0 ? static_cast<char *>(::memrchr(path, '/', size_t(length))) : nullptr;
    static constexpr char library[] = "/../lib/mivora/libmivora-program.so";
    if (!slash || size_t(slash - path) + sizeof library > sizeof path) {
        std::fprintf(stderr, "mivora: cannot tell where the program is installed\n");
        return 1;
    }
    std::memcpy(slash, library, sizeof library);

    // One heap for every thread, set before any thread starts: a thread of
    // its own keeps what it freed for itself (the download thread ~0.5 MB
    // between refreshes, each other thread the rest of its first 132 KB).
    ::mallopt(M_ARENA_MAX, 1);

    void *program = ::dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    using Entry = int (*)(int, char **);
    Entry run = program ? reinterpret_cast<Entry>(::dlsym(program, "mivora_run")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "mivora: cannot load the program: %s\n", ::dlerror());
        return 1;
    }
    return run(argc, argv);
}
