/*
 * Checks the main window's screen objects from the font table through to the controls. Stored
 * looks reach the labels and the grid once the window is rebuilt, and a row with unreadable values
 * falls back to defaults without a prompt. A refresh fills the seat chart and labels, and each
 * screen object names a control that exists. The tournament, its players and the window w come
 * from ScreenObjectsWindowTest.
 */
#include "MainWindowFixture.h"
#include "ScreenObjectIndex.h"
#include "WindowControls.h"
#include "frmMainTestAccess.h"

#include "core/display/ScreenObjects.h"
#include "gui/controls/FlexGrid.h"
#include "gui/display/DisplayLayout.h"
#include "gui/display/ScreenRefresh.h"

#include <QLabel>
#include <QTextEdit>

TEST_F(ScreenObjectsWindowTest, StoredLooksShowAfterARestartAndAGarbageRowStopsNothing)
{
    db.execute(QStringLiteral("INSERT INTO tblFont (Description, LabelText, FontColor, FontName, FontBold, FontItalic, "
                              "FontSize, HeaderColor) VALUES ('Timer Label', 'Clock', '255', 'Arial', 1, 0, 30, ''), "
                              "('Blinds Value', NULL, 'green', NULL, 'x', NULL, 'huge', NULL), "
                              "('Players Grid', '', '16777215', 'Courier', 1, 0, 13, '255')"));
    // The rows are read only when the window loads, so the window is replaced and loaded again
    // after the insert.
    delete w.data();
    w = new frmMain;
    w->Form_Load();
    // The 'Blinds Value' row has a colour, bold flag and size that are not numbers, yet loading
    // shows no message.
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(screenObjects().gintScreenObjectCount(), 179);
    w->SwitchView(0);
    auto* cap = Control<QLabel>(w, "lblTimerCap");
    EXPECT_EQ(cap->text(), "Clock");
    // A FontColor of 255 has only the low byte set and shows as pure red.
    EXPECT_EQ(cap->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(cap->font().pointSize(), 30);
    const ScreenObject& blinds
        = screenObjects().gtypScreenObjects[IndexOfScreenObject(screenObjects(), "Blinds Value")];
    const QFont font = Control<QLabel>(w, "lblBlinds")->font();
    // The row's null font name gives a default family, and its unreadable size gives the screen
    // object's default size.
    EXPECT_EQ(font.family(), "Times New Roman");
    EXPECT_EQ(font.pointSize(), blinds.DefaultFontSize);
    EXPECT_FALSE(font.bold()); // only 1 is bold
    EXPECT_EQ(Control<QLabel>(w, "lblBlinds")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(Control<QLabel>(w, "lblChipValuesCap")->text(), "Chips");
    parts(w).layout->AdjustGridDisplays(); // a new players layout keeps the grid's stored look
    EXPECT_EQ(Control<FlexGrid>(w, "grid")->font().pointSize(), 13);
    // The grid's fixed-cell colour comes from HeaderColor, not from its FontColor of 16777215.
    EXPECT_EQ(Control<FlexGrid>(w, "grid")->ForeColorFixed(), 255u);

    // Unloading empties the screen object list.
    w->Form_Unload();
    EXPECT_EQ(screenObjects().gintScreenObjectCount(), 0);
}

TEST_F(ScreenObjectsWindowTest, RefreshFillsTheWindowsScreensAndTheManagerReportShowsWhenChosen)
{
    OpenTournament& t = openTournament();
    t.gintPlayersPerTable = 2;
    t.gtypPlayers[1].Table = 1;
    t.gtypPlayers[1].Seat = 2;
    t.gtypPlayers[1].TotalBuyin = 20;
    w->RefreshScreens(true);
    EXPECT_TRUE(parts(w).refresher->failures().isEmpty()) << parts(w).refresher->failures().join(' ').toStdString();
    auto* chart = Control<FlexGrid>(w, "gridTables");
    EXPECT_EQ(chart->TextMatrix(0, 0), "Table 1");
    EXPECT_EQ(chart->TextMatrix(2, 1), "Anna");
    // Selects a chart cell and reads what CurrentSeatChartCell reports for it: row 1 is the empty
    // seat 1, and row 2 holds Anna in seat 2.
    const auto cellAt = [this, chart](long row, long col) {
        chart->setRow(row);
        chart->setCol(col);
        return w->CurrentSeatChartCell();
    };
    EXPECT_EQ(cellAt(2, 1).PlayerID, t.gtypPlayers[1].PlayerID);
    EXPECT_EQ(cellAt(1, 1).PlayerID, 0);
    EXPECT_EQ(cellAt(1, 1).Seat, 1);
    EXPECT_EQ(Control<QLabel>(w, "lblTournament")->text(), "Week 1");
    EXPECT_EQ(Control<QLabel>(w, "lblClassicItem(0)")->text(), "3");

    // The second buy-in is not refreshed by hand; switching to the manager report screen makes the
    // report count both 20s as 40.
    t.gtypPlayers[2].TotalBuyin = 20;
    w->SwitchView(7);
    EXPECT_TRUE(Control<QTextEdit>(w, "txtManagerReport")->toPlainText().contains("Total From Buyins:  40"));
}

TEST_F(ScreenObjectsWindowTest, EveryControlTheScreenObjectsNameIsOnTheWindow)
{
    QStringList missing;
    for (const ScreenObject& e : screenObjects().gtypScreenObjects) {
        if (!w->findChild<QWidget*>(e.ControlObjectName()))
            missing << e.ControlObjectName();
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
}
