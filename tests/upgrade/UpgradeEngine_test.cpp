#include "UpgradeTestFolder.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

const QString kHint = QStringLiteral("\n\nPlease make sure you do not have Zorvane running.");
const QString kNoProgram = QStringLiteral("The new program tool/upgrademe.bin is not a program for this computer; it "
                                          "may be a download that went wrong. Nothing was changed.");
// What a download that went wrong saves: the server's error page.
const QByteArray kErrorPage = "<html><body>404 Not Found</body></html>\n";

} // namespace

TEST(UpgradeEngine, EachFailedCheckTouchesNothing)
{
    struct Case {
        QString message; // without the temporary folder's path
        std::function<void(UpgradeFolder&, FailingFiles&)> arrange;
    };
    const QString notFound = QStringLiteral(
        "No previous version of Zorvane found at the location specified.  Please enter a valid location.");
    const Case cases[] = {
        {notFound, [](auto& f, auto&) { f.paths.program += u'*'; }},
        {notFound, [](auto& f, auto&) { f.paths.program = f.file(QStringLiteral("tool")); }},
        {"The new program tool/upgrademe.bin was not found.",
         [](auto& f, auto&) { QFile::remove(f.paths.newProgram); }},
        {"The new program tool/upgrademe.bin is empty.",
         [](auto& f, auto&) { UpgradeFolder::write(f.paths.newProgram, {}); }},
        {"The new program tool/upgrademe.bin cannot be read.",
         [](auto& f, auto& files) { files.unreadable.insert(f.paths.newProgram); }},
        {"The database data/zr.mdb was not found.", [](auto& f, auto&) { QFile::remove(f.paths.database); }},
        // A program for another kind of computer, an object file, a download
        // cut short.
        {kNoProgram, [](auto& f, auto&) { UpgradeFolder::write(f.paths.newProgram, Program("arm", 18, 2)); }},
        {kNoProgram, [](auto& f, auto&) { UpgradeFolder::write(f.paths.newProgram, Program("obj", 16, 1)); }},
        {kNoProgram,
         [](auto& f, auto&) { UpgradeFolder::write(f.paths.newProgram, UpgradeFolder::NewProgram().left(100)); }},
        {"Zorvane is running: it holds data/zrv.lock." + kHint, [](auto& f, auto&) { f.holdLock(); }},
        // Another upgrade of the same install, with no word of ZRV.
        {"An upgrade of Zorvane is running: it holds data/zrv.lock.",
         [](auto& f, auto&) { f.holdLock(UpgradeProgramName()); }},
        // Not a running ZRV: the system's own reason, and no word of one.
        {"Could not create the lock data/gone/zrv.lock: No such file or directory.",
         [](auto& f, auto&) { f.paths.lock = f.file(QStringLiteral("data/gone/zrv.lock")); }},
        // A location naming another file the upgrade works on, which would
        // be replaced by the new program.
        {"No previous version of Zorvane found at the location specified: it is the new program itself.  Please "
         "enter a valid location.",
         [](auto& f, auto&) { f.paths.program = f.paths.newProgram; }},
        {"No previous version of Zorvane found at the location specified: it is the new program itself.  Please "
         "enter a valid location.",
         [](auto& f, auto&) {
             f.paths.program = f.file(QStringLiteral("tool/link"));
             ASSERT_TRUE(QFile::link(f.paths.newProgram, f.paths.program));
         }},
        {"No previous version of Zorvane found at the location specified: it is this upgrade program.  Please enter "
         "a valid location.",
         [](auto& f, auto&) { f.paths.program = f.paths.self; }},
        {"No previous version of Zorvane found at the location specified: it is the database of Zorvane.  Please "
         "enter a valid location.",
         [](auto& f, auto&) { f.paths.program = f.paths.database; }},
        // A database left in the middle of a change, whose copy would not be
        // whole; an empty journal holds nothing.
        {"The database data/zr.mdb was left in the middle of a change (data/zr.mdb-journal is beside it), so a copy "
         "of it would not be whole.  Please start Zorvane and close it once, then upgrade.  Nothing was changed.",
         [](auto& f, auto&) {
             UpgradeFolder::write(f.paths.database + "-journal", "journal");
             UpgradeFolder::write(f.paths.database + "-wal", {});
         }},
        {"The database data/zr.mdb was left in the middle of a change (data/zr.mdb-wal is beside it), so a copy of "
         "it would not be whole.  Please start Zorvane and close it once, then upgrade.  Nothing was changed.",
         [](auto& f, auto&) {
             UpgradeFolder::write(f.paths.database + "-journal", {});
             UpgradeFolder::write(f.paths.database + "-wal", "wal");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        UpgradeFolder folder;
        FailingFiles files;
        c.arrange(folder, files);
        const auto before = folder.snapshot();

        const UpgradeResult result = RunUpgrade(folder.paths, files);

        EXPECT_FALSE(result.complete);
        EXPECT_EQ(folder.relative(result.message), c.message);
        EXPECT_EQ(folder.snapshot(), before);
        EXPECT_EQ(files.actions, 0);
    }
}

TEST(UpgradeEngine, PutsTheNewProgramInPlaceAndASecondUpgradeReplacesBothBackups)
{
    UpgradeFolder folder;
    const UpgradePaths& p = folder.paths;
    DiskFileOperations disk;
    const QString prev = QStringLiteral(".prev");

    EXPECT_EQ(RunUpgrade(p, disk).message, QStringLiteral("Upgrade complete."));
    EXPECT_EQ(UpgradeFolder::read(p.program), UpgradeFolder::NewProgram());
    EXPECT_EQ(QFile::permissions(p.program), UpgradeFolder::kExecutable);
    EXPECT_EQ(UpgradeFolder::read(p.program + prev), UpgradeFolder::OldProgram());
    EXPECT_EQ(QFile::permissions(p.program + prev), UpgradeFolder::kExecutable);
    EXPECT_EQ(UpgradeFolder::read(p.database + prev), "database");

    UpgradeFolder::write(p.newProgram, AnsweringProgram("newer program"));
    UpgradeFolder::write(p.database, "database, upgraded by the new program");
    EXPECT_TRUE(RunUpgrade(p, disk).complete);

    EXPECT_EQ(UpgradeFolder::read(p.program), AnsweringProgram("newer program"));
    EXPECT_EQ(UpgradeFolder::read(p.program + prev), UpgradeFolder::NewProgram());
    EXPECT_EQ(UpgradeFolder::read(p.database + prev), "database, upgraded by the new program");
    // upgrademe.bin, the half-made files and the lock are gone.
    EXPECT_EQ(folder.snapshot().keys(),
              (QStringList {QStringLiteral("data/zr.mdb"), QStringLiteral("data/zr.mdb.prev"),
                            QStringLiteral("tool/ZRV"), QStringLiteral("tool/ZRV.prev")}));
}

TEST(UpgradeEngine, ADownloadThatWentWrongIsRefusedEveryTimeAndABrokenProgramIsNoBackup)
{
    UpgradeFolder folder;
    const UpgradePaths& p = folder.paths;
    DiskFileOperations disk;
    UpgradeFolder::write(p.newProgram, kErrorPage);
    const auto before = folder.snapshot();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const UpgradeResult result = RunUpgrade(p, disk);
        EXPECT_FALSE(result.complete);
        EXPECT_EQ(folder.relative(result.message), kNoProgram);
        EXPECT_EQ(folder.snapshot(), before) << attempt;
    }

    // What such an upgrade left behind before: the error page installed, the
    // old program only as the backup. A good download replaces the page and
    // keeps that backup; the new program can be started.
    UpgradeFolder::write(p.program, kErrorPage);
    QFile::setPermissions(p.program, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    UpgradeFolder::write(p.program + ".prev", UpgradeFolder::OldProgram());
    UpgradeFolder::write(p.newProgram, UpgradeFolder::NewProgram());
    const UpgradeResult result = RunUpgrade(p, disk);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(folder.relative(result.message),
              "Upgrade complete.\n\nThe program replaced does not work (it is not a program for this computer), so "
              "it was kept as tool/ZRV.broken.prev, not as tool/ZRV.prev. tool/ZRV.prev is the program kept before "
              "it.");
    EXPECT_EQ(UpgradeFolder::read(p.program), UpgradeFolder::NewProgram());
    EXPECT_TRUE(QFile::permissions(p.program) & QFileDevice::ExeOwner);
    EXPECT_EQ(UpgradeFolder::read(p.program + ".prev"), UpgradeFolder::OldProgram());
    EXPECT_EQ(UpgradeFolder::read(p.program + ".broken.prev"), kErrorPage);
}

namespace {

// The time limit of a trial that has to be waited out: short, so that the
// rows spend their time trying, not waiting, and still long for a program
// that answers (a few milliseconds).
constexpr std::chrono::milliseconds ShortLimit {500};

// A file whose header says "program" but which does not work as ZRV, the
// reason the upgrade gives for it (the start of it, where the system words
// it), how long it may take to answer, whether it starts another process
// first, and whether it answers as another program.
struct BrokenProgram {
    const char* what;
    std::function<QByteArray()> bytes;
    QString reason;
    std::chrono::milliseconds limit = AnswerTimeLimit;
    bool startsAnother = false;
    bool another = false;
};

const BrokenProgram kBrokenPrograms[] = {
    // What a download stopped half-way leaves when the tool reserved the
    // whole file first: every byte after the first page is still 0.
    {"zero-filled",
     [] {
         const QByteArray whole = UpgradeFolder::NewProgram();
         return whole.left(4096) + QByteArray(whole.size() - 4096, '\0');
     },
     "it crashed when asked its version"},
    {"built for another Linux", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_OTHERLINUX)); },
     "it could not be started (execve: No such file or directory)"},
    {"a shared library",
     [] { return FileBytes(QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6")); },
     "it crashed when asked its version"},
    {"another program", [] { return FileBytes(QStringLiteral("/bin/true")); }, "it answered \"true ", AnswerTimeLimit,
     false, true},
    {"one that prints nothing", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_SILENT)); },
     "it gave no version when asked"},
    {"one that hangs", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_HANGS)); },
     "it did not answer within 0.5 seconds and was stopped", ShortLimit},
    // Its version, but no success.
    {"one that answers \"ZRV 1.0\" and fails", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_FAILS)); },
     "it ended with exit code 1 when asked its version"},
    {"one that writes into its home", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_WRITES)); },
     "it gave no version when asked"},
    // What it started is ended with it, after its answer or at the time
    // limit (long enough for it to have started the other).
    {"one that starts another and ends", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_FORKS)); },
     "it gave no version when asked", AnswerTimeLimit, true},
    {"one that starts another and hangs", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_FORKS_HANGS)); },
     "it did not answer within 0.5 seconds and was stopped", ShortLimit, true},
    // Nor does what got away: a daemon in a session of its own, whose parent
    // has ended.
    {"one that starts a daemon and ends", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_DETACHES)); },
     "it gave no version when asked", AnswerTimeLimit, true},
    // Stopped once it has printed more than any answer: long before its
    // time limit, and before it fills the memory.
    {"one that prints without end", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_ENDLESS)); },
     "it printed more than 4096 bytes when asked its version and was stopped", std::chrono::seconds(1)},
    // The answer is ZRV's from its first letter.
    {"one that answers as another program", [] { return FileBytes(QStringLiteral(ZRV_DOUBLE_MISNAMED)); },
     "it answered \"Not ZRV 9.9\" when asked its version", AnswerTimeLimit, false, true},
};

