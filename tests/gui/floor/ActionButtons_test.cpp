/*
 * Drives the main window's players grid with mouse clicks and key presses, and checks the floating
 * frame of per-player buttons that a click shows. The checks cover where the frame sits, which
 * buttons are enabled or default, how it hides on Escape, on an empty cell or when its timer
 * fires, and how Tab passes through it. Other cases check the players exports, elimination and
 * seat assignment from a selected cell, and the thick band drawn around the focused control. The
 * fixture helpers locate cells by grid row and column and turn them into viewport clicks, so each
 * test calls RefreshScreens to lay the grid out before clicking.
 */
#include "MainWindowFixture.h"
#include "frmMainTestAccess.h"

#include "gui/controls/FlexGrid.h"
#include "gui/floor/SeatingCommands.h"
#include "gui/shared/frmExport.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class ActionButtonsTest : public TournamentWindowFixture {
protected:
    FlexGrid* grid() const { return Control<FlexGrid>(w, "grid"); }
    // CellRect is in the grid's own coordinates, but mouse events go to the viewport, so the cell
    // centre is mapped into the viewport before clicking.
    void clickCell(long row, long col)
    {
        const QRect cell = grid()->CellRect(row, col);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->viewport()->mapFrom(grid(), cell.center()));
    }
    QWidget* buttons() const { return Control(w, "frameButtons"); }
    QPushButton* button(const char* name) const { return Control<QPushButton>(w, name); }
    QTimer* hideTimer() const { return Control<QTimer>(w, "tmrHideButtons"); }
};

TEST_F(ActionButtonsTest, AClickShowsTheButtonsUnderTheRowUntilEscapeOrTheTimer)
{
    showActive();
    w->RefreshScreens(true);
    // Row 1 holds two groups: Anna on the left and Bob on the right, whose name sits in column 6.
    ASSERT_EQ(grid()->Rows(), 3); // Anna | Bob, Carl | (none)
    ASSERT_EQ(grid()->TextMatrix(1, 6), QStringLiteral("Bob"));

    // The buy-in is set before the click that shows the buttons; with it, Buyin is expected to be
    // enabled and the default while Addon stays disabled.
    openTournament().gdblBuyin = 25;
    // Column 7 lies inside Bob's group (columns 6 to 10), so clicking it selects Bob even though
    // his name is in column 6.
    clickCell(1, 7);
    ASSERT_TRUE(buttons()->isVisible());
    // The frame's x is clamped so its right edge stays inside the window: with a 1024-wide window
    // and a 400-wide frame, a group starting at 700 gives x = 624.
    const QRect bob = grid()->CellRect(1, 6);
    const QPoint under = grid()->mapTo(w.data(), QPoint(bob.left(), bob.bottom() + 1));
    EXPECT_EQ(buttons()->y(), under.y());
    // At the left of Bob's group, moved in as far as the window's edge asks.
    EXPECT_EQ(buttons()->x(), std::min(under.x(), w->width() - buttons()->width()));
    EXPECT_EQ(button("cmdEliminate")->text(), QStringLiteral("&Eliminate"));
    EXPECT_EQ(button("cmdBuyin")->text(), QStringLiteral("Buyin"));
    EXPECT_TRUE(button("cmdBuyin")->isEnabled() && button("cmdBuyin")->isDefault());
    EXPECT_FALSE(button("cmdAddon")->isEnabled());
    // All five cells of Bob's group take the highlight, while column 0, in Anna's group, keeps its
    // plain background.
    for (long c = 6; c <= 10; ++c)
        EXPECT_EQ(grid()->CellBackColor(1, c), 0x800000u) << c;
    EXPECT_EQ(grid()->CellBackColor(1, 0), 0u);
    // The click starts the hide timer with a 3000 ms interval.
    EXPECT_TRUE(hideTimer()->isActive());
    EXPECT_EQ(hideTimer()->interval(), 3000);

    // Return is sent to the grid but lands on the default button, so it buys in for the selected
    // player without any message.
    QTest::keyClick(grid(), Qt::Key_Return); // the default button: Bob buys in
    EXPECT_TRUE(prompts.messages.isEmpty());
    const OpenTournament& t = openTournament();
    // Only Bob's TotalBuyin becomes the 25 buy-in; every other player's stays at 0.
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        EXPECT_EQ(t.gtypPlayers[i].TotalBuyin, t.gtypPlayers[i].PlayerName == QStringLiteral("Bob") ? 25 : 0);
    // Escape goes to whichever widget holds the focus after the buy-in; QTRY polls for up to 2000
    // ms until the frame hides, and the highlight is cleared with it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!buttons()->isVisible(), 2000);
    EXPECT_EQ(grid()->CellBackColor(1, 6), 0u);

    // The gap and the empty right group of the last row offer nothing.
    for (const auto& [row, col] : {std::pair {1L, 5L}, std::pair {2L, 8L}}) {
        // Each pass first shows the frame from row 1, then clicks a cell that holds no player:
        // column 5 between the groups, or column 8 in row 2's empty right group.
        clickCell(1, 0);
        ASSERT_TRUE(buttons()->isVisible());
        clickCell(row, col);
        EXPECT_FALSE(buttons()->isVisible()) << row << "," << col;
    }
    // The frame shown from row 2 is hidden by the timer's expiry alone, with no key or click.
    clickCell(2, 0);
    TimeOut(hideTimer());
    EXPECT_FALSE(buttons()->isVisible());
}

