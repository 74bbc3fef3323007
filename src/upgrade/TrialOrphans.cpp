#include "upgrade/TrialOrphans.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// This program's children, from the process table: each process whose
// parent is this one. Its fields after the name (which may hold anything)
// are the state, the parent, ..., and as the 20th the start time.
QList<TrialOrphans::Child> children()
{
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    QList<TrialOrphans::Child> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype name = line.lastIndexOf(") ");
        if (name < 0)
            continue;
        const QList<QByteArray> fields = line.mid(name + 2).split(' ');
        if (fields.size() > 19 && fields[1] == self)
            found.append({pid, fields[19].toULongLong()});
    }
    return found;
}

// Rounds of killing enough for any tree of processes a trial can have made;
// a program that forks faster than it is ended is given up on at last, so
// that the upgrade never hangs.
constexpr int kMostRounds = 10000;

} // namespace

TrialOrphans::TrialOrphans()
{
    ::prctl(PR_GET_CHILD_SUBREAPER, &mWasReaper);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    mBefore = children();
}

TrialOrphans::~TrialOrphans()
{
    End();
    ::prctl(PR_SET_CHILD_SUBREAPER, mWasReaper);
}

void TrialOrphans::End()
{
    for (int round = 0; round < kMostRounds; ++round) {
        QList<Child> left = children();
        left.removeIf([this](const Child& c) { return mBefore.contains(c); });
        if (left.isEmpty())
            return;
        for (const Child& c : std::as_const(left))
            ::kill(pid_t(c.pid), SIGKILL);
        // Reaped one by one: a child that ends leaves its own children here.
        for (const Child& c : std::as_const(left))
            ::waitpid(pid_t(c.pid), nullptr, 0);
    }
}