// What a trial of a program may leave where it must leave nothing. For as
// long as it lives, the user's home and data location (HOME and
// XDG_DATA_HOME) are a folder of the test, and a stand-in that starts
// another process tells its id in ZRV_DOUBLE_CHILD_FILE.
class TrialTraces {
public:
    explicit TrialTraces(const QString& home)
        : mHome(home)
    {
        QDir().mkpath(home + QStringLiteral("/.local/share"));
        set("HOME", home);
        set("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
        set("ZRV_DOUBLE_CHILD_FILE", mChild.filePath(QStringLiteral("child")));
    }
    ~TrialTraces()
    {
        for (const auto& [name, value] : mKept) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    TrialTraces(const TrialTraces&) = delete;
    TrialTraces& operator=(const TrialTraces&) = delete;

    // The files written into the home, by their paths under it.
    QStringList homeFiles() const
    {
        QStringList files;
        QDirIterator it(mHome, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(mHome).relativeFilePath(it.next());
        return files;
    }
    // The process the stand-in started, 0 when it started none.
    qint64 child() const { return FileBytes(mChild.filePath(QStringLiteral("child"))).trimmed().toLongLong(); }

private:
    void set(const char* name, const QString& value)
    {
        mKept.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, value.toLocal8Bit());
    }

    QString mHome;
    QTemporaryDir mChild;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> mKept;
};

// The most memory this process has held so far.
long PeakMemoryKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool Answers(const QString& program) { return AskVersion(program, AnswerTimeLimit).problem.isEmpty(); }

} // namespace

TEST(UpgradeEngine, ADownloadThatDoesNotAnswerAsZrvIsRefusedEveryTimeAndNothingChanges)
{
    const QString head = QStringLiteral("The new program tool/upgrademe.bin does not work on this computer: ");
    const QString tail = QStringLiteral("; it may be a download that went wrong. Nothing was changed.");
    for (const BrokenProgram& broken : kBrokenPrograms) {
        SCOPED_TRACE(broken.what);
        UpgradeFolder folder;
        const UpgradePaths& p = folder.paths;
        DiskFileOperations disk;
        UpgradeFolder::write(p.program + ".prev", UpgradeFolder::OldProgram());
        QFile::setPermissions(p.program + ".prev", UpgradeFolder::kExecutable);
        UpgradeFolder::write(p.newProgram, broken.bytes());
        const auto before = folder.snapshot();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            const TrialTraces traces(folder.file(QStringLiteral("home")));
            const long memoryBefore = PeakMemoryKiB();
            QElapsedTimer took;
            took.start();
            const UpgradeResult result = RunUpgrade(p, disk, broken.limit);
            // Only a program that does not answer is waited for to the end.
            if (broken.limit != ShortLimit) {
                EXPECT_LT(took.elapsed(), broken.limit.count());
            }
            EXPECT_LT(PeakMemoryKiB() - memoryBefore, 64 * 1024) << "KiB more";
            const QString message = folder.relative(result.message);
            EXPECT_FALSE(result.complete);
            EXPECT_TRUE(message.startsWith(head + broken.reason) && message.endsWith(tail)) << message.toStdString();
            EXPECT_TRUE(folder.snapshot() == before) << attempt;
            EXPECT_EQ(traces.homeFiles(), QStringList());
            // Nothing of the trial runs on.
            const qint64 child = traces.child();
            EXPECT_EQ(child != 0, broken.startsAnother);
            if (child != 0) {
                EXPECT_TRUE(QTest::qWaitFor([child] { return !Running(child); }, 10000)) << child;
            }
            EXPECT_TRUE(Answers(p.program));
            EXPECT_TRUE(Answers(p.program + ".prev"));
        }
    }
}

