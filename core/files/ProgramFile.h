#pragma once

// Whether a file of the program's own (a program it executes, a library it loads) may
// be used, on the C library alone: the program's first step, which links nothing else,
// uses it too.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vintoral::ProgramFile {

enum class Candidate { Missing, Usable, Refused };

// Whether the program at path may be executed: a regular file (a FIFO in its
// place would hang the loader, a folder or a device would give a puzzling reason) whose
// ELF header is of this program's own kind of machine. Opened without blocking, and
// read only as far as the header. why gets the reason for a refusal.
inline Candidate examine(const char *path, char *why, std::size_t room)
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
        std::snprintf(why, room, "%s is no program (not an ELF file)", path);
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

} // namespace vintoral::ProgramFile
