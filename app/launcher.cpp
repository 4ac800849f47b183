// vintoral: hands a command-line call to the program vintoral-commandline (Qt Core),
// executed in its place, and any other to the library vintoral-window.so (Qt Widgets; also
// the labels and chart PDFs), both beside it or, installed, in the program's own folder
// the build names. It links the C library alone, so a command-line call loads no
// window-system library, and the window's libraries are looked up past a global scope of
// almost nothing. Either is handed on only when it is a regular file built for this kind
// of machine.

#include "cli/Options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Candidate { Missing, Usable, Refused };

// Whether the library at path may be handed to the loader: a regular file (a FIFO in its
// place would hang the loader, a folder or a device would give a puzzling reason) whose
// ELF header is of this program's own kind of machine. Opened without blocking, and
// read only as far as the header. why gets the reason for a refusal.
Candidate examine(const char *path, char *why, std::size_t room)
{
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return Candidate::Missing;
        std::snprintf(why, room, "%s: %s", path, std::strerror(errno));
        return Candidate::Refused;
    }
    struct stat info
    {
    };
    ElfW(Ehdr) header{};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool complete = regular && read(fd, &header, sizeof header) == ssize_t(sizeof header);
    close(fd);
    if (!regular) {
        std::snprintf(why, room, "%s is not a regular file", path);
        return Candidate::Refused;
    }
    const bool elf = complete && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0;
    if (!elf) {
        std::snprintf(why, room, "%s is no library (not an ELF file)", path);
        return Candidate::Refused;
    }
    // this program's own header says which kind of machine it runs on
    ElfW(Ehdr) own{};
    const int self = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    const bool known = self >= 0 && read(self, &own, sizeof own) == ssize_t(sizeof own);
    if (self >= 0)
        close(self);
    if (known &&
        (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] ||
         header.e_ident[EI_DATA] != own.e_ident[EI_DATA] || header.e_machine != own.e_machine)) {
        const auto bits = [](const ElfW(Ehdr) & h) {
            return h.e_ident[EI_CLASS] == ELFCLASS64 ? 64 : 32;
        };
        std::snprintf(why, room,
                      "%s is built for another kind of processor (ELF machine %u, %d-bit) "
                      "than this program (ELF machine %u, %d-bit)",
                      path, unsigned(header.e_machine), bits(header), unsigned(own.e_machine),
                      bits(own));
        return Candidate::Refused;
    }
    return Candidate::Usable;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace vintoral::CommandLine;
    // an option of no one's is the command line's to refuse, never Qt's to abort on
    const Route route = routeOf(argc - 1, argv + 1);
    const bool commandLine = route == Route::CommandLine;
    const bool paper = route == Route::Paper;
    // labels and the chart are drawn with Qt Gui: the window's library, without a window
    // the command line is a program of its own, executed in this one's place, so that Qt
    // Core is loaded as any program's is: a library loaded here would have every one of
    // its symbols looked up past this program's scope first
    const char *const name = commandLine ? "vintoral-commandline" : "vintoral-window.so";
    const char *const entry = paper ? "vintoralPaper" : "vintoralWindowMain";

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
    const char *reason = "the program's libraries are missing";
    char why[sizeof path + 256];
    const char *const places[] = {"", VINTORAL_LIBRARIES_FROM_BIN};
    for (const char *below : places) {
        std::strcpy(path + slash + 1, below);
        std::strcat(path, name);
        const Candidate found = examine(path, why, sizeof why);
        if (found == Candidate::Missing)
            continue;
        if (found == Candidate::Refused) {
            reason = why;
            break;
        }
        if (commandLine) {
            execv(path, argv);
            std::snprintf(why, sizeof why, "%s: %s", path, std::strerror(errno));
            reason = why;
            break;
        }
        // its calls into Qt are bound as they are first made, not all as it loads
        library = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            reason = dlerror();
        break;
    }
    const auto start =
        library ? reinterpret_cast<int (*)(int &, char **)>(dlsym(library, entry)) : nullptr;
    if (library && !start)
        reason = dlerror();
    if (!start) {
        std::fprintf(stderr, "vintoral: cannot %s: %s\n",
                     commandLine ? "answer" : "open the window", reason);
        return 1;
    }
    return start(argc, argv);
}
