#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>

// How one run of a program went.
struct TrialRun {
    QString startError; // why it could not be started ("execve: No such file or directory"); "" when it was
    bool ended = false; // it ended by itself within the time limit
    bool crashed = false;
    int exitCode = 0;
    QByteArray printed; // its standard output, at most one byte past the byte limit
    bool tooMuch = false; // it printed more than the byte limit and was stopped there
    bool leftOver = false; // a process it started could not be ended
};

// Starts a program once, with no input, its errors thrown away and its
// output read as it comes, and ends it when it has not ended within `limit`
// or has printed more than `byteLimit` bytes. Whatever it started ends with
// it, however it got away (a process group or session of its own, a daemon
// whose parent has ended). All of it dies with this program too, even when
// this program is killed: the trial runs under a keeper process of its own
// that is the reaper of the trial's orphans ("child subreaper"), holds the
// read end of a pipe whose only write end this program holds, and ends every
// process of the trial once that pipe closes, be it on purpose or because
// this program is gone. The keeper ignores the signals a terminal or a
// session sends to end a program, so that it can do that.
TrialRun RunTrial(const QString& program, const QStringList& arguments, const QString& folder,
                  const QProcessEnvironment& environment, std::chrono::milliseconds limit, qint64 byteLimit);
