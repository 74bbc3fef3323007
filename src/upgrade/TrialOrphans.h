#pragma once

#include <QList>
#include <QtGlobal>

// Every process a trial of a program leaves behind, however it got away: a
// process the trial started may start others that move to a process group
// or session of their own, or whose parent ends so that they lose it (as a
// daemon does: fork, a session of its own, fork again). For as long as one
// of these lives, this program is the reaper of its own descendants (Linux'
// "child subreaper"), so every such orphan becomes its child instead of
// going to the system's first process; End() then ends and reaps them all.
// The children this program had before are left alone.
class TrialOrphans {
public:
    TrialOrphans();
    ~TrialOrphans();
    TrialOrphans(const TrialOrphans&) = delete;
    TrialOrphans& operator=(const TrialOrphans&) = delete;

    // Kills every child this program has gained meanwhile, and reaps it, and
    // so again for the children it leaves to this program in turn, until
    // none is left. The process that was started, ended and reaped first,
    // leaves its children here.
    void End();

    // A process as this program's child: its id, and when it started (so
    // that an id used again is not taken for the same process).
    struct Child {
        qint64 pid = 0;
        quint64 started = 0;
        bool operator==(const Child&) const = default;
    };

private:
    QList<Child> mBefore;
    int mWasReaper = 0;
};
