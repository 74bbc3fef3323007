// Stands in for a ZRV build in the upgrade tests, small enough to copy often:
// answers as ZRV does when asked its version. Built once more for each way a
// program can fail to answer that the tests need.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#if defined(ZRV_DOUBLE_FORKS) || defined(ZRV_DOUBLE_DETACHES)
// Tells the id of a process in the file the variable names.
void tell(const char* variable, pid_t pid)
{
    if (const char* file = std::getenv(variable)) {
        if (FILE* f = std::fopen(file, "w")) {
            std::fprintf(f, "%d\n", int(pid));
            std::fclose(f);
        }
    }
}

// Starts a process that outlives this one, as a program that is no ZRV may,
// and tells its id in the file ZRV_DOUBLE_CHILD_FILE names, after its own
// in the file ZRV_DOUBLE_SELF_FILE names. It ends by itself after a minute, so that a trial that
// leaves it running leaves it only that long. Detached, it gets away as a
// daemon does: a child in a session of its own starts it and ends at once,
// so that it has neither this one's process group nor a parent of the trial.
void startAnother()
{
    tell("ZRV_DOUBLE_SELF_FILE", getpid());
#if defined(ZRV_DOUBLE_DETACHES)
    const pid_t middle = fork();
    if (middle == 0) {
        setsid();
        const pid_t daemon = fork();
        if (daemon == 0) {
            sleep(60);
            _exit(0);
        }
        tell("ZRV_DOUBLE_CHILD_FILE", daemon);
        _exit(0);
    }
    waitpid(middle, nullptr, 0);
#else
    const pid_t child = fork();
    if (child == 0) {
        sleep(60);
        _exit(0);
    }
    tell("ZRV_DOUBLE_CHILD_FILE", child);
#endif
}
#endif

#if defined(ZRV_DOUBLE_WRITES)
// Writes where ZRV keeps its data, as a program asked its version must not:
// into its home and into ZRV's folder under its data location.
void writeIntoHome()
{
    const auto touch = [](const std::string& path) {
        if (FILE* f = std::fopen(path.c_str(), "w")) {
            std::fputs("written when asked its version\n", f);
            std::fclose(f);
        }
    };
    if (const char* home = std::getenv("HOME"))
        touch(std::string(home) + "/zrv-was-here");
    if (const char* data = std::getenv("XDG_DATA_HOME")) {
        const std::string folder = std::string(data) + "/ZRV";
        mkdir(folder.c_str(), 0755);
        touch(folder + "/zr.mdb");
    }
}
#endif

} // namespace

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#if defined(ZRV_DOUBLE_FORKS) || defined(ZRV_DOUBLE_DETACHES)
    startAnother();
#endif
#if defined(ZRV_DOUBLE_WRITES)
    writeIntoHome();
#endif
#if defined(ZRV_DOUBLE_HANGS)
    for (;;)
        pause();
#elif defined(ZRV_DOUBLE_SILENT)
    return 0;
#elif defined(ZRV_DOUBLE_ENDLESS)
    for (;;)
        std::fputs("ZRV 9.9\n", stdout);
#elif defined(ZRV_DOUBLE_MISNAMED)
    std::puts("Not ZRV 9.9");
    return 0;
#elif defined(ZRV_DOUBLE_FAILS)
    std::puts("ZRV 1.0");
    return 1;
#else
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("ZRV 9.9");
        return 0;
    }
    return 2;
#endif
}