TEST_F(ActionButtonsTest, ThePlayersExportsOfTheTwoGroupLayoutListEveryPlayer)
{
    openTournament().gstrTournamentName = QStringLiteral("Week 1");
    w->RefreshScreens(true);
    ASSERT_EQ(grid()->Cols(), 11);
    for (const char* entry : {"mnExportPlayerFinish", "mnHPYCSV"}) {
        SCOPED_TRACE(entry);
        // The file is removed first, so the open below can only succeed if this menu entry wrote
        // it.
        QFile::remove(path(QStringLiteral("Week 1.csv")));
        // trigger() does not return until the modal export dialog closes, so a zero-delay single
        // shot runs inside the dialog's event loop and presses its OK.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmExport*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        action(entry)->trigger();
        QFile written(path(QStringLiteral("Week 1.csv")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QStringList lines
            = QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4);
        // Line i+1 must carry player i+1's name, so the players come out in index order.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(lines[i + 1].contains(openTournament().gtypPlayers[i + 1].PlayerName))
                << lines[i + 1].toStdString();
        // Exporting must leave the two-group layout's 11 columns and both display settings as they
        // were.
        EXPECT_EQ(grid()->Cols(), 11);
        EXPECT_EQ(programSettings().glngPlayerDisplay, 0);
        EXPECT_EQ(programSettings().gintDisplayPointsInGrid, 0);
    }
}

TEST_F(ActionButtonsTest, TheEliminateButtonTakesTheSelectedPlayerOut)
{
    programSettings().gintTrackKills = 0;
    showActive();
    w->RefreshScreens(true);
    clickCell(1, 1); // the first player's seat cell
    ASSERT_TRUE(buttons()->isVisible());
    // FindPlayerIndex resolves the selected cell to an index into gtypPlayers, which counts from
    // 1, so a positive value means a player was found.
    const long index = w->FindPlayerIndex();
    ASSERT_GT(index, 0);
    const Long id = openTournament().gtypPlayers[index].PlayerID;
    QTest::mouseClick(button("cmdEliminate"), Qt::LeftButton);
    const OpenTournament& t = openTournament();
    // Only one player may have a nonzero Finish; the loop keeps the last one found, and that must
    // be the selected player.
    long out = 0;
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        if (t.gtypPlayers[i].Finish != 0)
            out = t.gtypPlayers[i].PlayerID;
    EXPECT_EQ(out, id);
    EXPECT_FALSE(buttons()->isVisible());
}

TEST_F(ActionButtonsTest, APlayerWhoIsOutIsNotOfferedASeat)
{
    showActive();
    w->RefreshScreens(true);
    openTournament().gintPlayersPerTable = 4;
    QStringList offered;
    // pickSeat records the seats it is offered and returns an empty optional, so no seat is chosen
    // and nobody is moved.
    parts(w).seating->pickSeat = [&offered](const QStringList& seats) {
        offered = seats;
        return std::optional<int>();
    };
    QAction* assignSeat = action("mnMovePlayer");
    for (const Integer finish : {0, 3}) {
        // The first click finds the player's index; after Finish is changed, the second click
        // makes the window re-read the player so the action's enabled state reflects the new
        // value.
        clickCell(1, 1);
        const long index = w->FindPlayerIndex();
        ASSERT_GT(index, 0);
        openTournament().gtypPlayers[index].Finish = finish;
        clickCell(1, 1);
        // mnMovePlayer is enabled only while Finish is 0, and a player with Finish 3 is offered no
        // seats at all.
        EXPECT_EQ(assignSeat->isEnabled(), finish == 0) << finish;
        offered.clear();
        parts(w).seating->MovePlayer(index);
        EXPECT_EQ(offered.isEmpty(), finish != 0) << finish;
    }
}

TEST_F(ActionButtonsTest, TheLastRowsButtonsGoAboveItRatherThanOverTheCommandRow)
{
    OpenTournament& t = openTournament();
    // Players 4 to 80 make the grid longer than the window at every tested size, so the last
    // visible row sits just above the command row.
    for (int i = 4; i <= 80; ++i) {
        PlayerRecord& p = t.gtypPlayers.append();
        p.PlayerName = QStringLiteral("Player %1").arg(i);
    }
    showActive();
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        w->resize(size);
        w->RefreshScreens(true);
        // The last fully visible row is found by walking down from TopRow while the next row is
        // still visible.
        long last = grid()->TopRow();
        while (last + 1 < grid()->Rows() && grid()->RowIsVisible(last + 1))
            ++last;
        for (const long row : {grid()->TopRow(), last}) {
            clickCell(row, 0);
            ASSERT_TRUE(buttons()->isVisible()) << row;
            const QRect cell = grid()->CellRect(row, 0);
            // The selected cell is moved into window coordinates so it can be compared with the
            // frame's geometry.
            const QRect selected(grid()->mapTo(w.data(), cell.topLeft()), cell.size());
            const QRect commands = Control(w, "frameCommands")->geometry();
            EXPECT_FALSE(buttons()->geometry().intersects(commands)) << size.width() << " row " << row;
            EXPECT_FALSE(buttons()->geometry().intersects(selected)) << size.width() << " row " << row;
            // Right under the row, or right above it.
            EXPECT_TRUE(buttons()->y() == selected.bottom() + 1 || buttons()->geometry().bottom() + 1 == selected.top())
                << size.width() << " row " << row;
        }
    }
}