// Another program at the location is not replaced; one that does not work
// is replaced, and kept beside the program kept before it.
TEST(UpgradeEngine, AnInstalledProgramThatDoesNotAnswerAsZrvIsKeptApartOrRefused)
{
    for (const BrokenProgram& broken : kBrokenPrograms) {
        SCOPED_TRACE(broken.what);
        UpgradeFolder folder;
        const UpgradePaths& p = folder.paths;
        DiskFileOperations disk;
        UpgradeFolder::write(p.program, broken.bytes());
        UpgradeFolder::write(p.program + ".prev", UpgradeFolder::OldProgram());
        QFile::setPermissions(p.program + ".prev", UpgradeFolder::kExecutable);
        const auto before = folder.snapshot();

        const UpgradeResult result = RunUpgrade(p, disk, broken.limit);

        const QString message = folder.relative(result.message);
        EXPECT_EQ(result.complete, !broken.another);
        if (broken.another) {
            EXPECT_TRUE(message.startsWith("No previous version of Zorvane found at the location specified: tool/ZRV "
                                           "is another program; "
                                           + broken.reason)
                        && message.endsWith(" when asked its version.  Please enter a valid location."))
                << message.toStdString();
            EXPECT_TRUE(folder.snapshot() == before);
            continue;
        }
        EXPECT_TRUE(message.startsWith("Upgrade complete.\n\nThe program replaced does not work (" + broken.reason)
                    && message.endsWith("), so it was kept as tool/ZRV.broken.prev, not as tool/ZRV.prev. "
                                        "tool/ZRV.prev is the program kept before it."))
            << message.toStdString();
        EXPECT_EQ(UpgradeFolder::read(p.program), UpgradeFolder::NewProgram());
        EXPECT_EQ(UpgradeFolder::read(p.program + ".prev"), UpgradeFolder::OldProgram());
        EXPECT_EQ(UpgradeFolder::read(p.program + ".broken.prev"), broken.bytes());
        EXPECT_TRUE(Answers(p.program));
    }
}

