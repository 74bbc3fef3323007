/*
 * Reads and writes the record of posts, one section per home page. A web-number key holds
 * "TournamentID,day" or "deleted". A "Lost<id>" key holds the space-separated web numbers that
 * were on the page before that post, or "none". An empty value is a cleared line. The constructor
 * checks the whole file and sets mUnreadable when loading fails or a line is foreign.
 */
#include "core/web/PostedRecord.h"

#include "core/platform/AppPaths.h"

#include <QFile>

namespace {

const QString Deleted = QStringLiteral("deleted");
const QString LostPrefix = QStringLiteral("Lost");
const QString NoneBefore = QStringLiteral("none");

// With no comma, left(-1) takes the whole value and the line has no day. "16," gives a day that is
// present but invalid, which KnownOrigins compares with the tournament's own day. A bad id, or a
// day that is present but unreadable, makes the whole line unreadable.
std::optional<PostOrigin> readOrigin(const QString& value)
{
    if (value.compare(Deleted, Qt::CaseInsensitive) == 0)
        return PostOrigin {};
    const qsizetype comma = value.indexOf(u',');
    bool number = false;
    const Long id = value.left(comma).toInt(&number);
    if (!number || id <= 0)
        return std::nullopt;
    if (comma < 0)
        return PostOrigin {id, std::nullopt};
    const QString dayText = value.mid(comma + 1);
    const QDate day = QDate::fromString(dayText, Qt::ISODate);
    if (!dayText.isEmpty() && !day.isValid())
        return std::nullopt;
    return PostOrigin {id, day};
}

// "none" means the page had no copies. An empty or all-space value is rejected, so a cleared line
// is never read as none. Any token that is not a positive number rejects the whole line.
std::optional<QList<Long>> readBefore(const QString& value)
{
    if (value.compare(NoneBefore, Qt::CaseInsensitive) == 0)
        return QList<Long> {};
    QList<Long> numbers;
    for (const QString& text : value.split(u' ', Qt::SkipEmptyParts)) {
        bool number = false;
        numbers << text.toInt(&number);
        if (!number || numbers.back() <= 0)
            return std::nullopt;
    }
    if (numbers.isEmpty())
        return std::nullopt;
    return numbers;
}

// The tournament of a lost post's key ("Lost16"), 0 for any other key.
Long lostPostOf(const QString& key)
{
    if (!key.startsWith(LostPrefix, Qt::CaseInsensitive))
        return 0;
    bool number = false;
    const Long id = key.mid(LostPrefix.size()).toInt(&number);
    return number && id > 0 ? id : 0;
}

// Keys such as "0", "-3" or "abc" are not web numbers.
bool isWebNumber(const QString& key)
{
    bool number = false;
    return key.toInt(&number) > 0 && number;
}

// The first line, counted from 1, that is none of the record's: a header, a
// line of a copy or of a lost post, a comment or a blank; 0 when there is
// none. A file damaged or written over by something else has such lines.
int firstForeignLine(const QByteArray& bytes)
{
    // A byte-order mark at the start is dropped. A key line before any section header is foreign.
    QStringList lines = DecodeUtf8OrLatin1(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.front().startsWith(QChar(0xFEFF)))
        lines.front().remove(0, 1);
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inSection = true;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // A line with no '=' has eq -1 and is foreign. Inside a section, any key with an empty
        // value counts as the record's own.
        const bool ours = inSection && eq > 0
            && (value.isEmpty() || (isWebNumber(key) && readOrigin(value))
                || (lostPostOf(key) != 0 && readBefore(value)));
        if (!ours)
            return int(i + 1);
    }
    return 0;
}

} // namespace

PostedRecord::PostedRecord(const QString& homePage)
    : mSection(homePage)
    , mFile(AppPaths::file(FileName()))
{
    // When the file cannot be loaded, the load error becomes mUnreadable. A file that cannot be
    // opened raw is taken as no record yet and stays readable.
    if (!mFile.load()) {
        mUnreadable = mFile.errorString();
        return;
    }
    QFile raw(mFile.path());
    if (!raw.open(QIODevice::ReadOnly))
        return; // none yet
    if (const int line = firstForeignLine(raw.readAll()))
        mUnreadable = QStringLiteral("line %1 is none of the lines ZRV writes there").arg(line);
}

