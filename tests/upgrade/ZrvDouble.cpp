// Stands in for a ZRV build in the upgrade tests, small enough to copy often:
// answers as ZRV does when asked its version. Built once more for each way a
// program can fail to answer that the tests need.
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#if defined(ZRV_DOUBLE_HANGS)
    for (;;)
        pause();
#elif defined(ZRV_DOUBLE_SILENT)
    return 0;
#else
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("ZRV 9.9");
        return 0;
    }
    return 2;
#endif
}
