/*
 * Connects the main window's menu entries, command-row buttons, toolbar buttons, clickable display
 * labels and grids to their handlers, and holds the handlers that are neither the clock panel's
 * nor the entry commands'. All wiring happens once, in the constructor, which finds menus and
 * actions by name through the window's menus. Clock entries go straight to the clock panel. The
 * buy-in, add-on and eliminate buttons reach the entry commands through the players grid part.
 * Handlers that change the open tournament store the change before redrawing. The window's
 * mbSettingGridSelection flag is shared with the grid handlers, so moves the code makes to the
 * current cell are told apart from the operator's.
 */
#include "gui/floor/FloorCommands.h"

#include "core/display/PlayersGrid.h"
#include "core/display/ScreenObjects.h"
#include "core/floor/EntryOptions.h"
#include "core/floor/FindInGrid.h"
#include "core/floor/FloorEntries.h"
#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/platform/Twips.h"
#include "core/store/Nz.h"
#include "core/store/OpenFileOrLink.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/PlainNumberText.h"
#include "core/store/ProgramSettings.h"
#include "core/store/ScreenCatalogue.h"
#include "core/store/SettingsFile.h"
#include "core/store/TournamentChange.h"
#include "gui/controls/ClickableLabel.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/ctlButton.h"
#include "gui/display/DisplayLayout.h"
#include "gui/display/PlayersGridPart.h"
#include "gui/display/ScreenController.h"
#include "gui/display/frmAppearance.h"
#include "gui/display/frmDisplay.h"
#include "gui/display/frmFontsAndColors.h"
#include "gui/display/frmSounds.h"
#include "gui/floor/ClockPanel.h"
#include "gui/floor/EntryCommands.h"
#include "gui/floor/MainMenus.h"
#include "gui/floor/MainToolbar.h"
#include "gui/floor/SeatingCommands.h"
#include "gui/floor/frmMain.h"
#include "gui/shared/Exports.h"
#include "gui/shared/frmInstructions.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// A menu popped from the More button opens this much above it.
constexpr int MoreMenuRiseTwips = 300;

} // namespace

// Parented to the window, which therefore deletes it. The window's menus, frames, toolbar, clock,
// display and grids must already exist, because every wiring call below reads them now.
FloorCommands::FloorCommands(frmMain& window)
    : QObject(&window)
    , w(window)
{
    setObjectName(QStringLiteral("FloorCommands"));
    wireButtons();
    wireShortCuts();
    wireGrids();

    // Both the add-or-remove entry and the add entry run the same handler.
    onTriggered("mnAddRemovePlayers", &FloorCommands::mnAddRemovePlayers_Click);
    onTriggered("mnAddPlayers", &FloorCommands::mnAddRemovePlayers_Click);
    onTriggered("mnAssignChipCount", &FloorCommands::mnAssignChipCount_Click);
    onTriggered("mnExportSignInTourney", &FloorCommands::mnExportSignInTourney_Click);
    onTriggered("mnExportSignInLeague", &FloorCommands::mnExportSignInLeague_Click);
    onTriggered("mnExportPlayerFinish", &FloorCommands::mnExportPlayerFinish_Click);
    onTriggered("mnExportPlayerAddress", &FloorCommands::mnExportPlayerAddress_Click);
    onTriggered("mnExportZorvaneReport", &FloorCommands::mnExportZorvaneReport_Click);
    onTriggered("mnExportSeatChart", &FloorCommands::mnExportSeatChart_Click);
    onTriggered("mnHPYCSV", &FloorCommands::mnHPYCSV_Click);
    connect(action("mnGotoPlayerScreen"), &QAction::triggered, &w, [this] { w.SwitchView(PlayersScreen); });
    connect(action("mnShowToolBar"), &QAction::triggered, w.picToolbar, &MainToolbar::mnShowToolBar_Click);
    connect(action("mnCalc"), &QAction::triggered, this, [] { OpenFileOrLink(QStringLiteral("calc.exe")); });
    // Opens settings page 3, the same page the blinds and level labels open in wireShortCuts.
    connect(action("mnAdjustClockSettings"), &QAction::triggered, &w, [this] { w.ShowSettings(3); });
    // Page 0 is also what the Tournament Setup button and the toolbar's setup button open.
    connect(w.menus->SettingsKey, &QAction::triggered, &w, [this] { w.ShowSettings(0); });

    ClockPanel* clock = w.clock;
    connect(action("mnClockStart"), &QAction::triggered, clock, &ClockPanel::mnClockStart_Click);
    connect(action("mnClockPause"), &QAction::triggered, clock, &ClockPanel::mnClockPause_Click);
    connect(action("mnSkipLevel"), &QAction::triggered, clock, &ClockPanel::mnSkipLevel_Click);
    connect(action("mnClockReset"), &QAction::triggered, clock, &ClockPanel::mnClockReset_Click);
    connect(action("mnAddMinute"), &QAction::triggered, clock, &ClockPanel::mnAddMinute_Click);
    connect(action("mnHandTimer"), &QAction::triggered, clock, &ClockPanel::mnHandTimer_Click);
    onTriggered("mnDisplayOptions", &FloorCommands::mnDisplayOptions_Click);
    onTriggered("mnAppearance", &FloorCommands::mnAppearance_Click);
    onTriggered("mnFonts", &FloorCommands::mnFonts_Click);
    onTriggered("mnSounds", &FloorCommands::mnSounds_Click);
}