TEST_F(ActionButtonsTest, TabGoesFromTheGridToTheRowsButtonsThenAlongTheCommandRowAsShown)
{
    openTournament().gdblBuyin = 25;
    showActive();
    w->resize(1024, 768);
    w->RefreshScreens(true);
    clickCell(1, 0);
    // The test starts with the frame hidden by its timer and the focus on the grid.
    TimeOut(hideTimer());
    ASSERT_FALSE(buttons()->isVisible()); // gone with their time
    ASSERT_TRUE(grid()->hasFocus());

    QStringList visited;
    // Up to 30 Tab presses, stopping when the focus returns to the grid, so visited holds one full
    // cycle; the limit ends the loop if it never comes back.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        if (f == grid())
            break;
        visited << f->objectName();
        // Every stop can be seen.
        EXPECT_TRUE(f->isVisible() && w->rect().contains(QRect(f->mapTo(w.data(), QPoint(0, 0)), f->size())))
            << f->objectName().toStdString();
        // The buttons stay while one of them has the focus.
        if (buttons()->isAncestorOf(f)) {
            // A timeout while a frame button has the focus must not hide the frame.
            TimeOut(hideTimer());
            EXPECT_TRUE(buttons()->isVisible()) << f->objectName().toStdString();
        }
    }
    QStringList expected;
    // Disabled widgets take no Tab focus in Qt, so only the enabled frame buttons are expected, in
    // frame order, before the command row.
    for (const char* name : {"cmdFind", "cmdEliminate", "cmdBuyin", "cmdAddon", "cmdMore"})
        if (button(name)->isEnabled())
            expected << QString::fromLatin1(name);
    expected << QStringList {"btnClock",    "btnAdd",    "btnTables", "btnView",
                             "btnSettings", "btnExport", "btnHelp",   "btnClose"};
    EXPECT_EQ(visited, expected);
}

