// vintoral: executes in its place the program that answers: vintoral-commandline (Qt
// Core) for a command-line call, vintoral-window (Qt Widgets; also the labels and chart
// PDFs) for any other, both beside it or, installed, in the program's own folder the
// build names. It links the C library alone, so a command-line call loads no
// window-system library, and each program loads and binds its libraries as any program
// does. Either is executed only when it is a regular file built for this kind of machine.

#include "cli/Options.h"
#include "core/files/ProgramFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char *argv[])
{
    using namespace vintoral::CommandLine;
    using vintoral::ProgramFile::Candidate;
    using vintoral::ProgramFile::examine;
    // a write past a file-size limit fails as a write (EFBIG), never kills the program;
    // the setting goes on into the program executed below
    std::signal(SIGXFSZ, SIG_IGN);
    // an option of no one's is the command line's to refuse, never Qt's to abort on
    const Route route = routeOf(argc - 1, argv + 1);
    const bool commandLine = route == Route::CommandLine;
    // labels and the chart are drawn with Qt Gui: the window's program, without a window.
    // Each is a program of its own, executed in this one's place, so that its libraries are
    // loaded as any program's are: a library loaded here would have every one of their
    // symbols looked up past this program's scope first.
    const char *const name = commandLine ? "vintoral-commandline" : "vintoral-window";

    // the program by its full name beside the executable (the build folder, a portable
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
    const char *reason = "the program's files are missing";
    char why[sizeof path + 256];
    const char *const places[] = {"", VINTORAL_LIBRARIES_FROM_BIN};
    for (const char *below : places) {
        std::strcpy(path + slash + 1, below);
        std::strcat(path, name);
        const Candidate found = examine(path, why, sizeof why);
        if (found == Candidate::Missing)
            continue;
        if (found == Candidate::Usable) {
            execv(path, argv);
            std::snprintf(why, sizeof why, "%s: %s", path, std::strerror(errno));
        }
        reason = why;
        break;
    }
    std::fprintf(stderr, "vintoral: cannot %s: %s\n", commandLine ? "answer" : "open the window",
                 reason);
    return 1;
}
