#include "upgrade/UpgradeEngine.h"

#include "core/platform/ProgramFiles.h"
#include "core/platform/ProgramTitle.h"
#include "core/platform/RunningLock.h"
#include "upgrade/FileOperations.h"
#include "upgrade/ProgramCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString kBackup = QStringLiteral(".prev");
// Where an installed program that does not work is kept: its ".prev" stays
// the program kept before it, which is the way back.
const QString kBrokenBackup = QStringLiteral(".broken.prev");
const QString kPartial = QStringLiteral(".tmp");
const QString kNew = QStringLiteral(".new");

// Only for a refusal a running ZRV can cause: ZRV holds its lock while it
// runs, and its program file can be copied and replaced meanwhile.
QString whileRunning(const QString& what)
{
    return what + QStringLiteral("\n\nPlease make sure you do not have %1 running.").arg(ProgramTitle());
}

// What went wrong with a step, or "" when the step gave no reason (it worked).
QString failedTo(const QString& action, const QString& reason)
{
    return reason.isEmpty() ? reason : action + QStringLiteral(": ") + reason + u'.';
}

QString copyProblem(FileOperations& files, const QString& from, const QString& to)
{
    return failedTo(QStringLiteral("Could not copy %1 to %2").arg(from, to), files.copy(from, to));
}

QString renameProblem(FileOperations& files, const QString& from, const QString& to)
{
    return failedTo(QStringLiteral("Could not rename %1 to %2").arg(from, to), files.rename(from, to));
}

QString removeProblem(FileOperations& files, const QString& path)
{
    return failedTo(QStringLiteral("Could not remove %1").arg(path), files.remove(path));
}

// A backup is made whole under another name first, so an older backup is
// only ever replaced by a complete one.
QString backUp(FileOperations& files, const QString& file, const QString& backup)
{
    QString problem = copyProblem(files, file, backup + kPartial);
    if (problem.isEmpty())
        problem = renameProblem(files, backup + kPartial, backup);
    return problem;
}

// The new program is made whole and executable beside the old one, where it
// is tried and which the final rename replaces: there is always a whole
// program under its name, and the bytes put in place are the bytes tried.
QString stage(FileOperations& files, const UpgradePaths& paths, QFileDevice::Permissions permissions)
{
    const QString next = paths.program + kNew;
    QString problem = copyProblem(files, paths.newProgram, next);
    if (problem.isEmpty())
        problem = failedTo(QStringLiteral("Could not set the permissions of %1").arg(next),
                           files.setPermissions(next, permissions));
    return problem;
}

// What the installed program answers. The header is read first: what it
// refuses is never run.
ProgramAnswer installedAnswer(FileOperations& files, const QString& program, const QByteArray& reference,
                              std::chrono::milliseconds answerLimit)
{
    if (!RunsHere(files.head(program, ProgramHeaderBytes), files.size(program), reference))
        return {QStringLiteral("it is not a program for this computer")};
    return AskVersion(program, answerLimit);
}

// Removes what an upgrade that stopped half-way made; what could not be
// removed is added to the problem.
QString clearedUp(FileOperations& files, const UpgradePaths& paths, QString problem)
{
    for (const QString& leftover : {paths.program + kBackup + kPartial, paths.program + kBrokenBackup + kPartial,
                                    paths.database + kBackup + kPartial, paths.program + kNew}) {
        if (files.isFile(leftover)) {
            if (const QString left = removeProblem(files, leftover); !left.isEmpty())
                problem += u'\n' + left;
        }
    }
    return problem;
}

QString notFound()
{
    return QStringLiteral("No previous version of %1 found at the location specified").arg(ProgramTitle());
}
QString validLocation() { return QStringLiteral("  Please enter a valid location."); }

// The location names another of the files the upgrade works on, which it
// would replace by the new program.
QString locationProblem(const UpgradePaths& paths, FileOperations& files)
{
    const struct {
        const QString& file;
        QString what;
    } others[] = {{paths.newProgram, QStringLiteral("the new program itself")},
                  {paths.self, QStringLiteral("this upgrade program")},
                  {paths.database, QStringLiteral("the database of %1").arg(ProgramTitle())}};
    for (const auto& other : others)
        if (files.sameFile(paths.program, other.file))
            return notFound() + QStringLiteral(": it is %1.").arg(other.what) + validLocation();
    return {};
}

// A database left in the middle of a change (a crash, a power cut) keeps
// what is needed to finish or undo it in a file beside it: a copy without
// that file is no whole database.
QString unfinishedDatabase(const UpgradePaths& paths, FileOperations& files)
{
    for (const QString& beside : {paths.database + QStringLiteral("-journal"), paths.database + QStringLiteral("-wal")})
        if (files.isFile(beside) && files.size(beside) > 0)
            return QStringLiteral(
                       "The database %1 was left in the middle of a change (%2 is beside it), so a copy of it "
                       "would not be whole.  Please start %3 and close it once, then upgrade.  Nothing was "
                       "changed.")
                .arg(paths.database, beside, ProgramTitle());
    return {};
}

