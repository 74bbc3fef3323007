/*
 * Judges a downloaded file in two steps: RunsHere decides from its first bytes and size whether it
 * looks like a program this computer can start, and AskVersion starts it once to see whether it
 * answers as ZRV does. Header is a view over a byte array that decodes ELF header fields in the
 * file's own byte order. RunsHere compares the file's header with a reference header, then checks
 * that the tables it names fit in the file. AskVersion runs the program through RunTrial in a bare
 * environment and turns the outcome into a problem text, which is empty on success.
 */
#include "upgrade/ProgramCheck.h"

#include "core/platform/VersionAnswer.h"
#include "upgrade/ProgramTrial.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// The fields of an ELF file header that tell what the file is, by their
// place in the header (ELF32 / ELF64).
constexpr int ClassByte = 4; // 1: 32-bit, 2: 64-bit
constexpr int OrderByte = 5; // 1: little-endian, 2: big-endian
constexpr int VersionByte = 6; // 1, the only version
constexpr int TypeAt = 16;
constexpr int MachineAt = 18;
constexpr quint16 Executable = 2;
constexpr quint16 PositionIndependent = 3; // also what a shared library is

// Offset, entry size and entry count of the segment table and of the section table.
struct Tables {
    quint64 segmentsAt, segmentSize, segments;
    quint64 sectionsAt, sectionSize, sections;
};

class Header {
public:
    // Only a reference is kept, so the byte array must outlive the Header.
    explicit Header(const QByteArray& bytes)
        : mBytes(bytes)
    {
    }

    bool isElf() const
    {
        // number() does no bounds check, so the size test matters: it ensures every field that
        // tables() and sameKindAs() read lies inside the bytes. RunsHere reads those fields only
        // after this passes.
        return mBytes.startsWith("\177ELF") && (wide() || at(ClassByte) == 1)
            && (at(OrderByte) == 1 || at(OrderByte) == 2) && at(VersionByte) == 1
            && mBytes.size() >= (wide() ? 64 : 52);
    }
    bool wide() const { return at(ClassByte) == 2; }
    bool sameKindAs(const Header& other) const
    {
        return at(ClassByte) == other.at(ClassByte) && at(OrderByte) == other.at(OrderByte)
            && number(MachineAt, 2) == other.number(MachineAt, 2);
    }
    bool startable() const
    {
        const quint64 type = number(TypeAt, 2);
        return type == Executable || type == PositionIndependent;
    }
    Tables tables() const
    {
        // These are the standard positions of e_phoff, e_phentsize, e_phnum, e_shoff, e_shentsize
        // and e_shnum for each word size.
        if (wide())
            return {number(32, 8), number(54, 2), number(56, 2), number(40, 8), number(58, 2), number(60, 2)};
        return {number(28, 4), number(42, 2), number(44, 2), number(32, 4), number(46, 2), number(48, 2)};
    }

private:
    // An index past the end gives -1, which matches no valid class, order or version byte, so a
    // short header fails the tests instead of being read out of range.
    int at(int i) const { return i < mBytes.size() ? static_cast<unsigned char>(mBytes[i]) : -1; }
    quint64 number(int offset, int size) const
    {
        const auto* p = reinterpret_cast<const uchar*>(mBytes.constData() + offset);
        // The byte order is read from the file itself, so a big-endian header still decodes
        // correctly on a little-endian computer.
        const bool little = at(OrderByte) == 1;
        switch (size) {
        case 2:
            return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
        case 4:
            return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        default:
            return little ? qFromLittleEndian<quint64>(p) : qFromBigEndian<quint64>(p);
        }
    }

    const QByteArray& mBytes;
};

// A table of count entries of entrySize bytes from offset lies within the
// file, counted without overflow.
bool within(quint64 offset, quint64 entrySize, quint64 count, quint64 fileSize)
{
    // Testing the offset first keeps the subtraction from wrapping, and comparing against the room
    // left avoids adding. Entry sizes and counts come from 2-byte fields, so their product cannot
    // wrap. Example: offset 64, 56-byte entries, 13 entries and size 1000 give 728 <= 936, which
    // passes.
    return offset <= fileSize && entrySize * count <= fileSize - offset;
}

} // namespace

bool RunsHere(const QByteArray& header, qint64 fileSize, const QByteArray& reference)
{
    const Header file(header);
    const Header here(reference);
    // A size of zero or less is rejected before the cast to unsigned.
    if (fileSize <= 0 || !file.isElf() || !here.isElf() || !file.sameKindAs(here) || !file.startable())
        return false;
    const Tables t = file.tables();
    const auto size = static_cast<quint64>(fileSize);
    // A program is started by its segments; the sections, where there are
    // any, come last in the file, so a download cut short loses them first.
    return t.segments > 0 && within(t.segmentsAt, t.segmentSize, t.segments, size)
        && (t.sectionsAt == 0 || within(t.sectionsAt, t.sectionSize, t.sections, size));
}

ProgramAnswer AskVersion(const QString& program, std::chrono::milliseconds limit)
{
    // The folder is deleted when `home` goes out of scope, after the trial has ended.
    const QTemporaryDir home;
    if (!home.isValid())
        return {QStringLiteral("it could not be tried: %1").arg(home.errorString())};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")})
        environment.remove(name);
    for (const QString& name :
         {QStringLiteral("HOME"), QStringLiteral("XDG_DATA_HOME"), QStringLiteral("XDG_CONFIG_HOME"),
          QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_STATE_HOME")})
        environment.insert(name, home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // The checks below run in a fixed order. RunTrial clears `ended` when the output was too much,
    // so that case is tested before the timeout.
    const TrialRun run
        = RunTrial(program, {QString::fromLatin1(VersionOption())}, home.path(), environment, limit, AnswerByteLimit);
    if (!run.startError.isEmpty())
        return {QStringLiteral("it could not be started (%1)").arg(run.startError)};
    if (run.tooMuch)
        return {QStringLiteral("it printed more than %1 bytes when asked its version and was stopped")
                    .arg(AnswerByteLimit)};
    if (!run.ended)
        return {QStringLiteral("it did not answer within %1 seconds and was stopped")
                    .arg(QString::number(double(limit.count()) / 1000.0))};
    if (run.leftOver)
        return {QStringLiteral("it started processes that could not be ended")};
    if (run.crashed)
        return {QStringLiteral("it crashed when asked its version")};
    if (run.exitCode != 0)
        return {QStringLiteral("it ended with exit code %1 when asked its version").arg(run.exitCode)};
    const QString answer = QString::fromLocal8Bit(run.printed).trimmed();
    // The pattern is built once: the escaped text of VersionAnswer for an empty version, then
    // dotted digits, so "1.12.3" after it matches and "1.2-rc" does not.
    static const QRegularExpression version(
        QStringLiteral("^%1\\d+(\\.\\d+)*$").arg(QRegularExpression::escape(VersionAnswer({}))));
    if (version.match(answer).hasMatch())
        return {};
    if (answer.isEmpty())
        return {QStringLiteral("it gave no version when asked")};
    constexpr int shown = 60;
    const QString firstLine = answer.section(u'\n', 0, 0);
    // asAnother is set only here: the program ended cleanly but gave a different answer. The first
    // line is cut to 60 characters.
    return {QStringLiteral("it answered \"%1\" when asked its version")
                .arg(firstLine.size() > shown ? firstLine.left(shown) + QStringLiteral("...") : firstLine),
            true};
}
