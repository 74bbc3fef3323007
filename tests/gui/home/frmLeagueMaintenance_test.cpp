/*
 * Drives the league list window against a test database. Deleting a league needs a Yes, the last
 * league can never be deleted, and posted copies of a deleted league's tournaments lose their
 * local owner. Renaming trims the name and refuses blank names and names already in use. Questions
 * and notices come from the fixture's scripted prompts, whose messages list records each text in
 * the order it was shown.
 */
#include "gui/home/frmLeagueMaintenance.h"

#include "ManageTestData.h"
#include "WindowTestHelpers.h"
#include "core/store/CurrentLeague.h"
#include "core/web/PostedRecord.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using LeagueListTest = ManageDatabaseTest;

TEST_F(LeagueListTest, DeleteNeverTakesTheLastLeague)
{
    // The record of posts marks Monday's tournaments deleted.
    for (const auto& [webNumber, tournament] : {std::pair {7, week1}, {8, week2}, {9, opener}})
        ASSERT_EQ(PostedRecord(QStringLiteral("A")).Note(webNumber, tournament, {}), std::nullopt);
    frmLeagueMaintenance w;
    ASSERT_EQ(w.lstLeagues->count(), 2);
    w.lstLeagues->setCurrentRow(1); // Monday
    // Three clicks share two scripted answers. The first click is answered No and changes nothing,
    // and the second is answered Yes and deletes Monday. The third click meets the last league and
    // is refused with a notice, without a question, so it uses no answer.
    prompts.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    w.cmdDelete->click();
    EXPECT_EQ(w.lstLeagues->count(), 2);
    w.cmdDelete->click();
    ASSERT_EQ(w.lstLeagues->count(), 1);
    // Deleting the current league makes the league that is left current.
    EXPECT_EQ(openTournament().glngCurrentLeagueID, friday);
    EXPECT_EQ(openTournament().gstrCurrentLeagueName, QStringLiteral("Friday"));
    w.cmdDelete->click();

    const QString question = QStringLiteral("Are you sure you want to delete this league and all of its associated "
                                            "data, including players and tournaments?");
    EXPECT_EQ(prompts.messages,
              (QStringList {question, question, QStringLiteral("You must have at least one league.")}));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM tblLeague")), 1);
    // Only 9 keeps its origin: 7 and 8 were copies of the deleted league's tournaments, while
    // opener was not deleted.
    EXPECT_EQ(PostedRecord(QStringLiteral("A")).PostedFrom({{7, {}}, {8, {}}, {9, {}}}),
              (QMap<Long, PostOrigin> {{7, {}}, {8, {}}, {9, {opener, QDate()}}}))
        << "the copies of Monday's tournaments are no local tournament's";
}

TEST_F(LeagueListTest, RenameTrimsAndRefusesBlankAndTakenNames)
{
    LoadLeague(db, openTournament(), monday);
    frmLeagueMaintenance w;
    w.lstLeagues->setCurrentRow(1);
    // A refused name leaves the same dialog open, so one dialog takes all three tries. The blank
    // name is refused, and FRIDAY is refused because names match regardless of case. The padded
    // name is accepted and stored trimmed.
    OnNextDialog<frmChangeLeagueName>([](frmChangeLeagueName& d) {
        EXPECT_EQ(d.txtName->text(), QStringLiteral("Monday"));
        for (const char* name : {"   ", "FRIDAY", " Bob's Monday "}) {
            d.txtName->setText(QString::fromUtf8(name));
            d.cmdOK->click();
        }
    });
    w.cmdRename->click();

    EXPECT_EQ(prompts.messages,
              (QStringList {QStringLiteral("League name required."), QStringLiteral("League name already exists.")}));
    EXPECT_EQ(w.lstLeagues->item(1)->text(), QStringLiteral("Bob's Monday"));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM tblLeague WHERE LeagueName = ?"), {"Bob's Monday"}), 1);
    EXPECT_EQ(openTournament().gstrCurrentLeagueName, QStringLiteral("Bob's Monday"));
}

} // namespace
