#pragma once

#include "LeagueTestData.h"
#include "core/floor/PlayerLookup.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <functional>

// "A5:80/9" for every entrant: his letter and place, then his winnings and
// points when he has any, then what more marks adds; by place, the winner
// first or (lastOutFirst) the first out first, the players still in last.
inline QString EntrantsText(const OpenTournament& of, bool lastOutFirst,
                            const std::function<QString(const PlayerRecord&)>& marks)
{
    QList<const PlayerRecord*> players;
    for (const PlayerRecord& p : of.gtypPlayers)
        players << &p;
    std::sort(players.begin(), players.end(), [&](auto a, auto b) {
        if (a->Finish == b->Finish)
            return a->PlayerName < b->PlayerName;
        if (a->Finish == 0 || b->Finish == 0)
            return b->Finish == 0;
        return lastOutFirst ? a->Finish > b->Finish : a->Finish < b->Finish;
    });
    QStringList parts;
    for (const PlayerRecord* p : players) {
        QString part = p->PlayerName + QString::number(p->Finish);
        if (p->Payout != 0 || p->Points != 0)
            part += QStringLiteral(":%1/%2").arg(p->Payout).arg(p->Points);
        parts << part + marks(*p);
    }
    return parts.join(u' ');
}

// A league of players named A to P and a tournament t of it, not yet
// stored; money shows as "$#,##0".
class LetteredLeagueTest : public LeagueDatabaseTest {
protected:
    void SetUp() override
    {
        LeagueDatabaseTest::SetUp();
        programSettings().gstrMoneyFormat = QStringLiteral("$#,##0");
        league = addLeague(QStringLiteral("Letters"));
        for (char c = 'A'; c <= 'P'; ++c)
            ids[QChar::fromLatin1(c)] = addPlayer(QString(QChar::fromLatin1(c)), {league});
        t.glngCurrentLeagueID = league;
    }
    void TearDown() override
    {
        programSettings() = ProgramSettings();
        LeagueDatabaseTest::TearDown();
    }

    // The entrant's index by his letter; 0 when he is not entered.
    long index(const QString& name) const { return PlayerIndexByID(t, ids.value(name)); }

    Long league = 0;
    QMap<QString, Long> ids;
    OpenTournament t;
};
