/*
 * Tests the guard that keeps two copies of the program off one data folder. TakeRunningLock tries
 * a QLockFile and returns the attempt. SecondStartMessage and RunningLockProblem turn that attempt
 * into text. The first test sets up each case's lock state in a fresh temporary folder, then has a
 * second QLockFile try the same path. The second test checks the wording for each kind of error,
 * and the system's reason when the lock's folder does not exist.
 */
#include "core/platform/RunningLock.h"

#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

// A lock file as a ZRV that was killed leaves it: its own, naming a process
// that has ended.
void leaveLockOfEndedProgram(const QString& path)
{
    // Keeps what a lock made by this process really contains, so the rewrite below can reuse every
    // line after the first, where QLockFile writes the holder's process id.
    QByteArray contents;
    {
        // Ending this scope unlocks, which removes the file; only its contents outlive it and are
        // written back below.
        QLockFile own(path);
        ASSERT_TRUE(own.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
    }
    // A process that is started and then waited for gives the id of a process that has ended.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Puts the ended process's id in place of the first line and keeps the rest, so the file names
    // a holder that no longer runs.
    file.write(QByteArray::number(pid) + contents.mid(contents.indexOf('\n')));
}

} // namespace

TEST(RunningLock, ASecondStartEndsWhileTheLockIsHeldAndTakesOverTheLockOfAnEndedCopy)
{
    // arrange sets up the lock path and may keep a holder alive in first; ends says whether the
    // second start must stop.
    struct Case {
        const char* what;
        std::function<void(const QString& lock, std::unique_ptr<QLockFile>& first)> arrange;
        bool ends;
    };
    const Case cases[] = {
        {"no lock", [](const QString&, auto&) {}, false},
        {"held by a running copy",
         [](const QString& lock, auto& first) {
             // first lives to the end of the loop pass, so the lock is still held while second
             // tries it.
             first = std::make_unique<QLockFile>(lock);
             ASSERT_TRUE(first->tryLock(0));
         },
         true},
        {"left by a killed copy", [](const QString& lock, auto&) { leaveLockOfEndedProgram(lock); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so a lock left by one case cannot reach the next.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zrv.lock"));
        std::unique_ptr<QLockFile> first;
        c.arrange(path, first);

        QLockFile second(path);
        const RunningLockAttempt attempt = TakeRunningLock(second);
        const QString message = SecondStartMessage(attempt, folder.path());

        // The second copy holds the lock exactly when it should go on, and only then is the
        // message empty; a lock left by a killed copy is taken over.
        EXPECT_EQ(second.isLocked(), !c.ends);
        EXPECT_EQ(message.isEmpty(), !c.ends);
        if (c.ends) {
            EXPECT_EQ(message,
                      QStringLiteral("Zorvane is already running with the data folder %1.  Only one Zorvane at a time "
                                     "can use a data folder: please close the other one, or wait for an upgrade to "
                                     "finish, before starting Zorvane again.")
                          .arg(folder.path()));
        }
    }
}

TEST(RunningLock, ALockThatCannotBeMadeGivesTheSystemsReason)
{
    QTemporaryDir folder;
    // The folder "gone" is never made, so the lock file cannot be created.
    const QString missing = folder.filePath(QStringLiteral("gone/zrv.lock"));
    QLockFile lock(missing);
    const RunningLockAttempt real = TakeRunningLock(lock);
    // Failing to create the lock is not a second start, so that message stays empty.
    EXPECT_EQ(SecondStartMessage(real, folder.path()), QString());

    struct Case {
        RunningLockAttempt attempt;
        QString problem;
    };
    // Each attempt pairs a QLockFile error with an errno; the third row adds a holder name, which
    // turns the text into one about an upgrade. NoError gives no problem text.
    const Case cases[] = {
        {{QLockFile::NoError, 0}, {}},
        {{QLockFile::LockFailedError, 0}, QStringLiteral("Zorvane is running: it holds /d/zrv.lock.")},
        {{QLockFile::LockFailedError, 0, QStringLiteral("ZRVUpgrade")},
         QStringLiteral("An upgrade of Zorvane is running: it holds /d/zrv.lock.")},
        {{QLockFile::PermissionError, EROFS},
         QStringLiteral("Could not create the lock /d/zrv.lock: Read-only file "
                        "system.")},
        {{QLockFile::PermissionError, EACCES},
         QStringLiteral("Could not create the lock /d/zrv.lock: Permission denied.")},
        {{QLockFile::UnknownError, 0}, QStringLiteral("Could not create the lock /d/zrv.lock.")},
    };
    // PermissionError adds the system's text for the errno; UnknownError gives the sentence with
    // no reason.
    for (const Case& c : cases)
        EXPECT_EQ(RunningLockProblem(c.attempt, QStringLiteral("/d/zrv.lock")), c.problem);
    // The real attempt carries the system's reason for the missing folder.
    EXPECT_EQ(RunningLockProblem(real, missing),
              QStringLiteral("Could not create the lock %1: No such file or directory.").arg(missing));
}