namespace {

// What the room sees of the focus on a control's rectangle r: along each
// edge a solid band four pixels deep, of which at most the outermost line
// (a button's own outline) is there while the control has no focus.
void ExpectFocusBand(const QImage& focused, const QImage& unfocused, const QRect& r, const std::string& what)
{
    const QPoint centre = r.center();
    const struct {
        const char* edge;
        QPoint at, inwards;
    } edges[] = {
        {"top", {centre.x(), r.top()}, {0, 1}},
        {"bottom", {centre.x(), r.bottom()}, {0, -1}},
        {"left", {r.left(), centre.y()}, {1, 0}},
        {"right", {r.right(), centre.y()}, {-1, 0}},
    };
    // Each edge is probed from its midpoint, stepping four pixels inward; every pixel must match
    // the outermost one.
    for (const auto& e : edges) {
        const QRgb band = focused.pixel(e.at);
        for (int depth = 0; depth < 4; ++depth) {
            const QPoint p = e.at + depth * e.inwards;
            EXPECT_EQ(focused.pixel(p), band) << what << ' ' << e.edge << " at depth " << depth;
            // Depth 0 is never compared with the unfocused image, so an outline that is already
            // there without focus still passes; depths 1 to 3 must change.
            if (depth > 0) {
                EXPECT_NE(focused.pixel(p), unfocused.pixel(p)) << what << ' ' << e.edge << " at depth " << depth;
            }
        }
    }
}

} // namespace

// The grid's row, a player button, a command of the row: the one that has
// the focus is framed thickly enough to be read from across the room.
TEST_F(ActionButtonsTest, TheControlWithTheFocusIsFramedThickly)
{
    openTournament().gdblBuyin = 25;
    showActive();
    w->resize(1024, 768);
    w->RefreshScreens(true);
    clickCell(1, 7); // Bob, the right group of row 1: the buttons show
    ASSERT_TRUE(buttons()->isVisible());
    QPushButton* buyin = button("cmdBuyin");
    QPushButton* eliminate = button("cmdEliminate");
    QWidget* clock = Control(w, "btnClock");
    const auto onWindow
        = [this](const QWidget* c, const QRect& r) { return QRect(c->mapTo(w.data(), r.topLeft()), r.size()); };
    // For the grid, the marked area runs from Bob's name cell through column 10, the whole right
    // group.
    const QRect bob = grid()->CellRect(1, 6).united(grid()->CellRect(1, 10));
    const struct {
        QWidget* control;
        QRect marked;
        QWidget* elsewhere;
    } cases[] = {
        {grid(), onWindow(grid(), bob), Control(w, "btnHelp")},
        {buyin, onWindow(buyin, buyin->rect()), grid()},
        {eliminate, onWindow(eliminate, eliminate->rect()), grid()},
        {clock, onWindow(clock, clock->rect()), grid()},
    };
    for (const auto& c : cases) {
        // Focus is first put elsewhere, keeping the frame visible, so the two grabs differ only in
        // where the focus is.
        c.elsewhere->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(buttons()->isVisible());
        const QImage unfocused = w->grab().toImage();
        c.control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.control->hasFocus());
        ExpectFocusBand(w->grab().toImage(), unfocused, c.marked, c.control->objectName().toStdString());
    }
}