// Turns the Latin-1 literal into a QString for the menus' lookup by name; menu below does the same
// for whole menus.
QAction* FloorCommands::action(const char* name) const { return w.menus->action(QString::fromLatin1(name)); }

QMenu* FloorCommands::menu(const char* name) const { return w.menus->menu(QString::fromLatin1(name)); }

// The handler takes no arguments, so QAction::triggered's checked flag is dropped.
void FloorCommands::onTriggered(const char* name, void (FloorCommands::*handler)())
{
    connect(action(name), &QAction::triggered, this, handler);
}

// rise is in pixels, measured upward from the control's top-left corner, so callers convert twips
// first, as the More button does.
void FloorCommands::PopUpAt(QMenu* m, QWidget* control, int rise) { m->popup(control->mapToGlobal(QPoint(0, -rise))); }

// Used where a grid cell or label was clicked, so the menu opens where the click was rather than
// at a control's corner.
void FloorCommands::PopUpAtMouse(QMenu* m) { m->popup(QCursor::pos()); }

void FloorCommands::wireButtons()
{
    FloorFrames& f = w.frames;
    // name is a string literal, so the captured pointer stays valid; the menu is looked up afresh
    // on every click.
    auto pops = [this](ctlButton* b, const char* name) {
        connect(b, &ctlButton::Click, this, [this, b, name] { PopUpAt(menu(name), b); });
    };
    pops(f.btnClock, "mnClockPopup");
    pops(f.btnAdd, "mnPlayersPopup");
    pops(f.btnTables, "mnTablePopup");
    pops(f.btnExport, "mnExportPopup");
    pops(f.btnView, "mnPopup");
    connect(f.btnSettings, &ctlButton::Click, &w, [this] { w.ShowSettings(0); });
    connect(f.btnHelp, &ctlButton::Click, this, [] { ShowInstructions(frmInstructions::Page::Zorvane, true); });
    connect(f.btnClose, &ctlButton::Click, &w, [this] { w.btnClose_Click(); });
    // The 300-twip rise is converted to pixels at each click.
    connect(f.cmdMore, &QPushButton::clicked, this,
            [this] { PopUpAt(menu("mnMorePopup"), w.frames.cmdMore, TwipsToPixels(MoreMenuRiseTwips)); });
    connect(f.cmdFind, &QPushButton::clicked, this, &FloorCommands::cmdFind_Click);
    // The off-screen Escape button makes Esc hide the selected player's action buttons.
    connect(f.cmdHideBuyin, &QPushButton::clicked, &w, &frmMain::HideSelected);
    f.cmdHideBuyin->setShortcut(QKeySequence(Qt::Key_Escape));
    // Hide and OK only close their panels; nothing is stored.
    connect(f.cmdHideAlert, &QPushButton::clicked, f.frameAlert, &QWidget::hide);
    connect(f.cmdOK, &QPushButton::clicked, f.frameReminder, &QWidget::hide);
    connect(f.cmdManageTables, &QPushButton::clicked, this, &FloorCommands::cmdManageTables_Click);
    connect(f.cmdHideTutorial, &QPushButton::clicked, this, &FloorCommands::cmdHideTutorial_Click);
    // Each acts on the selected player, then hands the keys back to the
    // grid at his row.
    const struct {
        QPushButton* button;
        void (EntryCommands::*command)(bool);
    } acting[] = {
        {f.cmdBuyin, &EntryCommands::BuyinOrRebuy},
        {f.cmdAddon, &EntryCommands::AddonPlayer},
        {f.cmdEliminate, &EntryCommands::EliminatePlayer},
    };
    // command is captured by value because a refers into this local array, which ends when the
    // function returns.
    for (const auto& a : acting)
        connect(a.button, &QPushButton::clicked, this, [this, command = a.command] {
            // Restarts the display timer before the command runs, as the players grid's scroll
            // handler does on the operator's input.
            w.ResetDisplayTimer();
            // The entry commands go in by a pointer of their own: reached
            // through the window from the inner lambda, GCC's vptr check
            // takes the access for one on the grid part and stops the
            // sanitizers' run.
            EntryCommands* entries = w.entries;
            // false: the player is taken from the players grid's selection, not from the seat
            // chart.
            w.players->ActOnSelected([entries, command] { (entries->*command)(false); });
        });

    MainToolbar* t = w.picToolbar;
    // A toolbar button triggers the menu action itself, so button and entry always run the same
    // handler.
    auto runs = [this](QToolButton* b, const char* name) {
        connect(b, &QToolButton::clicked, action(name), &QAction::trigger);
    };
    runs(t->cmdStartClock, "mnClockStart");
    runs(t->cmdPauseClock, "mnClockPause");
    runs(t->cmdAddRemovePlayers, "mnAddPlayers");
    runs(t->cmdToggleScreen, "mnToggleScreen");
    runs(t->cmdViewPlayerScreen, "mnViewPlayers");
    runs(t->cmdHandTimer, "mnHandTimer");
    connect(t->cmdTournamentSetup, &QToolButton::clicked, &w, [this] { w.ShowSettings(0); });
}