// A web number with no readable line is left out, so KnownOrigins treats its copy as of unknown
// origin.
QMap<Long, PostOrigin> PostedRecord::PostedFrom(const QList<WebTournament>& posted) const
{
    QMap<Long, PostOrigin> from;
    for (const WebTournament& t : posted)
        if (const auto origin = readOrigin(mFile.value(mSection, QString::number(t.number), QString())))
            from.insert(t.number, *origin);
    return from;
}

QList<LostPost> PostedRecord::LostPosts() const
{
    QList<LostPost> lost;
    for (const QString& key : mFile.keys(mSection)) {
        const Long id = lostPostOf(key);
        // Keys that are not "Lost<id>", and lost lines that are cleared or unreadable, are
        // skipped.
        const auto before = id ? readBefore(mFile.value(mSection, key, QString())) : std::nullopt;
        if (before)
            lost.append({id, *before});
    }
    return lost;
}

std::optional<QString> PostedRecord::set(const QString& key, const QString& value)
{
    // Each change is saved at once; the file's error text is returned when saving fails.
    mFile.setValue(mSection, key, value);
    if (mFile.save())
        return std::nullopt;
    return mFile.errorString();
}

std::optional<QString> PostedRecord::Note(Long webNumber, Long TournamentID, const QDate& day)
{
    // An invalid day writes "id," with nothing after the comma, which readOrigin reads back as a
    // day that is present but invalid.
    return set(QString::number(webNumber),
               QStringLiteral("%1,%2").arg(TournamentID).arg(day.isValid() ? day.toString(Qt::ISODate) : QString()));
}

std::optional<QString> PostedRecord::Forget(Long webNumber)
{
    // Forgetting clears the value rather than removing the key. A line that is already empty or
    // absent writes nothing, and a "deleted" line is cleared like any other.
    if (mFile.value(mSection, QString::number(webNumber), QString()).isEmpty())
        return std::nullopt;
    return set(QString::number(webNumber), QString());
}

std::optional<QString> PostedRecord::NoteLost(const LostPost& post)
{
    QStringList before;
    for (const Long number : post.Before)
        before << QString::number(number);
    // An empty Before is written as "none", since an empty value would read as a cleared line.
    return set(LostPrefix + QString::number(post.TournamentID), before.isEmpty() ? NoneBefore : before.join(u' '));
}

std::optional<QString> PostedRecord::ForgetLost(Long TournamentID)
{
    const QString key = LostPrefix + QString::number(TournamentID);
    if (mFile.value(mSection, key, QString()).isEmpty())
        return std::nullopt;
    return set(key, QString());
}

std::optional<QString> PostedRecord::MarkDeleted(const QList<Long>& TournamentIDs)
{
    // Loads its own copy of the file and goes through every home page's section, not just this
    // record's, and it does not touch mFile. Lost lines of the deleted tournaments are cleared.
    // Copy lines that name them become "deleted", so their copies stand for no tournament instead
    // of being matched by name.
    IniFile file(AppPaths::file(FileName()));
    const auto failed = [&file] {
        return QStringLiteral("The lines of %1 that name what was deleted could not be marked so (%2).")
            .arg(FileName(), file.errorString());
    };
    if (!file.load())
        return failed();
    for (const QString& homePage : file.sections()) {
        for (const QString& key : file.keys(homePage)) {
            const QString value = file.value(homePage, key, QString());
            if (const Long lost = lostPostOf(key); lost != 0 && TournamentIDs.contains(lost) && !value.isEmpty())
                file.setValue(homePage, key, QString());
            const auto origin = isWebNumber(key) ? readOrigin(value) : std::nullopt;
            if (origin && origin->TournamentID != 0 && TournamentIDs.contains(origin->TournamentID))
                file.setValue(homePage, key, Deleted);
        }
    }
    if (file.save())
        return std::nullopt;
    return failed();
}
