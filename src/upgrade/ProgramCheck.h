#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>

// As many first bytes of a file as RunsHere reads.
inline constexpr qint64 ProgramHeaderBytes = 64;

// Whether a file is a program this computer can start, judged by its first
// bytes (header) and its size against the header of a program running here
// (reference): an ELF executable of the same word size, byte order and
// machine, whose tables of segments and sections lie within the file. An
// error page saved in its place, a program for another kind of computer, an
// object file or a download cut short is not.
bool RunsHere(const QByteArray& header, qint64 fileSize, const QByteArray& reference);

// Long enough for ZRV to load its libraries from a slow disk on a busy
// computer; a program that takes longer is taken for one that hangs.
inline constexpr std::chrono::milliseconds AnswerTimeLimit {10000};
// Far more than any answer of ZRV's; a program that prints more is stopped.
inline constexpr int AnswerByteLimit = 4096;

// What a program answered when started once to ask its version.
struct ProgramAnswer {
    // Why it is no whole ZRV: "it crashed when asked its version" and the
    // like; "" when it answered as ZRV does.
    QString problem;
    // It ended well with an answer, but not ZRV's: another program.
    bool asAnother = false;
};

// Starts the executable file `program` once to ask its version. The header
// says too little: a download whose tail never arrived, a program for
// another system's libraries or a library all pass it. Whatever the file is,
// it runs with no display, in an empty home and working folder of its own,
// so that it can show nothing and touch no data; one that has not ended
// within `limit`, or prints more than AnswerByteLimit bytes, is killed, and
// so is whatever it started (RunTrial), also when the upgrade program is.
ProgramAnswer AskVersion(const QString& program, std::chrono::milliseconds limit);