QString checkProblem(const UpgradePaths& paths, FileOperations& files)
{
    if (const QString problem = locationProblem(paths, files); !problem.isEmpty())
        return problem;
    if (!files.isFile(paths.newProgram))
        return QStringLiteral("The new program %1 was not found.").arg(paths.newProgram);
    if (!files.isReadable(paths.newProgram))
        return QStringLiteral("The new program %1 cannot be read.").arg(paths.newProgram);
    if (files.size(paths.newProgram) <= 0)
        return QStringLiteral("The new program %1 is empty.").arg(paths.newProgram);
    if (!files.isFile(paths.database))
        return QStringLiteral("The database %1 was not found.").arg(paths.database);
    return {};
}

} // namespace

QString ZrvDataFolder()
{
    // ZRV sets no organisation name, so its folder is its application name
    // right under the data location.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(MainProgramName());
}

QString DefaultProgramPath(const QString& toolFolder) { return QDir(toolFolder).filePath(MainProgramName()); }

UpgradePaths UpgradePathsFor(const QString& program, const QString& toolFolder, const QString& dataFolder)
{
    const QDir data(dataFolder);
    return {program, QDir(toolFolder).filePath(QStringLiteral("upgrademe.bin")), data.filePath(DatabaseFileName()),
            data.filePath(RunningLockFileName()), QCoreApplication::applicationFilePath()};
}

UpgradeResult RunUpgrade(const UpgradePaths& paths, FileOperations& files, std::chrono::milliseconds answerLimit)
{
    if (!files.isFile(paths.program))
        return {false, notFound() + u'.' + validLocation()};
    if (const QString problem = checkProblem(paths, files); !problem.isEmpty())
        return {false, problem};
    const QByteArray here = files.head(paths.self, ProgramHeaderBytes);
    if (!RunsHere(here, files.size(paths.self), here))
        return {false, QStringLiteral("The new program cannot be checked: %1 cannot be read.").arg(paths.self)};
    const QString notAProgram = QStringLiteral("The new program %1 %2; it may be a download that went wrong. "
                                               "Nothing was changed.");
    if (!RunsHere(files.head(paths.newProgram, ProgramHeaderBytes), files.size(paths.newProgram), here))
        return {false, notAProgram.arg(paths.newProgram, QStringLiteral("is not a program for this computer"))};
    QLockFile lock(paths.lock);
    if (const RunningLockAttempt attempt = TakeRunningLock(lock); attempt.error != QLockFile::NoError) {
        const QString problem = RunningLockProblem(attempt, paths.lock);
        const bool zrvRuns = attempt.error == QLockFile::LockFailedError && !HeldByUpgrade(attempt);
        return {false, zrvRuns ? whileRunning(problem) : problem};
    }

    if (const QString problem = unfinishedDatabase(paths, files); !problem.isEmpty())
        return {false, problem};

    // Another program at the location is not replaced. One that does not
    // work (left broken by a download that went wrong) is no backup: the one
    // kept before stays the way back, and it is kept beside it; the new
    // program takes the permissions of one that runs.
    const ProgramAnswer installed = installedAnswer(files, paths.program, here, answerLimit);
    if (installed.asAnother)
        return {false,
                notFound() + QStringLiteral(": %1 is another program; %2.").arg(paths.program, installed.problem)
                    + validLocation()};
    const bool works = installed.problem.isEmpty();
    const QString backup = paths.program + (works ? kBackup : kBrokenBackup);
    QString problem = stage(files, paths, files.permissions(works ? paths.program : paths.self));
    if (problem.isEmpty()) {
        if (const QString answer = AskVersion(paths.program + kNew, answerLimit).problem; !answer.isEmpty())
            return {false,
                    clearedUp(files, paths,
                              notAProgram.arg(paths.newProgram,
                                              QStringLiteral("does not work on this computer: ") + answer))};
    }
    if (problem.isEmpty())
        problem = backUp(files, paths.program, backup);
    if (problem.isEmpty())
        problem = backUp(files, paths.database, paths.database + kBackup);
    if (problem.isEmpty())
        problem = renameProblem(files, paths.program + kNew, paths.program);
    if (!problem.isEmpty())
        return {false, clearedUp(files, paths, problem)};

    QStringList said {QStringLiteral("Upgrade complete.")};
    if (!works) {
        const QString kept = paths.program + kBackup;
        said << QStringLiteral("The program replaced does not work (%1), so it was kept as %2, not as %3.")
                    .arg(installed.problem, backup, kept)
                + (files.isFile(kept) ? QStringLiteral(" %1 is the program kept before it.").arg(kept) : QString());
    }
    if (const QString left = removeProblem(files, paths.newProgram); !left.isEmpty())
        said << left;
    return {true, said.join(QStringLiteral("\n\n"))};
}
