// The trial of a program ends with the upgrade program, however that ends,
// and what it leaves does not stand in the next upgrade's way.
#include "UpgradeTestFolder.h"

#include <QProcess>
#include <QTest>
#include <csignal>

namespace {

// The parent of a process, 0 when it is gone.
qint64 ParentOf(qint64 pid)
{
    const QByteArray line = FileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype name = line.lastIndexOf(") ");
    return name < 0 ? 0 : line.mid(name + 2).split(' ').value(1).toLongLong();
}

} // namespace

TEST(UpgradeTrial, NothingOfATrialOutlivesTheUpgradeProgramEndedDuringIt)
{
    const struct {
        const char* what;
        const char* program;
        int signal;
    } cases[] = {
        {"killed, the trial having started another", ZRV_DOUBLE_FORKS_HANGS, SIGKILL},
        {"killed, the trial having started a daemon", ZRV_DOUBLE_DETACHES_HANGS, SIGKILL},
        {"terminated, the trial having started a daemon", ZRV_DOUBLE_DETACHES_HANGS, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir told;
        const QString trialFile = told.filePath(QStringLiteral("trial"));
        const QString childFile = told.filePath(QStringLiteral("child"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZRV_DOUBLE_SELF_FILE"), trialFile);
        environment.insert(QStringLiteral("ZRV_DOUBLE_CHILD_FILE"), childFile);
        QProcess upgrade;
        upgrade.setProcessEnvironment(environment);
        upgrade.start(QStringLiteral(ZRV_TRIAL_RUNNER), {QString::fromLatin1(c.program)});
        ASSERT_TRUE(upgrade.waitForStarted());
        const auto pidIn = [](const QString& file) { return FileBytes(file).trimmed().toLongLong(); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return pidIn(trialFile) > 0 && pidIn(childFile) > 0; }, 10000));
        const qint64 trial = pidIn(trialFile), child = pidIn(childFile), keeper = ParentOf(trial);
        ASSERT_TRUE(Running(trial) && Running(child));

        ::kill(pid_t(upgrade.processId()), c.signal);
        EXPECT_TRUE(upgrade.waitForFinished());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Running(trial) && !Running(child) && !Running(keeper); }, 10000))
            << "left running: " << (Running(trial) ? "the trial " : "") << (Running(child) ? "its child " : "")
            << (Running(keeper) ? "its keeper" : "");
        for (const qint64 pid : {trial, child})
            if (Running(pid))
                ::kill(pid_t(pid), SIGKILL);
    }
}

// A trial cut short by an upgrade killed before may still run the staged
// program; the next upgrade stages a new one in its place all the same.
TEST(UpgradeTrial, AStagedProgramStillRunningDoesNotStopTheNextUpgrade)
{
    UpgradeFolder folder;
    const QString staged = folder.paths.program + QStringLiteral(".new");
    UpgradeFolder::write(staged, FileBytes(QStringLiteral(ZRV_DOUBLE_HANGS)));
    QFile::setPermissions(staged, UpgradeFolder::kExecutable);
    QProcess running;
    running.start(staged, {});
    ASSERT_TRUE(running.waitForStarted());
    DiskFileOperations disk;

    const UpgradeResult result = RunUpgrade(folder.paths, disk);

    EXPECT_EQ(result.message, QStringLiteral("Upgrade complete."));
    EXPECT_EQ(UpgradeFolder::read(folder.paths.program), UpgradeFolder::NewProgram());
    EXPECT_FALSE(QFile::exists(staged));
    running.kill();
    running.waitForFinished();
}
