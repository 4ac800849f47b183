// vintoral: hands a command-line call to vintoral-commandline.so (Qt Core) and any other
// to vintoral-window.so (Qt Widgets), both beside it. It links the C library alone, so a
// command-line call loads no window-system library, and the window's libraries are
// looked up past a global scope of almost nothing.

#include "cli/Options.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    bool commandLine = false;
    for (int i = 1; i < argc; ++i)
        commandLine = commandLine || vintoral::CommandLine::optionNamed(argv[i]);
    const char *const name = commandLine ? "vintoral-commandline.so" : "vintoral-window.so";
    const char *const entry = commandLine ? "vintoralCommandLine" : "vintoralWindowMain";

    // the library by its full name in the executable's folder, as the system names that
    // folder (any bytes): never one of that name found on a search path
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    ssize_t slash = -1;
    for (ssize_t i = 0; i < n; ++i) {
        if (path[i] == '/')
            slash = i;
    }
    if (slash < 0 || n >= ssize_t(sizeof path) ||
        size_t(slash) + 1 + std::strlen(name) + 1 > sizeof path) {
        std::fprintf(stderr, "vintoral: cannot find the folder of the program\n");
        return 1;
    }
    std::strcpy(path + slash + 1, name);
    // each library binds its own symbols at once (it is linked so); Qt's bind lazily
    void *library = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    const auto start =
        library ? reinterpret_cast<int (*)(int &, char **)>(dlsym(library, entry)) : nullptr;
    if (!start) {
        std::fprintf(stderr, "vintoral: cannot %s: %s\n",
                     commandLine ? "answer" : "open the window", dlerror());
        return 1;
    }
    return start(argc, argv);
}
