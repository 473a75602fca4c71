// A library preloaded (LD_PRELOAD) into a program under test: while the environment
// variable FORTAVO_FAIL_SYNC is set, fsync and fdatasync fail with EIO, as they do
// when the disk loses data that was written to the cache; set to "fdatasync", only
// fdatasync fails (the flushes made while a large file is written), and the final
// fsync of a file goes through. Otherwise both pass the call on to the C library.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {
using SyncFunction = int (*)(int);

int syncOrFail(const char *name, int fd)
{
    const char *failing = std::getenv("FORTAVO_FAIL_SYNC");
    if (failing && (std::strcmp(failing, "fdatasync") != 0 || std::strcmp(name, "fdatasync") == 0)) {
        errno = EIO;
        return -1;
    }
    const auto next = reinterpret_cast<SyncFunction>(::dlsym(RTLD_NEXT, name));
    if (!next) {
        errno = ENOSYS;
        return -1;
    }
    return next(fd);
}
}

extern "C" {
int fsync(int fd)
{
    return syncOrFail("fsync", fd);
}

int fdatasync(int fd)
{
    return syncOrFail("fdatasync", fd);
}
}
