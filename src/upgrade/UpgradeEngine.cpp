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
QString backUp(FileOperations& files, const QString& file)
{
    const QString backup = file + kBackup;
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

// Why the installed program is no backup (a clause to follow its name), or
// "" when it starts and answers as ZRV. The header is read first: what it
// refuses is never run.
QString installedProblem(FileOperations& files, const QString& program, const QByteArray& reference,
                         std::chrono::milliseconds answerLimit)
{
    if (!RunsHere(files.head(program, ProgramHeaderBytes), files.size(program), reference))
        return QStringLiteral("was not a program for this computer");
    if (const QString problem = AnswerProblem(program, answerLimit); !problem.isEmpty())
        return QStringLiteral("did not work on this computer: ") + problem;
    return {};
}

// Removes what an upgrade that stopped half-way made; what could not be
// removed is added to the problem.
QString clearedUp(FileOperations& files, const UpgradePaths& paths, QString problem)
{
    for (const QString& leftover :
         {paths.program + kBackup + kPartial, paths.database + kBackup + kPartial, paths.program + kNew}) {
        if (files.isFile(leftover)) {
            if (const QString left = removeProblem(files, leftover); !left.isEmpty())
                problem += u'\n' + left;
        }
    }
    return problem;
}

QString checkProblem(const UpgradePaths& paths, FileOperations& files)
{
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
        return {false,
                QStringLiteral("No previous version of %1 found at the location specified.  "
                               "Please enter a valid location.")
                    .arg(ProgramTitle())};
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

    // A program left broken (by a download that went wrong) is no backup: the
    // one kept before stays, and the new program takes the permissions of one
    // that runs.
    const QString notKept = installedProblem(files, paths.program, here, answerLimit);
    const bool keepProgram = notKept.isEmpty();
    QString problem = stage(files, paths, files.permissions(keepProgram ? paths.program : paths.self));
    if (problem.isEmpty()) {
        if (const QString answer = AnswerProblem(paths.program + kNew, answerLimit); !answer.isEmpty())
            return {false,
                    clearedUp(files, paths,
                              notAProgram.arg(paths.newProgram,
                                              QStringLiteral("does not work on this computer: ") + answer))};
    }
    if (problem.isEmpty() && keepProgram)
        problem = backUp(files, paths.program);
    if (problem.isEmpty())
        problem = backUp(files, paths.database);
    if (problem.isEmpty())
        problem = renameProblem(files, paths.program + kNew, paths.program);
    if (!problem.isEmpty())
        return {false, clearedUp(files, paths, problem)};

    QStringList said {QStringLiteral("Upgrade complete.")};
    if (!keepProgram) {
        const QString backup = paths.program + kBackup;
        said << QStringLiteral("The program replaced %1, so it was not kept as %2.").arg(notKept, backup)
                + (files.isFile(backup) ? QStringLiteral(" %1 is the program kept before it.").arg(backup) : QString());
    }
    if (const QString left = removeProblem(files, paths.newProgram); !left.isEmpty())
        said << left;
    return {true, said.join(QStringLiteral("\n\n"))};
}