void FloorCommands::wireShortCuts()
{
    // Clicking a value on the display opens the settings page that edits it: blinds and level open
    // page 3, chip values page 2, the payout caption, places and payouts page 4. The timer labels
    // instead pop the clock menu at the mouse.
    DisplayPanels& d = w.display;
    auto opens = [this](ClickableLabel* l, int page) {
        connect(l, &ClickableLabel::clicked, &w, [this, page] { w.ShowSettings(page); });
    };
    for (ClickableLabel* l : {d.lblBlinds, d.lblBlindsCap, d.lblLevel})
        opens(l, 3);
    opens(d.lblChipValuesCap, 2);
    for (ClickableLabel* l : d.lblChipAmount)
        opens(l, 2);
    opens(d.lblPayoutCap, 4);
    // lblPlace and lblPayout are walked with one index, so lblPayout needs at least as many labels
    // as lblPlace.
    for (std::size_t i = 0; i < d.lblPlace.size(); ++i) {
        opens(d.lblPlace[i], 4);
        opens(d.lblPayout[i], 4);
    }
    for (ClickableLabel* l : {d.lblTimer, d.lblTimerCap})
        connect(l, &ClickableLabel::clicked, this, [this] { PopUpAtMouse(menu("mnClockPopup")); });
}

void FloorCommands::wireGrids()
{
    DisplayPanels& d = w.display;
    connect(d.grid, &FlexGrid::SelChange, this, &FloorCommands::grid_SelChange);
    connect(d.grid, &FlexGrid::Click, &w, [this] { w.ShowButtons(false); });
    // When PressDefaultButton returns false, Enter runs ShowButtons(false), as a click on the grid
    // does.
    connect(d.grid, &FlexGrid::KeyPress, &w, [this](int& KeyAscii) {
        // Enter presses the default action button while the buttons show.
        if (KeyAscii == 13 && !w.players->PressDefaultButton())
            w.ShowButtons(false);
    });
    // Scrolling moves rows out from under the selected player's buttons, so they are hidden.
    connect(d.grid, &FlexGrid::Scroll, &w, [this] {
        w.ResetDisplayTimer();
        w.HideSelected();
    });
    connect(d.gridTables, &FlexGrid::Click, this, &FloorCommands::gridTables_Click);
    connect(d.gridChipCount, &FlexGrid::Click, this, &FloorCommands::gridChipCount_Click);
    // gridKills resets the timer only when scrolled; unlike the other four grids it gets no
    // SelChange connection.
    for (FlexGrid* g : {d.gridPayouts, d.gridAwards, d.gridKills, d.gridChipCount, d.gridTables})
        connect(g, &FlexGrid::Scroll, &w, &frmMain::ResetDisplayTimer);
    for (FlexGrid* g : {d.gridPayouts, d.gridAwards, d.gridChipCount, d.gridTables})
        connect(g, &FlexGrid::SelChange, &w, &frmMain::ResetDisplayTimer);
}

