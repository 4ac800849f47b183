// Loaded with LD_PRELOAD into a process whose file system keeps no locks, as some
// network file systems: flock() fails with ENOLCK ("No locks available").

#include <cerrno>
#include <sys/file.h>

extern "C" int flock(int, int)
{
    errno = ENOLCK;
    return -1;
}
