/*
 * Tests the tournament list of the current league. Renaming refuses blank and taken names but
 * accepts a tournament's own name, and it updates the open tournament's name when that tournament
 * is the one renamed. Deleting asks first, clears the current tournament, and takes the local
 * owner away from posted copies on every home page. A second test drives the rename by keyboard
 * alone.
 */
#include "gui/home/frmTournamentMaintenance.h"

#include "ManageTestData.h"
#include "WindowTestHelpers.h"
#include "core/store/CurrentLeague.h"
#include "core/web/PostedRecord.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using TournamentListTest = ManageDatabaseTest;

TEST_F(TournamentListTest, RenameChangesTheNameAloneAndDeleteClearsTheCurrentTournament)
{
    LoadLeague(db, openTournament(), monday);
    // Week 2 is open, yet the list still starts on its first row.
    LoadTournament(db, openTournament(), week2, false);
    frmTournamentMaintenance w;
    ASSERT_EQ(w.lstTournaments->count(), 2);
    EXPECT_EQ(w.lstTournaments->currentRow(), 0);

    w.lstTournaments->setCurrentRow(1); // Week 2, the open one
    OnNextDialog<frmChangeTournamentName>([](frmChangeTournamentName& d) {
        // A blank name and a case-insensitive match of another tournament are refused while the
        // dialog stays open. The tournament's own name is then accepted.
        for (const char* name : {"  ", "week 1", "Week 2"}) { // its own name is allowed
            d.txtName->setText(QString::fromUtf8(name));
            d.cmdOK->click();
        }
    });
    w.cmdRename->click();
    OnNextDialog<frmChangeTournamentName>([](frmChangeTournamentName& d) {
        d.txtName->setText(QStringLiteral("Ann's Final"));
        d.cmdOK->click();
    });
    // A fresh dialog is opened, since the first was accepted.
    w.cmdRename->click();
    EXPECT_EQ(prompts.messages,
              (QStringList {QStringLiteral("Tournament name required."),
                            QStringLiteral("Tournament name already exists in this league.")}));
    EXPECT_EQ(w.lstTournaments->item(1)->text(), QStringLiteral("Ann's Final"));
    EXPECT_EQ(openTournament().gstrTournamentName, QStringLiteral("Ann's Final"));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM tblTournament WHERE TournamentName = ?"), {"Ann's Final"}), 1);

    // Posted to two home pages: the record marks Week 1 deleted on both.
    for (const QString& homePage : {QStringLiteral("A"), QStringLiteral("B")}) {
        ASSERT_EQ(PostedRecord(homePage).Note(7, week1, {}), std::nullopt);
        ASSERT_EQ(PostedRecord(homePage).Note(8, week2, {}), std::nullopt);
    }
    prompts.messages.clear();
    w.lstTournaments->setCurrentRow(0); // Week 1, not the open one
    prompts.answers = {Prompter::Answer::Yes};
    w.cmdDelete->click();
    EXPECT_EQ(prompts.messages,
              QStringList {QStringLiteral("Are you sure you want to delete this tournament and all "
                                          "of its associated data?")});
    EXPECT_EQ(w.lstTournaments->count(), 1);
    // The deleted tournament was not the open one, yet the current tournament id is cleared.
    EXPECT_EQ(openTournament().glngCurrentTournamentID, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM tblTournament")), 2);
    // On both pages 7 loses its origin, while 8 still points at the renamed tournament.
    for (const QString& homePage : {QStringLiteral("A"), QStringLiteral("B")})
        EXPECT_EQ(PostedRecord(homePage).PostedFrom({{7, {}}, {8, {}}}),
                  (QMap<Long, PostOrigin> {{7, {}}, {8, {week2, QDate()}}}))
            << "Week 1's copy is no local tournament's";
}

// By keys alone: Tab to Rename, Return, type the new name, Return. The old
// name is selected as the prompt opens, so the new one replaces it.
TEST_F(TournamentListTest, ANameTypedIntoTheRenamePromptReplacesTheOldOne)
{
    LoadLeague(db, openTournament(), monday);
    frmTournamentMaintenance w;
    w.show();
    // Keys go to the focus widget, so the window must be active before any are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.lstTournaments->currentItem()->text(), QStringLiteral("Week 1"));
    ASSERT_TRUE(TabTo(w.cmdRename));
    OnNextDialog<frmChangeTournamentName>([](frmChangeTournamentName& d) {
        // Active as a widget, its keys given out, not only as a window.
        ASSERT_TRUE(QTest::qWaitFor([&d] { return d.isActiveWindow(); }));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rebuy C"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // Return on the focused Rename button presses it. The typed text replaces the selected old
    // name, so only the new name remains.
    QTest::keyClick(w.cmdRename, Qt::Key_Return);
    EXPECT_EQ(w.lstTournaments->item(0)->text(), QStringLiteral("Rebuy C"));
}

} // namespace
