// Preloaded into a program whose start-up is measured (bench/startup_probe.py). It links
// the C library alone, so that a launcher that executes another program in its place
// carries nothing of the probe's: only where Qt Core is already loaded does it load its
// part with Qt (bench/window_probe_qt.cpp, beside it), which ends the process once the
// first window has painted.

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

__attribute__((constructor)) void loadTheQtPart()
{
    if (!dlopen("libQt6Core.so.6", RTLD_LAZY | RTLD_NOLOAD))
        return;
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void *>(&loadTheQtPart), &self) || !self.dli_fname)
        return;
    char path[4096];
    const char *slash = std::strrchr(self.dli_fname, '/');
    const int folder = slash ? int(slash - self.dli_fname + 1) : 0;
    std::snprintf(path, sizeof path, "%.*slibwindow_probe_qt.so", folder, self.dli_fname);
    if (!dlopen(path, RTLD_NOW | RTLD_GLOBAL))
        std::fprintf(stderr, "window probe: %s\n", dlerror());
}

} // namespace
