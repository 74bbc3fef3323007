#include "upgrade/ProgramTrial.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The keeper is forked from this program, which runs threads, and does not
// start another program: it calls only what a signal handler may call
// (async-signal-safe functions), and takes everything it needs ready made.

namespace {

// What the keeper tells this program, one record at a time (writes of this
// size into a pipe are never split).
struct Report {
    enum Kind : char { CouldNotStart, Ended, LeftOver } kind;
    char call; // for CouldNotStart: 'e' execve, 'c' chdir, 'f' fork
    int value; // errno, or the wait status
};

// Rounds of killing enough for any tree of processes a trial can make; one
// that forks faster than it is ended is given up on at last, and said.
constexpr int MostRounds = 10000;
// How often the keeper looks whether the trial has ended.
constexpr int KeeperTickMs = 10;

// Everything the trial is started with, made before the fork.
struct Spawn {
    QByteArray program;
    std::vector<QByteArray> argumentBytes, environmentBytes;
    std::vector<char*> arguments, environment;
    QByteArray folder;
};

void tell(int fd, Report report)
{
    while (::write(fd, &report, sizeof report) < 0 && errno == EINTR) { }
}

// The parent of a process, from /proc/<pid>/stat; 0 when it cannot be read.
pid_t parentOf(const char* pid)
{
    char path[64] = "/proc/";
    std::size_t at = std::strlen(path);
    for (const char* c = pid; *c != 0 && at < sizeof path - 6; ++c)
        path[at++] = *c;
    std::memcpy(path + at, "/stat", 6);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char line[512];
    const ssize_t n = ::read(fd, line, sizeof line - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    line[n] = 0;
    // The fields after the name (which may hold anything): state, parent.
    const char* end = nullptr;
    for (const char* c = line; *c != 0; ++c)
        if (*c == ')')
            end = c;
    if (end == nullptr || end[1] != ' ' || end[2] == 0 || end[3] != ' ')
        return 0;
    pid_t parent = 0;
    for (const char* c = end + 4; *c >= '0' && *c <= '9'; ++c)
        parent = parent * 10 + (*c - '0');
    return parent;
}

// Up to `most` children of this process, from the process table; their
// number.
int childrenOf(pid_t self, pid_t* found, int most)
{
    const int dir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    int count = 0;
    alignas(dirent64) char entries[8192];
    for (ssize_t n; count < most && (n = ::getdents64(dir, entries, sizeof entries)) > 0;) {
        for (ssize_t at = 0; at < n && count < most;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            pid_t pid = 0;
            const char* c = entry->d_name;
            for (; *c >= '0' && *c <= '9'; ++c)
                pid = pid * 10 + (*c - '0');
            if (*c == 0 && pid > 0 && parentOf(entry->d_name) == self)
                found[count++] = pid;
        }
    }
    ::close(dir);
    return count;
}

// Kills every child, and reaps it, and so again for the children they leave
// to the keeper, until none is left. False when it gave up.
bool endEveryChild(pid_t self)
{
    pid_t children[256];
    for (int round = 0; round < MostRounds; ++round) {
        const int count = childrenOf(self, children, 256);
        if (count == 0)
            return true;
        for (int i = 0; i < count; ++i)
            ::kill(children[i], SIGKILL);
        // One by one: a child that ends leaves its own children here.
        for (int i = 0; i < count; ++i)
            while (::waitpid(children[i], nullptr, 0) < 0 && errno == EINTR) { }
    }
    return false;
}

void setSignals(void (*handler)(int))
{
    struct sigaction action { };
    action.sa_handler = handler;
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        ::sigaction(s, &action, nullptr);
}

[[noreturn]] void runTrial(const Spawn& spawn, pid_t keeper, int output, int report)
{
    // It dies with its keeper, and has the signals a program starts with.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != keeper)
        ::_exit(127);
    setSignals(SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    if (null > STDERR_FILENO)
        ::close(null);
    if (::chdir(spawn.folder.constData()) != 0) {
        tell(report, {Report::CouldNotStart, 'c', errno});
        ::_exit(127);
    }
    ::execve(spawn.program.constData(), spawn.arguments.data(), spawn.environment.data());
    tell(report, {Report::CouldNotStart, 'e', errno});
    ::_exit(127);
}

[[noreturn]] void runKeeper(const Spawn& spawn, int output, int life, int report)
{
    // A group of its own, so that a signal to this program's group does not
    // reach it; it ends when the pipe closes, not by a signal.
    ::setpgid(0, 0);
    setSignals(SIG_IGN);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t self = ::getpid();
    const pid_t trial = ::fork();
    if (trial == 0)
        runTrial(spawn, self, output, report);
    ::close(output);
    if (trial < 0) {
        tell(report, {Report::CouldNotStart, 'f', errno});
        ::_exit(0);
    }
    for (;;) {
        int status = 0;
        if (::waitpid(trial, &status, WNOHANG) == trial) {
            tell(report, {Report::Ended, 0, status});
            break;
        }
        pollfd wait {life, POLLIN, 0};
        if (::poll(&wait, 1, KeeperTickMs) > 0)
            break; // closed: this program has given up on the trial, or is gone
    }
    if (!endEveryChild(self))
        tell(report, {Report::LeftOver, 0, 0});
    ::_exit(0);
}

QString callName(char call)
{
    switch (call) {
    case 'c':
        return QStringLiteral("chdir");
    case 'f':
        return QStringLiteral("fork");
    default:
        return QStringLiteral("execve");
    }
}

// A pipe whose ends do not reach the programs started.
bool openPipe(int ends[2]) { return ::pipe2(ends, O_CLOEXEC) == 0; }

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd)
        : mFd(fd)
    {
    }
    ~Fd() { close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return mFd; }
    void close()
    {
        if (mFd >= 0)
            ::close(mFd);
        mFd = -1;
    }

private:
    int mFd = -1;
};

} // namespace

