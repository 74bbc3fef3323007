#include "core/web/PostedMatch.h"

#include <gtest/gtest.h>

TEST(PostedMatch, APostedCopyStandsForTheTournamentItWasPostedFromElseForTheOnlyOneOfItsName)
{
    // The league's tournaments newest first: this week's Friday Game (4),
    // last week's (2), "friday game" (3) and Open (1).
    const QDate day4(2026, 12, 11), day3(2026, 12, 10), day2(2026, 12, 4), day1(2026, 11, 1);
    const QList<ListItem> local {{QStringLiteral("Friday Game"), 4},
                                 {QStringLiteral("friday game"), 3},
                                 {QStringLiteral("Friday Game"), 2},
                                 {QStringLiteral("Open"), 1}};
    const QList<StoredTournament> stored {{1, QStringLiteral("Open"), day1},
                                          {2, QStringLiteral("Friday Game"), day2},
                                          {3, QStringLiteral("friday game"), day3},
                                          {4, QStringLiteral("Friday Game"), day4}};
    const WebTournament lastWeek {7, QStringLiteral("Friday Game")}, thisWeek {9, QStringLiteral("Friday Game")},
        open {8, QStringLiteral("Open")}, gone {5, QStringLiteral("Gone")};
    struct Case {
        const char* what;
        QList<WebTournament> posted;
        QMap<Long, PostOrigin> postedFrom;
        QList<Long> notPosted;
        QList<Long> standsFor;
        QStringList unsure;
        QList<LostPost> lost = {};
        QList<StoredTournament> otherLeagues = {};
    };
    const QList<StoredTournament> anotherOpen {{6, QStringLiteral("Open"), day1}};
    const Case cases[] = {
        {"last week's posted from here", {lastWeek, open}, {{7, {2, day2}}}, {4, 3}, {2, 1}, {}},
        {"both weeks posted from here", {thisWeek, lastWeek}, {{7, {2, day2}}, {9, {4, day4}}}, {3, 1}, {4, 2}, {}},
        // Renamed since, it is still the one on the page, and stays listed
        // under its new name to be asked about.
        {"posted from a tournament since renamed", {lastWeek}, {{7, {3, day3}}}, {4, 3, 2, 1}, {3}, {}},
        {"posted before days were kept, renamed since", {lastWeek}, {{7, {3, std::nullopt}}}, {4, 3, 2, 1}, {3}, {}},
        // A number given to another tournament, of another day: the copy is
        // of unknown origin.
        {"its number given to another", {lastWeek}, {{7, {3, day1}}}, {4, 3, 2, 1}, {0}, {"Friday Game"}},
        {"posted from a tournament gone", {lastWeek, open}, {{7, {5, day2}}}, {4, 3, 2}, {0, 1}, {"Friday Game"}},
        // Deleted here: the copy is no local tournament's, and another of
        // its name is not taken for it.
        {"posted from a tournament deleted", {lastWeek, open}, {{7, {}}}, {4, 3, 2}, {0, 1}, {}},
        {"one copy of unknown origin, two of its name", {lastWeek, gone}, {}, {4, 3, 2, 1}, {0, 0}, {"Friday Game"}},
        {"as many copies of unknown origin", {thisWeek, lastWeek}, {}, {3, 1}, {4, 2}, {}},
        {"the other known, one left of the name", {thisWeek, lastWeek}, {{9, {4, day4}}}, {3, 1}, {4, 2}, {}},
        // A post whose answer was lost keeps the copy new since it went
        // out, and stays listed for the next Post to finish it.
        {"a post's answer lost, its copy not there", {lastWeek}, {}, {4, 3, 1}, {2}, {}, {{4, {7}}}},
        {"a post's answer lost, its copy the only new one", {thisWeek}, {}, {4, 3, 2, 1}, {4}, {}, {{4, {}}}},
        {"a post's answer lost, its copy beside last week's",
         {lastWeek, thisWeek},
         {{7, {2, day2}}},
         {4, 3, 1},
         {2, 4},
         {},
         {{4, {7}}}},
        {"a post's answer lost, two new copies",
         {lastWeek, thisWeek},
         {},
         {4, 3, 2, 1},
         {0, 0},
         {"Friday Game"},
         {{4, {}}}},
        // Another league posting to the same account has a tournament of the
        // name: which of the two the copy is cannot be told, unless the
        // record says.
        {"another league's of the name", {open}, {}, {4, 3, 2, 1}, {0}, {"Open"}, {}, anotherOpen},
        {"another league's of the name, posted from there",
         {open},
         {{8, {6, day1}}},
         {4, 3, 2, 1},
         {6},
         {},
         {},
         anotherOpen},
    };
    for (const Case& c : cases) {
        const PostedMatch match = MatchPosted(local, stored + c.otherLeagues, c.posted, c.postedFrom, c.lost);
        QList<Long> notPosted;
        for (const ListItem& item : match.notPosted)
            notPosted << item.ItemData;
        EXPECT_EQ(notPosted, c.notPosted) << c.what;
        EXPECT_EQ(match.standsFor, c.standsFor) << c.what;
        EXPECT_EQ(match.unsure, c.unsure) << c.what;
    }
}
