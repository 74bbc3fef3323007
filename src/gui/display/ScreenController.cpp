/*
 * Shows the tournament window's current screen: every screen panel is hidden, the clock labels
 * shown, the screen's stored looks applied, the layout redone where needed, and then the screen's
 * own panel is shown. The View menu entries, the toggle entry and F12 go through SwitchView, which
 * writes glngCurrentScreen and then calls SetScreen; the rotation timer instead picks the next
 * screen from the rotation matrix and the tournament's phase. The layout steps are std::function
 * members that the window's layout parts fill in. mRedrawing and mblnScrolling keep
 * ResetDisplayTimer from restarting the rotation while the window redraws or scrolls, and the
 * relayout flags force a full layout on the next screen shown.
 */
#include "gui/display/ScreenController.h"

#include "gui/controls/RichTextBox.h"

#include "core/display/Rotation.h"
#include "core/display/ScreenObjects.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"
#include "core/store/ScreenCatalogue.h"
#include "core/store/SettingsKeys.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/FocusKeeper.h"
#include "gui/controls/ctlButton.h"
#include "gui/display/DisplayPanels.h"
#include "gui/display/ScreenObjectStyler.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QTimer>

ScreenController::ScreenController(DisplayPanels& panels, MenuAction menuAction, ctlButton* btnView, QObject* parent)
    : QObject(parent)
    , tmrDisplay(new QTimer(this))
    , mPanels(panels)
    , mMenuAction(std::move(menuAction))
    , mBtnView(btnView)
{
    setObjectName(QStringLiteral("ScreenController"));
    tmrDisplay->setObjectName(QStringLiteral("tmrDisplay"));
    // A default only; Load sets the interval from the settings.
    tmrDisplay->setInterval(30000);
    connect(tmrDisplay, &QTimer::timeout, this, &ScreenController::tmrDisplay_Timer);
    for (const ScreenEntry& s : ScreenCatalogue()) {
        const Long id = s.Id;
        connect(mMenuAction(QString::fromUtf8(s.Entry)), &QAction::triggered, this, [this, id] { SwitchView(id); });
    }
    // A second menu entry also switches to the tables screen.
    connect(mMenuAction(QStringLiteral("mnViewTables2")), &QAction::triggered, this,
            [this] { SwitchView(TablesScreen); });
    connect(mMenuAction(QStringLiteral("mnRotate")), &QAction::triggered, this, &ScreenController::mnRotate_Click);
    connect(mMenuAction(QStringLiteral("mnToggleScreen")), &QAction::triggered, this,
            &ScreenController::mnToggleScreen_Click);
}

void ScreenController::Load()
{
    const ProgramSettings& s = programSettings();
    mMenuAction(QStringLiteral("mnRotate"))->setChecked(s.gintRotateScreens == 1);
    tmrDisplay->setInterval(RotationIntervalMs(s.gintSecondsForRotation));
    // The rotation starts again from ResetDisplayTimer or the Rotate entry, and from either only
    // while rotation is on.
    tmrDisplay->stop();
}

void ScreenController::SetScreen(bool bReset)
{
    const Long screen = openTournament().glngCurrentScreen;
    showScreen(screen, bReset);
    // This is worked out before mShownScreen changes. Going from screen 3 to the players screen
    // gives true; showing the players screen again gives false, so the keys are not taken twice.
    const bool playersCome = screen == PlayersScreen && mShownScreen != PlayersScreen;
    mShownScreen = screen;
    if (playersCome)
        playersScreenShown();
}

void ScreenController::showScreen(Long screen, bool bReset)
{
    // A grid that moves its cell during the redraw calls ResetDisplayTimer, which then does
    // nothing.
    const QScopedValueRollback<bool> redrawing(mRedrawing, true);
    // The screen's parts are hidden and shown again: the director's keys
    // stay where they were (the players grid's row, a seat), whatever the
    // refresh, the clock's level change or the rotation redraws.
    const FocusKeeper focus(mPanels.frameAll->window());
    for (QWidget* w : mPanels.screenPanels())
        w->hide();
    for (QWidget* w : mPanels.clockLabels())
        w->show();
    setScreenObjects(screen);

    // Summary Style 3 and Summaries 2 and 5 lay out their own way and set the flags below.
    // Whatever screen shows next gets the full layout back, and the Summary 5 placing is cleared
    // with it.
    if (bReset || mblnRelayoutAfterBasic || mblnRelayoutAfterSummary) {
        mblnSummary5Placed = false;
        fullLayout();
        mblnRelayoutAfterBasic = false;
        mblnRelayoutAfterSummary = false;
    }

    // Summary Style 3 counts here as a screen without the players grid.
    if (screen != PlayersScreen)
        leavePlayersScreen();
    // Summary Style 3 is the one screen other than the players screen that leaves the players grid
    // unhidden at this point.
    if (screen == Summary3Screen) {
        basicLayout();
        mblnRelayoutAfterBasic = true;
    } else if (screen != PlayersScreen) {
        mPanels.grid->hide();
        layoutScreen(screen);
        if (screen == Summary2Screen || screen == Summary5Screen)
            mblnRelayoutAfterSummary = true;
        if (screen == RulesScreen || screen == CustomMessageScreen)
            loadRichText(screen);
        if (screen == ManagerReportScreen)
            loadManagerReport();
    }

    placeRotatingScreens();

    // When a screen's panel name matches no panel, no panel is shown.
    const QString panelName = QString::fromUtf8(ScreenById(screen).Panel);
    if (QWidget* p = mPanels.panel(panelName))
        p->show();
    SetViewMenu();
}