void FloorCommands::grid_SelChange()
{
    // Only the operator's own move keeps the screen up and holds the
    // auto-scroll; the display moving the current cell while it fills the
    // grid starts nothing.
    if (!w.mbSettingGridSelection)
        w.ResetDisplayTimer();
    // The gap column hides the buttons even during a move made by the code. Any other column shows
    // them only for the operator's own move.
    if (w.display.grid->Col() == PlayersGapColumn)
        w.HideSelected();
    else if (!w.mbSettingGridSelection)
        w.ShowButtons(true);
}

void FloorCommands::cmdFind_Click()
{
    // A cancelled dialog or empty text does nothing.
    const std::optional<QString> text = w.askSearchText();
    if (!text || text->isEmpty())
        return;
    FlexGrid* g = w.display.grid;
    const std::optional<GridCell> found = FindInGrid(*g, *text);
    if (!found) {
        prompter().message(QStringLiteral("No match found"));
        return;
    }
    w.HideSelected();
    {
        // While moving, the rollback holds mbSettingGridSelection true, so the SelChange signals
        // raised by the three moves neither reset the timer nor show buttons. The previous value
        // is restored when the block ends.
        QScopedValueRollback<bool> moving(w.mbSettingGridSelection, true);
        g->setTopRow(found->Row);
        g->setRow(found->Row);
        g->setCol(found->Col);
    }
    // With the flag back to its old value, this one call counts the found cell as the operator's
    // move: the timer restarts and the buttons show, unless the match lies in the gap column.
    grid_SelChange();
}

void FloorCommands::mnAssignChipCount_Click()
{
    OpenTournament& t = openTournament();
    const Integer index = w.ChipCountPlayer();
    // ChipCountPlayer gives below 1 when no chip-count row holds a player.
    if (index < 1) {
        prompter().message(QStringLiteral("No player selected."));
        return;
    }
    // The dialog starts from the player's current count, written as plain number text.
    const std::optional<QString> count = w.askChipCount(PlainNumberText(t.gtypPlayers[index].ChipCount));
    if (!count)
        return;
    // A count that cannot be stored is not kept in memory either.
    const Single counted = NzSingle(*count);
    // When ReportFailures returns false, the screens are not refreshed and the count in memory
    // stays as it was.
    if (!ReportFailures([&] {
            ChangeTournament(gobjDatabase(), t,
                             [&](OpenTournament& c, TournamentRows&) { c.gtypPlayers[index].ChipCount = counted; });
        }))
        return;
    w.RefreshScreens(false);
}