TrialRun RunTrial(const QString& program, const QStringList& arguments, const QString& folder,
                  const QProcessEnvironment& environment, std::chrono::milliseconds limit, qint64 byteLimit)
{
    TrialRun run;
    Spawn spawn;
    // It starts in another folder: a path relative to this one would name
    // another file there.
    spawn.program = QFile::encodeName(QFileInfo(program).absoluteFilePath());
    spawn.folder = QFile::encodeName(folder);
    spawn.argumentBytes.push_back(spawn.program);
    for (const QString& argument : arguments)
        spawn.argumentBytes.push_back(argument.toLocal8Bit());
    for (const QString& variable : environment.toStringList())
        spawn.environmentBytes.push_back(variable.toLocal8Bit());
    for (QByteArray& bytes : spawn.argumentBytes)
        spawn.arguments.push_back(bytes.data());
    spawn.arguments.push_back(nullptr);
    for (QByteArray& bytes : spawn.environmentBytes)
        spawn.environment.push_back(bytes.data());
    spawn.environment.push_back(nullptr);

    int output[2], life[2], report[2];
    if (!openPipe(output) || !openPipe(life) || !openPipe(report)) {
        run.startError = QStringLiteral("pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
        return run;
    }
    const QDeadlineTimer deadline(limit);
    const pid_t keeper = ::fork();
    if (keeper == 0) {
        ::close(output[0]);
        ::close(life[1]);
        ::close(report[0]);
        runKeeper(spawn, output[1], life[0], report[1]);
    }
    Fd out(output[0]), alive(life[1]), reports(report[0]);
    ::close(output[1]);
    ::close(life[0]);
    ::close(report[1]);
    if (keeper < 0) {
        run.startError = QStringLiteral("fork: ") + QString::fromLocal8Bit(std::strerror(errno));
        return run;
    }

    bool outputOpen = true;
    bool reportsOpen = true;
    const auto readReport = [&] {
        Report r {};
        ssize_t n;
        while ((n = ::read(reports.get(), &r, sizeof r)) < 0 && errno == EINTR) { }
        if (n != ssize_t(sizeof r)) {
            reportsOpen = false;
            return;
        }
        if (r.kind == Report::CouldNotStart)
            run.startError = callName(r.call) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(r.value));
        else if (r.kind == Report::LeftOver)
            run.leftOver = true;
        else if (!deadline.hasExpired()) {
            run.ended = true;
            run.crashed = WIFSIGNALED(r.value);
            run.exitCode = WIFEXITED(r.value) ? WEXITSTATUS(r.value) : 0;
        }
    };
    // Read as it comes, no more than an answer can be: a program that
    // prints without end would otherwise fill the memory.
    while ((outputOpen || !run.ended) && reportsOpen && !run.tooMuch && !deadline.hasExpired()) {
        pollfd fds[2] = {{outputOpen ? out.get() : -1, POLLIN, 0}, {reports.get(), POLLIN, 0}};
        if (::poll(fds, 2, int(std::max<qint64>(deadline.remainingTime(), 0))) < 0)
            continue; // EINTR
        if (fds[0].revents != 0) {
            char bytes[4096];
            const qint64 room = byteLimit + 1 - run.printed.size();
            const ssize_t n = ::read(out.get(), bytes, std::size_t(std::min<qint64>(room, sizeof bytes)));
            if (n > 0)
                run.printed.append(bytes, n);
            else if (n == 0 || errno != EINTR)
                outputOpen = false;
            run.tooMuch = run.printed.size() > byteLimit;
        }
        if (fds[1].revents != 0)
            readReport();
    }
    if (run.tooMuch)
        run.ended = false;
    // Closing the pipe ends whatever of the trial is left; the keeper says
    // whether it could, and ends.
    alive.close();
    while (reportsOpen)
        readReport();
    while (::waitpid(keeper, nullptr, 0) < 0 && errno == EINTR) { }
    return run;
}
