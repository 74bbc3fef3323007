#include "core/web/PostedRecord.h"

#include "core/platform/AppPaths.h"

PostedRecord::PostedRecord(const QString& homePage)
    : mSection(homePage)
    , mFile(AppPaths::file(FileName()))
{
    mRead = mFile.load();
}

QMap<Long, Long> PostedRecord::PostedFrom(const QList<WebTournament>& posted) const
{
    QMap<Long, Long> from;
    if (!mRead)
        return from;
    for (const WebTournament& t : posted) {
        bool ok = false;
        const Long id = mFile.value(mSection, QString::number(t.number), QString()).toInt(&ok);
        if (ok && id > 0)
            from.insert(t.number, id);
    }
    return from;
}

std::optional<QString> PostedRecord::ForgetTournaments(const QList<Long>& TournamentIDs)
{
    IniFile file(AppPaths::file(FileName()));
    const auto failed = [&file] {
        return QStringLiteral("The lines of %1 that name what was deleted could not be taken out (%2).")
            .arg(FileName(), file.errorString());
    };
    if (!file.load())
        return failed();
    for (const QString& homePage : file.sections()) {
        for (const QString& webNumber : file.keys(homePage)) {
            bool ok = false;
            const Long id = file.value(homePage, webNumber, QString()).toInt(&ok);
            if (ok && TournamentIDs.contains(id))
                file.setValue(homePage, webNumber, QString());
        }
    }
    if (file.save())
        return std::nullopt;
    return failed();
}

std::optional<QString> PostedRecord::Note(Long webNumber, Long TournamentID)
{
    if (TournamentID <= 0 && !mFile.value(mSection, QString::number(webNumber)))
        return std::nullopt;
    mFile.setValue(mSection, QString::number(webNumber), TournamentID > 0 ? QString::number(TournamentID) : QString());
    if (mFile.save())
        return std::nullopt;
    return mFile.errorString();
}