void FloorCommands::mnAddRemovePlayers_Click()
{
    // Deleting a player or changing his details is stored at once, so the
    // screens follow whatever closes the window. Players taken out so that
    // one is left make him the winner: the clock stops there, as at the
    // last elimination.
    const bool decided = WinnerDecided(openTournament());
    // The players screen is shown only when the window returns true and screen rotation is set to
    // 1.
    if (w.showPlayers() && programSettings().gintRotateScreens == 1)
        w.SwitchView(PlayersScreen);
    if (!decided && WinnerDecided(openTournament()))
        w.clock->mnClockPause_Click();
    // Payouts are recalculated whatever the window returned, because its changes were stored as
    // they were made.
    CalculatePayouts(openTournament());
    w.RefreshScreens(true);
}

void FloorCommands::gridTables_Click()
{
    FlexGrid* g = w.display.gridTables;
    // A click makes the clicked cell the current one; only a seat's name
    // answers.
    const long row = g->Row();
    const long col = g->Col();
    // Nothing pops up for a cell outside any table (Table below 1), a row out of range, or an
    // empty cell.
    if (w.CurrentSeatChartCell().Table < 1 || row < 0 || row >= g->Rows() || g->TextMatrix(row, col).isEmpty())
        return;
    w.screens->tmrDisplay->stop();
    // The entries are enabled and captioned for the clicked seat's player before the menu shows.
    SetSeatMenuEntries();
    PopUpAtMouse(menu("mnMovePlayerPopup"));
    w.ResetDisplayTimer();
}

void FloorCommands::SetSeatMenuEntries()
{
    const OpenTournament& t = openTournament();
    const Integer index = w.SeatChartPlayer();
    EntryOffer offer;
    // With no player (index 0 or below), a default-constructed EntryOffer decides the entries.
    if (index > 0)
        offer = EntryOptions(t, t.gtypPlayers[index]);
    action("mnEliminate")->setEnabled(offer.Eliminate);
    QAction* buyin = action("mnBuyin");
    // Enabled for either a buy-in or a rebuy, matching EntryCommands::BuyinOrRebuy; the caption
    // comes from the same offer.
    buyin->setEnabled(offer.Buyin || offer.Rebuy);
    buyin->setText(BuyinCaption(offer));
    action("mnAddon")->setEnabled(offer.Addon);
}

void FloorCommands::gridChipCount_Click()
{
    // The menu pops only when the clicked row holds a player.
    if (w.ChipCountPlayer() > 0)
        PopUpAtMouse(menu("mnChipCountPopup"));
}

void FloorCommands::cmdManageTables_Click()
{
    QMenu* tables = menu("mnTablePopup");
    // Both connections are single-shot, so they fire only at this popup's next hide and do not
    // pile up over repeated clicks on the same menu. They are made in this order, so the alert is
    // hidden before the seating check runs.
    connect(tables, &QMenu::aboutToHide, w.frames.frameAlert, &QWidget::hide, Qt::SingleShotConnection);
    // Once the chosen command has run, the alert comes back, silently, if the
    // tables still need it.
    connect(tables, &QMenu::aboutToHide, w.seating, &SeatingCommands::CheckAgainAfterCommand, Qt::SingleShotConnection);
    PopUpAt(tables, w.frames.cmdManageTables);
}

void FloorCommands::cmdHideTutorial_Click()
{
    w.frames.frameTutorial->hide();
    // Only with the box ticked is the tutorial turned off, both in memory and in the settings
    // file's Display section, so it stays off on later runs.
    if (w.frames.chkNoMore->isChecked()) {
        programSettings().gintTutorial = 0;
        WriteIniValue(QStringLiteral("Display"), QStringLiteral("Tutorial"), 0);
    }
}

void FloorCommands::mnDisplayOptions_Click()
{
    frmDisplay dialog(&w);
    // Called with the new interval in milliseconds. It sets the display timer, then lays out and
    // redraws the players grid.
    dialog.applied = [this](int intervalMs) {
        w.screens->tmrDisplay->setInterval(intervalMs);
        w.SetScreen(true);
        w.players->SetGridCols();
        w.layout->AdjustGridDisplays();
        w.DisplayGrid();
    };
    dialog.exec();
}

