// vintoral: hands a command-line call to vintoral-commandline.so (Qt Core) and any other
// to vintoral-window.so (Qt Widgets; also the labels and chart PDFs), both beside it or,
// installed, in the libraries' folder the build names. It links the
// C library alone, so a command-line call loads no window-system library, and the window's
// libraries are looked up past a global scope of almost nothing.

#include "cli/Options.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    using namespace vintoral::CommandLine;
    bool commandLine = false, paper = false;
    for (int i = 1; i < argc; ++i) {
        commandLine = commandLine || optionNamed(argv[i]);
        paper = paper || drawsOnPaper(optionNamed(argv[i]));
    }
    // labels and the chart are drawn with Qt Gui: the window's library, without a window
    const char *const name =
        commandLine && !paper ? "vintoral-commandline.so" : "vintoral-window.so";
    const char *const entry = paper         ? "vintoralPaper"
                              : commandLine ? "vintoralCommandLine"
                                            : "vintoralWindowMain";

    // the library by its full name beside the executable (the build folder, a portable
    // copy) or in the installed libraries' folder (../lib/vintoral/ from bin/), as the
    // system names that folder (any bytes): never one of that name found on a search path
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    ssize_t slash = -1;
    for (ssize_t i = 0; i < n; ++i) {
        if (path[i] == '/')
            slash = i;
    }
    if (slash < 0 || n >= ssize_t(sizeof path) ||
        size_t(slash) + sizeof "/" VINTORAL_LIBRARIES_FROM_BIN + std::strlen(name) > sizeof path) {
        std::fprintf(stderr, "vintoral: cannot find the folder of the program\n");
        return 1;
    }
    void *library = nullptr;
    bool found = false;
    const char *const places[] = {"", VINTORAL_LIBRARIES_FROM_BIN};
    for (const char *below : places) {
        std::strcpy(path + slash + 1, below);
        std::strcat(path, name);
        found = access(path, F_OK) == 0;
        if (found) {
            // each library binds its own symbols at once (it is linked so); Qt's lazily
            library = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
            break;
        }
    }
    const auto start =
        library ? reinterpret_cast<int (*)(int &, char **)>(dlsym(library, entry)) : nullptr;
    if (!start) {
        const char *reason = found ? dlerror() : "the program's libraries are missing";
        std::fprintf(stderr, "vintoral: cannot %s: %s\n",
                     commandLine ? "answer" : "open the window", reason);
        return 1;
    }
    return start(argc, argv);
}
