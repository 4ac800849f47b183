// Loaded with LD_PRELOAD into a process whose syncs must take long: fsync() waits
// VINTORAL_FSYNC_DELAY_MS milliseconds, then syncs as the system does.

#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (const char *delay = std::getenv("VINTORAL_FSYNC_DELAY_MS"))
        usleep(useconds_t(std::atoi(delay)) * 1000);
    return real(fd);
}