void FloorCommands::ShowAppearance()
{
    frmAppearance dialog(&w);
    // The dialog reaches the window only through these two callbacks: the default players-grid
    // font size for a layout, and a full relayout.
    dialog.playersGridDefaultSize
        = [this](Long layout) { return w.layout->sizes.Fonts.PlayerGridDefaultFontSize(layout); };
    dialog.relayout = [this] {
        w.players->SetGridCols();
        w.layout->AdjustGridDisplays();
        w.DisplayGrid();
        w.layout->SetColors();
        w.SetScreen(true);
        w.layout->SetScreenSize();
        w.players->SetAutoScroll();
    };
    dialog.exec();
}

void FloorCommands::mnAppearance_Click()
{
    ShowAppearance();
    // The full refresh runs after the dialog closes, whatever was chosen in it.
    w.RefreshScreens(true);
}

frmFontsAndColors* FloorCommands::NewFontsEditor()
{
    FontsEditorWindow window;
    window.Window = &w;
    window.RotationTicked = [this] { return action("mnRotate")->isChecked(); };
    window.SwitchView = [this](Long screen) { w.SwitchView(screen); };
    // Reloads the screen objects from the database with the layout's font sizes, then redraws the
    // screen.
    window.LoadScreenObjects = [this] {
        screenObjects().LoadScreenObjects(gobjDatabase(), w.layout->sizes.Fonts, prompter());
        w.SetScreen(true);
    };
    window.ResetDisplayTimer = [this] { w.ResetDisplayTimer(); };
    // The caller owns the returned dialog even though it is parented to the window; mnFonts_Click
    // holds it in a unique_ptr, which deletes it after exec.
    return new frmFontsAndColors(std::move(window), &w);
}

void FloorCommands::mnFonts_Click()
{
    const std::unique_ptr<frmFontsAndColors> dialog(NewFontsEditor());
    dialog->exec();
    w.RefreshScreens(true);
}

void FloorCommands::mnSounds_Click()
{
    frmSounds dialog(&w);
    dialog.exec();
}

void FloorCommands::mnExportSignInTourney_Click()
{
    const OpenTournament& t = openTournament();
    ExportSignInSheet(t.glngCurrentLeagueID, t.glngCurrentTournamentID, t.gstrCurrentLeagueName, t.gstrTournamentName);
}

void FloorCommands::mnExportSignInLeague_Click()
{
    const OpenTournament& t = openTournament();
    // Passes 0 as the tournament ID, where the tourney export above passes the current one.
    ExportSignInSheet(t.glngCurrentLeagueID, 0, t.gstrCurrentLeagueName, t.gstrTournamentName);
}

void FloorCommands::mnExportPlayerFinish_Click()
{
    // Same grid and file name as mnHPYCSV_Click; that handler differs only by passing "HPT"
    // instead of an empty string.
    ExportGridToCsv(*w.display.grid, openTournament().gstrTournamentName + QStringLiteral(".csv"), QString(),
                    [this] { return w.players->UseExportLayout(); });
}

void FloorCommands::mnExportPlayerAddress_Click()
{
    const OpenTournament& t = openTournament();
    ExportPlayerList(t.glngCurrentLeagueID, t.glngCurrentTournamentID, t.gstrCurrentLeagueName, t.gstrTournamentName);
}

void FloorCommands::mnExportZorvaneReport_Click()
{
    // Exports the manager report text exactly as the text box holds it.
    ExportTextFile(w.display.txtManagerReport->toPlainText(),
                   openTournament().gstrTournamentName + QStringLiteral(" Manager Report.txt"));
}

void FloorCommands::mnExportSeatChart_Click()
{
    // The seat chart export passes no layout callback, unlike the two player-grid exports.
    ExportGridToCsv(*w.display.gridTables, openTournament().gstrTournamentName + QStringLiteral(" Seat Chart.csv"),
                    QString());
}

void FloorCommands::mnHPYCSV_Click()
{
    ExportGridToCsv(*w.display.grid, openTournament().gstrTournamentName + QStringLiteral(".csv"),
                    QStringLiteral("HPT"), [this] { return w.players->UseExportLayout(); });
}