TEST(UpgradeEngine, AFailedActionLeavesTheProgramAsItWasAndNoHalfMadeFiles)
{
    struct Case {
        std::set<int> failing;
        QString message; // without the temporary folder's path
        bool complete;
        int leftovers;
        QString reason = FailingFiles().reason;
    };
    const QString fire = QStringLiteral(": Disk on fire.");
    const Case cases[] = {
        {{1}, "Could not copy tool/upgrademe.bin to tool/ZRV.new" + fire, false, 0},
        {{2}, "Could not set the permissions of tool/ZRV.new" + fire, false, 0},
        {{3}, "Could not copy tool/ZRV to tool/ZRV.prev.tmp" + fire, false, 0},
        {{4}, "Could not rename tool/ZRV.prev.tmp to tool/ZRV.prev" + fire, false, 0},
        {{5}, "Could not copy data/zr.mdb to data/zr.mdb.prev.tmp" + fire, false, 0},
        {{6}, "Could not rename data/zr.mdb.prev.tmp to data/zr.mdb.prev" + fire, false, 0},
        {{7}, "Could not rename tool/ZRV.new to tool/ZRV" + fire, false, 0},
        // A folder ZRV may not write in: no word of a running ZRV, which
        // would not stop a copy.
        {{1}, "Could not copy tool/upgrademe.bin to tool/ZRV.new: Permission denied.", false, 0, "Permission denied"},
        // The clearing up fails too: said, and the program is still whole.
        {{2, 3},
         "Could not set the permissions of tool/ZRV.new" + fire + "\nCould not remove tool/ZRV.new" + fire,
         false,
         1},
        // Only upgrademe.bin stays behind: the upgrade is complete.
        {{8}, "Upgrade complete.\n\nCould not remove tool/upgrademe.bin" + fire, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        UpgradeFolder folder;
        FailingFiles files;
        files.failing = c.failing;
        files.reason = c.reason;
        const auto before = folder.snapshot();

        const UpgradeResult result = RunUpgrade(folder.paths, files);

        EXPECT_EQ(result.complete, c.complete);
        EXPECT_EQ(folder.relative(result.message), c.message);
        const auto after = folder.snapshot();
        for (const char* kept : {"tool/ZRV", "data/zr.mdb", "tool/upgrademe.bin"})
            EXPECT_TRUE(c.complete || after.value(QString::fromLatin1(kept)) == before.value(QString::fromLatin1(kept)))
                << kept;
        EXPECT_EQ(std::count_if(after.keyBegin(), after.keyEnd(),
                                [](const QString& name) {
                                    return name.endsWith(QStringLiteral(".tmp"))
                                        || name.endsWith(QStringLiteral(".new"))
                                        || name.endsWith(QStringLiteral(".lock"));
                                }),
                  c.leftovers);
    }
}

TEST(UpgradeEngine, AWriteCutShortGivesTheSystemsReason)
{
    // A file size limit cuts a write short as a filling disk does: the first
    // write stops at the limit without an error, the next one fails.
    UpgradeFolder folder;
    UpgradeFolder::write(folder.paths.database, QByteArray(300 * 1024, 'x'));
    const auto before = folder.snapshot();
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit kept = limit;
    limit.rlim_cur = 100 * 1024;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    DiskFileOperations disk;
    const UpgradeResult result = RunUpgrade(folder.paths, disk);
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.complete);
    EXPECT_EQ(folder.relative(result.message),
              "Could not copy data/zr.mdb to data/zr.mdb.prev.tmp: " + QString::fromLocal8Bit(std::strerror(EFBIG))
                  + '.');
    const auto after = folder.snapshot();
    EXPECT_EQ(after.value(QStringLiteral("tool/ZRV")), before.value(QStringLiteral("tool/ZRV")));
    EXPECT_FALSE(after.contains(QStringLiteral("data/zr.mdb.prev.tmp")));
}

