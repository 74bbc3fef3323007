/*
 * Opens the real players window from the tournament window with Ctrl+A for each parameter case. In
 * each case the director removes or renames a player and then cancels. Afterwards the test checks
 * that the names in the players grid equal the entrants stored in the database, and that their
 * count matches the tournament. It then clicks the cell Bob stood on and presses Eliminate,
 * skipping the who-eliminated question. The test expects the question and the finish place to
 * follow the name that cell shows now, not Bob as he was.
 */
#include "MainWindowFixture.h"

#include "WindowTestHelpers.h"
#include "core/store/ScreenCatalogue.h"
#include "gui/floor/AwardDialogs.h"
#include "gui/shared/frmAddEditPlayer.h"
#include "gui/shared/frmPlayers.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// What the director does in the players window opened from the tournament
// window, and how he closes it.
struct PlayersWindowCase {
    const char* what;
    // Acts on the open players window and must close it itself, because the dialog is modal.
    std::function<void(frmPlayers&)> act;
};

void PrintTo(const PlayersWindowCase& c, std::ostream* os) { *os << c.what; }

void chooseRow(frmPlayers& d, const char* name)
{
    // findItems needs an exact match. If the name isn't listed, value(0) yields a null item and
    // nothing becomes current.
    d.lstPlayers->setCurrentItem(d.lstPlayers->findItems(QString::fromLatin1(name), Qt::MatchExactly).value(0));
}

class PlayersWindowOnTheFloor : public TournamentWindowFixture,
                                public ::testing::WithParamInterface<PlayersWindowCase> {
protected:
    FlexGrid* grid() const { return Control<FlexGrid>(w, "grid"); }

    // The grid's cell that shows the name.
    std::optional<std::pair<long, long>> cellOf(const QString& name) const
    {
        // Starts at row 1 so the heading is skipped, and returns the first match in row-major
        // order.
        for (long r = 1; r < grid()->Rows(); ++r)
            for (long c = 0; c < grid()->Cols(); ++c)
                if (grid()->TextMatrix(r, c) == name)
                    return std::pair {r, c};
        return std::nullopt;
    }
    void click(std::pair<long, long> cell)
    {
        // The click goes to the window at the cell's centre, mapped into window coordinates, so it
        // passes through the window as a real click would.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                          grid()->mapTo(w.data(), grid()->CellRect(cell.first, cell.second).center()));
    }
    // The entrants as stored, and as the players grid shows them.
    QStringList storedNames()
    {
        QStringList names;
        // Reads the stored entrants ordered by name, to compare with the sorted list below.
        for (Recordset rs = db.query(QStringLiteral("SELECT P.PlayerName FROM tblTournamentXPlayer X JOIN "
                                                    "tblPlayer P USING (PlayerID) ORDER BY P.PlayerName"));
             !rs.eof(); rs.moveNext())
            names << rs.value(QStringLiteral("PlayerName")).toString();
        return names;
    }
    QStringList shownNames() const
    {
        QStringList names;
        // Keeps only players whose name appears somewhere in the grid, so a dropped or stale row
        // makes the lists differ.
        for (const PlayerRecord& p : openTournament().gtypPlayers)
            if (cellOf(p.PlayerName))
                names << p.PlayerName;
        names.sort();
        return names;
    }
};

// Bob's buttons show when the director opens the players window (Ctrl+A);
// whatever he does there and however he closes it, the screens show what is
// stored, and Eliminate on Bob's old row acts on the player the row shows.
TEST_P(PlayersWindowOnTheFloor, TheScreensFollowWhateverClosesItAndEliminateActsOnTheRowShown)
{
    programSettings().gintTrackKills = 1;
    // showPlayers is replaced with a real frmPlayers run modally, so the case's actions act on the
    // real dialog.
    w->showPlayers = [this] {
        frmPlayers dialog(false, w.data());
        dialog.exec();
        return dialog.mbOKed;
    };
    showActive();
    w->resize(1280, 1024);
    w->SwitchView(PlayersScreen);
    w->RefreshScreens(true);
    const auto bobs = cellOf(QStringLiteral("Bob"));
    ASSERT_TRUE(bobs);
    // Clicking Bob's cell must show the Eliminate button before the players window is opened.
    click(*bobs);
    auto* eliminate = Control<QPushButton>(w, "cmdEliminate");
    ASSERT_TRUE(eliminate->isVisible());

    // Yes is queued as the answer to the next prompt the flow raises.
    prompts.answers = {Prompter::Answer::Yes};
    // The case's action is armed before the trigger, because the players window blocks until it
    // closes.
    OnNextDialog<frmPlayers>(GetParam().act);
    action("mnAddRemovePlayers")->trigger();
    EXPECT_EQ(shownNames(), storedNames());
    // The number of names shown must also equal the tournament's player count.
    EXPECT_EQ(shownNames().size(), openTournament().gintPlayerCount());

    // The row Bob stood on, and Eliminate beside it.
    const QString shown = grid()->TextMatrix(bobs->first, bobs->second);
    ASSERT_FALSE(shown.isEmpty());
    click(*bobs);
    ASSERT_TRUE(eliminate->isVisible());
    QStringList asked;
    OnNextDialog<frmAwardPlayer>([&asked](frmAwardPlayer& d) {
        asked << d.lblMessage->text();
        // Skip answers the who-eliminated question without naming anyone, so only the finish place
        // changes.
        d.cmdSkip->click();
    });
    QTest::mouseClick(eliminate, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList {QStringLiteral("Please select the player who eliminated %1?").arg(shown)});
    const OpenTournament& t = openTournament();
    for (const PlayerRecord& p : t.gtypPlayers) {
        if (p.PlayerName == shown) {
            // The first player out takes the last place. For example, with 3 entrants that
            // player's Finish is 3.
            EXPECT_EQ(p.Finish, t.gintPlayerCount()) << "the first out";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CtrlA, PlayersWindowOnTheFloor,
                         ::testing::Values(PlayersWindowCase {"BobDeletedThenCancel",
                                                              [](frmPlayers& d) {
                                                                  chooseRow(d, "Bob");
                                                                  ClickButton(d.btnRemove);
                                                                  // Cancel follows the removal, so whatever the
                                                                  // removal changed must already be reflected on the
                                                                  // screens.
                                                                  d.cmdCancel->click();
                                                              }},
                                           PlayersWindowCase {"AnnaDeletedThenCancel",
                                                              [](frmPlayers& d) {
                                                                  chooseRow(d, "Anna");
                                                                  ClickButton(d.btnRemove);
                                                                  d.cmdCancel->click();
                                                              }},
                                           PlayersWindowCase {"BobRenamedThenCancel",
                                                              [](frmPlayers& d) {
                                                                  chooseRow(d, "Bob");
                                                                  // Armed before Rename, because the edit dialog is
                                                                  // modal. It types the new name and confirms it
                                                                  // before the window is cancelled.
                                                                  OnNextDialog<frmAddEditPlayer>(
                                                                      [](frmAddEditPlayer& e) {
                                                                          e.txtPlayer->setText(QStringLiteral("Bobby"));
                                                                          e.cmdOK->click();
                                                                      });
                                                                  ClickButton(d.btnRename);
                                                                  d.cmdCancel->click();
                                                              }}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