void ScreenController::loadRichText(Long screen)
{
    const OpenTournament& t = openTournament();
    // Any screen other than Rules reads the custom message.
    QTextEdit* box = screen == RulesScreen ? mPanels.rtbRules : mPanels.rtbCustomMessage;
    const QString& text = screen == RulesScreen ? t.gstrRules : t.gstrCustomMessage;
    LoadStoredRichText(box, text);
    // New text takes the colour of its screen object, once the table is built.
    const ScreenObjectTable& objects = screenObjects();
    const Integer entry = screen == RulesScreen ? objects.gintRulesObject : objects.gintCustomMessageObject;
    // Until the object table is built, or when it lacks the entry, the loaded text keeps its own
    // colours. When the colour cannot be read, white is used.
    if (objects.gintScreenObjectCount() > 0 && objects.gtypScreenObjects.contains(entry))
        RecolorWholeText(box, OleColorFromVariant(objects.gtypScreenObjects[entry].FontColor, 0xFFFFFF));
}

void ScreenController::SwitchView(Long index)
{
    // A screen picked by hand keeps the rotation waiting for a whole interval.
    ResetDisplayTimer();
    // This is read before SetScreen updates mShownScreen. When another screen showed, SetScreen
    // calls playersScreenShown itself; when the players screen already showed, only the call below
    // does.
    const bool playersShowing = mShownScreen == PlayersScreen;
    openTournament().glngCurrentScreen = index;
    SetViewMenu();
    SetScreen(true);
    // Asked for by the director (Ctrl+P, the View menu), the players take
    // his keys even when they showed already and the keys were elsewhere.
    if (index == PlayersScreen && playersShowing)
        playersScreenShown();
}

void ScreenController::SetViewMenu()
{
    const Long screen = openTournament().glngCurrentScreen;
    for (const ScreenEntry& s : ScreenCatalogue())
        mMenuAction(QString::fromUtf8(s.Entry))->setChecked(s.Id == screen);
    mBtnView->setCaption(ViewButtonCaption(screen));
}

void ScreenController::ResetDisplayTimer()
{
    // Neither the flag nor the timer is touched then.
    if (mblnScrolling || mRedrawing)
        return;
    // The scroll timer's tick in PlayersGridPart reads this flag and clears it.
    mblnDisplayTimerReset = true;
    tmrDisplay->stop();
    // With rotation off the timer stays stopped.
    if (programSettings().gintRotateScreens == 1)
        tmrDisplay->start();
}

void ScreenController::tmrDisplay_Timer()
{
    OpenTournament& t = openTournament();
    const int phase = RotationPhase(t.gblnOnBreak, t.gintBlindsLevel, playersStillIn(), clockHasMoved());
    t.glngCurrentScreen = NextRotationScreen(programSettings().gintRotationMatrix, phase, t.glngCurrentScreen);
    // No full layout is forced, unless a relayout flag is set.
    SetScreen(false);
}

void ScreenController::mnRotate_Click()
{
    ProgramSettings& s = programSettings();
    // Any value other than 1 turns the rotation on.
    s.gintRotateScreens = s.gintRotateScreens == 1 ? 0 : 1;
    mMenuAction(QStringLiteral("mnRotate"))->setChecked(s.gintRotateScreens == 1);
    WriteIniValue(QString::fromLatin1(DisplaySection), QStringLiteral("RotateScreens"), s.gintRotateScreens);
    if (s.gintRotateScreens == 1)
        tmrDisplay->start();
    else
        tmrDisplay->stop();
}

// Going through SwitchView resets the rotation, updates the menu and hands the keys to the players
// screen.
void ScreenController::mnToggleScreen_Click() { SwitchView(NextToggleScreen(openTournament().glngCurrentScreen)); }