namespace {

// Runs a built program with no display, in an empty home of its own: what
// it prints, and whether it ended well in time.
struct ProgramRun {
    QString printed;
    bool endedWell = false;
};

ProgramRun RunWithoutADisplay(const QString& program, const QStringList& arguments, const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(name), home);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(60000);
    if (!ended) {
        process.kill();
        process.waitForFinished(-1);
    }
    return {QString::fromLocal8Bit(process.readAllStandardOutput()),
            ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0};
}

} // namespace

TEST(UpgradePrograms, ZrvAnswersItsVersionWithoutADisplayAndTouchesNoData)
{
    const QTemporaryDir home;
    const ProgramRun run = RunWithoutADisplay(QStringLiteral(ZRV_PROGRAM), {QStringLiteral("--version")}, home.path());

    EXPECT_TRUE(run.endedWell);
    EXPECT_EQ(run.printed, QStringLiteral("ZRV " ZRV_BUILT_VERSION "\n"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // The answer the upgrade takes for a whole ZRV.
    EXPECT_EQ(AskVersion(QStringLiteral(ZRV_PROGRAM), AnswerTimeLimit).problem, QString());
}

TEST(UpgradePrograms, UpgradeHelpPrintsItsUseWithoutADisplay)
{
    const QTemporaryDir home;
    const ProgramRun run
        = RunWithoutADisplay(QStringLiteral(ZRV_UPGRADE_PROGRAM), {QStringLiteral("--help")}, home.path());

    EXPECT_TRUE(run.endedWell);
    EXPECT_TRUE(run.printed.startsWith(QStringLiteral("Usage: ZRVUpgrade\n"))) << run.printed.toStdString();
}
