#include "MainWindowFixture.h"
#include "frmMainTestAccess.h"

#include "core/display/PlayersGrid.h"
#include "core/store/ScreenCatalogue.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/ctlButton.h"
#include "gui/floor/AwardDialogs.h"
#include "gui/floor/EntryCommands.h"

#include "FieldBuilder.h"
#include "LevelTestData.h"
#include "ManualClock.h"
#include "RecordingSoundPlayer.h"
#include "WindowTestHelpers.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Where the pointer rests after the row was clicked before the director
// clicks the button, and whether past the time the buttons hide after (a
// tick of their hide timer).
struct Approach {
    bool restsOnRow; // else it goes to the button at once and rests there
    bool pastTheHideTime;
};
// The player button, and the way to it.
using ClickCase = std::tuple<const char*, Approach>;

// Ten entrants, all bought in, rebuys and add-ons open, on the window as the
// room sees it all evening: the clock running, the screens rotating and the
// long grids scrolling by themselves, every timer the window's own.
class RunningClockTest : public TournamentWindowFixture {
protected:
    void SetUp() override
    {
        TournamentWindowFixture::SetUp();
        OpenTournament& t = openTournament();
        t.gdblBuyin = 20;
        t.gdblRebuyAmount = 20;
        t.gdblAddonAmount = 10;
        t.gintAllowRebuys = 1;
        t.gintAllowAddons = 1;
        for (const char* name : {"Dora", "Emil", "Fay", "Gus", "Hal", "Ivy", "Jon"}) {
            PlayerRecord& p = t.gtypPlayers.append();
            p.PlayerName = QString::fromLatin1(name);
            p.PlayerID = addPlayer(p.PlayerName, {league});
        }
        for (long i = 1; i <= t.gintPlayerCount(); ++i) {
            t.gtypPlayers[i].TotalBuyin = 20;
            t.gtypPlayers[i].Table = Integer((i - 1) / 5 + 1);
            t.gtypPlayers[i].Seat = Integer((i - 1) % 5 + 1);
        }
        WriteEntrantRows(db, t);
        ASSERT_EQ(t.gintPlayerCount(), 10);
        programSettings().gintTrackKills = 1;
        programSettings().gintRotateScreens = 1;
        programSettings().gintAutoScroll = 1;
        w->Form_Unload();
        w->Form_Load();
        showActive();
        w->resize(1280, 1024);
        w->RefreshScreens(true);
        w->SwitchView(PlayersScreen);
        QTest::keyClick(w.data(), Qt::Key_F1);
        ASSERT_TRUE(Control<QTimer>(w, "tmrCountDown")->isActive());
        ASSERT_TRUE(Control<QTimer>(w, "tmrScroll")->isActive());
        ASSERT_TRUE(Control<QTimer>(w, "tmrDisplay")->isActive());
    }

    FlexGrid* grid() const { return Control<FlexGrid>(w, "grid"); }
    QPushButton* button(const char* name) const { return Control<QPushButton>(w, name); }
    QWidget* buttons() const { return Control(w, "frameButtons"); }

    // The keys are on the grid at that row, and Down, Return rebuys the
    // player one row below.
    void expectTheKeysOnTheRowActOnTheNextOne(long row) const
    {
        EXPECT_EQ(QApplication::focusWidget(), grid());
        EXPECT_EQ(grid()->Row(), row);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const Integer below = PlayerIndexAtCell(row + 1, grid()->Col(), programSettings().glngPlayerDisplay, 10);
        ASSERT_GT(below, 0);
        EXPECT_EQ(openTournament().gtypPlayers[below].TotalRebuy, 20);
    }

    // The cells painted as the selected player's.
    std::vector<std::pair<long, long>> highlighted() const
    {
        std::vector<std::pair<long, long>> cells;
        for (long r = 0; r < grid()->Rows(); ++r)
            for (long c = 0; c < grid()->Cols(); ++c)
                if (grid()->CellBackColor(r, c) == 0x800000u) // dark blue
                    cells.emplace_back(r, c);
        return cells;
    }

    // The timer that hides the player buttons, its interval cut from the
    // director's 3 s (ActionButtonsTest holds that) to a fraction, so that a
    // rest past the hide time costs the test no seconds.
    QTimer* hideTimerOf(int ms) const
    {
        auto* timer = Control<QTimer>(w, "tmrHideButtons");
        timer->setInterval(ms);
        return timer;
    }

    // Where on the window the mouse is: it reaches whatever shows there.
    QPoint onWindow(const QWidget* control, const QPoint& at) const { return control->mapTo(w.data(), at); }

    // The player's row, clicked on the name, as the director does.
    void clickPlayer(long index)
    {
        const long row = (index + 1) / 2;
        const long col = index % 2 == 1 ? 0 : PlayersRightGroup;
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, onWindow(grid(), grid()->CellRect(row, col).center()));
    }

    struct Buys {
        double rebuy, addon;
        bool operator==(const Buys&) const = default;
    };
    std::vector<Buys> buys() const
    {
        std::vector<Buys> all;
        const OpenTournament& t = openTournament();
        for (long i = 1; i <= t.gintPlayerCount(); ++i)
            all.push_back({t.gtypPlayers[i].TotalRebuy, t.gtypPlayers[i].TotalAddon});
        return all;
    }
};

class RunningClockButtonsTest : public RunningClockTest, public ::testing::WithParamInterface<ClickCase> { };

// One entry made by keys alone from the players grid: the keys after Down
// that reach the button and press it.
struct KeyEntry {
    const char* name;
    std::vector<Qt::Key> keys;
    double rebuy, addon; // what it adds to the player's buys
    bool eliminates;
};
void PrintTo(const KeyEntry& e, std::ostream* os) { *os << e.name; }

// The director's keys go where the focus is, as on the real window.
class KeyboardEntriesTest : public RunningClockTest, public ::testing::WithParamInterface<KeyEntry> {
protected:
    void press(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w.data(), key);
    }
    // Whatever else the keys open, a menu or a dialog (the clock menu, the
    // help), is named and closed, so that the test goes on.
    void closeStrays()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            strays << popup->objectName();
            popup->close();
        }
        if (QWidget* modal = QApplication::activeModalWidget(); modal && !qobject_cast<frmAwardPlayer*>(modal)) {
            strays << modal->objectName();
            modal->close();
        }
    }
    QStringList strays;
};

// The same window on a clock the test moves: the level ends on the window's
// own countdown tick, with no wait for its minutes.
class LevelEndTest : public RunningClockTest {
protected:
    // The time the clock shows left in the level, once the countdown's tick
    // has brought it up to the test's clock.
    qint64 msLeftShown() const
    {
        TimeOut(Control<QTimer>(w, "tmrCountDown"));
        qint64 seconds = 0;
        for (const QString& part : Control<QLabel>(w, "lblTimer")->text().split(u':'))
            seconds = seconds * 60 + part.toLongLong();
        return seconds * 1000;
    }

    ManualClock time;
    RecordingSoundPlayer sounds;
};

class KeysComeHomeTest;

// A way the director comes to the players screen; the next keys are Down,
// Return.
struct WayIn {
    std::string name;
    std::function<void(KeysComeHomeTest&)> steps;
};
void PrintTo(const WayIn& way, std::ostream* os) { *os << way.name; }

// The evening at its quickest: the screens turn every second (quicker while
// the test waits for them to turn), rebuys are open all evening and add-ons
// until level 2, the level ends when the test moves the clock, and every key
// goes where the window sends it.
class KeysComeHomeTest : public LevelEndTest, public ::testing::WithParamInterface<WayIn> {
public:
    // What the ways in reach of the window.
    using RunningClockTest::button;
    using RunningClockTest::buttons;
    using RunningClockTest::grid;
    using TournamentWindowFixture::menu;
    using TournamentWindowFixture::openWindow;
    using TournamentWindowFixture::screen;
    using TournamentWindowFixture::seatCell;
    using TournamentWindowFixture::seatChart;
    using TournamentWindowFixture::showActive;
    using TournamentWindowFixture::w;

    void SetUp() override
    {
        LevelEndTest::SetUp();
        OpenTournament& t = openTournament();
        SetTestLevels(t, {20, 20, 20});
        OpenEntryPeriods(t, 0, 0, 2);
        t.gintPlayersPerTable = 5;
        programSettings().gintSecondsForRotation = 1;
        Control<QTimer>(w, "tmrDisplay")->setInterval(1000);
        w->ResetTimer();
        w->RefreshScreens(true);
        press(Qt::Key_F1);
        time.advance(2000); // the countdown has moved: the tournament is on
        QObject::connect(&watch, &QTimer::timeout, [this] { closeWhatOpened(); });
        watch.start(20);
    }

    // A key as the room's PC delivers it: to an open menu, which holds the
    // keyboard, else to the window.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->windowHandle() : w->windowHandle(), key, mods);
    }
    // Keys typed without looking up: whatever they open is noted and closed.
    void typeUnseen(std::initializer_list<Qt::Key> keys)
    {
        unseen = true;
        for (Qt::Key key : keys)
            press(key);
        unseen = false;
    }
    void awayFromThePlayers()
    {
        ASSERT_TRUE(rotateUntil([this] { return screen() != PlayersScreen; }));
    }
    // The rotation turns the screens quickly until the test has what it
    // waits for, then every second again from there: the test waits no
    // longer than the turns take and still has a whole second to act.
    bool rotateUntil(const std::function<bool()>& arrived)
    {
        auto* rotation = Control<QTimer>(w, "tmrDisplay");
        const int pace = rotation->interval();
        const QMetaObject::Connection slowDown = QObject::connect(rotation, &QTimer::timeout, [&] {
            if (arrived())
                rotation->setInterval(pace);
        });
        rotation->setInterval(100);
        const bool came = QTest::qWaitFor(arrived, 10000);
        QObject::disconnect(slowDown);
        rotation->setInterval(pace); // when it came by another way than a turn
        return came;
    }
    void clickOn(QWidget* control, const QPoint& at)
    {
        ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString();
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, onWindow(control, at));
    }
    // A command-row button's menu, and an entry of it, by the mouse; a
    // dialog the entry opens is closed by Esc or by its button of that name.
    void choose(const char* button, const char* entry, const QString& closeBy = QString())
    {
        ClickButton(Control<ctlButton>(w, button));
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(shown) << button;
        closing = closeBy;
        QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(action(entry)).center());
        EXPECT_TRUE(closing.isEmpty()) << entry << " opened no dialog";
        closing.clear();
    }
    void endTheLevel()
    {
        time.advance(msLeftShown());
        ASSERT_TRUE(QTest::qWaitFor([] { return openTournament().gintBlindsLevel == 2; }, 5000));
    }

    long row = 0; // the players grid's selected row as the way in begins

protected:
    QStringList strays; // what the keys typed unseen opened

private:
    void closeWhatOpened()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!closing.isEmpty() && dialog && dialog->isVisible()) {
            const QString how = std::exchange(closing, QString());
            if (how == QLatin1String("Esc"))
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            else if (auto* b = dialog->findChild<QPushButton*>(how))
                QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
        if (!unseen)
            return;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            strays << popup->objectName();
            popup->close();
        }
        if (dialog) {
            strays << dialog->objectName();
            dialog->close();
        }
    }

    QTimer watch;
    QString closing; // how the dialog opening next is to be closed
    bool unseen = false;
};

// Every command the window runs, by its menus' entries and keys or by the
// command row.
class CommandsRun {
public:
    explicit CommandsRun(frmMain& w)
    {
        for (QAction* a : w.actions())
            spies.emplace_back(a->objectName(), std::make_unique<QSignalSpy>(a, &QAction::triggered));
        for (ctlButton* b : Control(&w, "frameCommands")->findChildren<ctlButton*>())
            spies.emplace_back(b->objectName(), std::make_unique<QSignalSpy>(b, &ctlButton::Click));
    }
    QStringList names() const
    {
        QStringList run;
        for (const auto& [name, spy] : spies)
            if (!spy->isEmpty())
                run << name;
        return run;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
};

std::vector<WayIn> WaysIn()
{
    std::vector<WayIn> ways = {
        {"RotationAwayAndBack", [](KeysComeHomeTest& t) { t.awayFromThePlayers(); }},
        {"KeysWhileAwayThenCtrlP",
         [](KeysComeHomeTest& t) {
             t.awayFromThePlayers();
             t.typeUnseen({Qt::Key_Down, Qt::Key_Return});
             t.press(Qt::Key_P, Qt::ControlModifier);
         }},
        {"KeysWhileAwayBehindAnotherWindow",
         [](KeysComeHomeTest& t) {
             QWidget other;
             other.setObjectName(QStringLiteral("other"));
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             t.awayFromThePlayers();
             t.w->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.data()));
             // Two screens turn before the players come again; a machine too
             // busy to come back within them leaves nothing to type unseen.
             if (t.screen() != PlayersScreen)
                 t.typeUnseen({Qt::Key_Down, Qt::Key_Return});
         }},
        {"ViewMenuPlayers",
         [](KeysComeHomeTest& t) {
             t.awayFromThePlayers();
             t.choose("btnView", "mnViewPlayers");
         }},
        {"ClockMenuOpenedAndClosed",
         [](KeysComeHomeTest& t) {
             ClickButton(Control<ctlButton>(t.w, "btnClock"));
             ASSERT_TRUE(t.menu("mnClockPopup")->isVisible());
             t.press(Qt::Key_Escape);
         }},
        {"SeatChartMenu",
         [](KeysComeHomeTest& t) {
             t.press(Qt::Key_T, Qt::ControlModifier);
             FlexGrid* chart = t.seatChart();
             const auto [row, col] = t.seatCell(1, 1);
             t.clickOn(chart, chart->CellRect(row, col).center());
             ASSERT_TRUE(t.menu("mnMovePlayerPopup")->isVisible());
             t.press(Qt::Key_Escape);
         }},
        {"MoreMenu",
         [](KeysComeHomeTest& t) {
             t.press(Qt::Key_Return);
             QPushButton* more = t.button("cmdMore");
             t.clickOn(more, more->rect().center());
             ASSERT_TRUE(t.menu("mnMorePopup")->isVisible());
             t.press(Qt::Key_Escape);
         }},
        {"LevelEndsWhileTheButtonsShow",
         [](KeysComeHomeTest& t) {
             t.press(Qt::Key_Return);
             ASSERT_TRUE(t.buttons()->isVisible());
             t.endTheLevel();
         }},
        {"AddonGreysOutWhileItHoldsTheKeys",
         [](KeysComeHomeTest& t) {
             QPushButton* addon = t.button("cmdAddon");
             t.press(Qt::Key_Return);
             for (int i = 0; i < 6 && t.w->focusWidget() != addon; ++i)
                 t.press(Qt::Key_Tab);
             ASSERT_EQ(t.w->focusWidget(), addon);
             t.endTheLevel();
             ASSERT_FALSE(addon->isEnabled());
             t.typeUnseen({Qt::Key_Space}); // meant for the add-on
         }},
        {"FreshOpen",
         [](KeysComeHomeTest& t) {
             ASSERT_TRUE(t.w->btnClose_Click());
             ASSERT_TRUE(QTest::qWaitFor([&t] { return t.w.isNull(); }, 5000));
             t.openWindow();
             t.showActive();
             t.w->resize(1280, 1024);
             t.press(Qt::Key_F1);
             t.row = t.grid()->Row(); // the new window's own
         }},
    };
    const struct {
        const char* name;
        const char* button;
        const char* entry;
        std::vector<const char*> closings;
    } dialogs[] = {
        {"Sounds", "btnView", "mnSounds", {"Esc", "cmdCancel", "cmdOK"}},
        {"RotatingScreensOptions", "btnView", "mnDisplayOptions", {"Esc", "cmdCancel", "cmdOK"}},
        {"Appearance", "btnView", "mnAppearance", {"Esc", "cmdCancel", "cmdOK"}},
        {"FontsAndColors", "btnView", "mnFonts", {"Esc", "cmdCancel", "cmdOK"}},
        {"HandTimer", "btnClock", "mnHandTimer", {"Esc", "cmdClose"}},
    };
    for (const auto& d : dialogs)
        for (const char* closing : d.closings)
            ways.push_back(
                {std::string(d.name) + "ClosedBy" + (closing[0] == 'c' ? closing + 3 : closing),
                 [d, closing](KeysComeHomeTest& t) { t.choose(d.button, d.entry, QString::fromLatin1(closing)); }});
    return ways;
}

} // namespace

TEST_P(RunningClockButtonsTest, AClickActsOnceOnTheSelectedPlayer)
{
    const auto [name, approach] = GetParam();
    constexpr long Chosen = 5; // Emil, in the left group of row 3
    QPushButton* button = this->button(name);
    const std::string which = name;
    std::vector<Buys> expected = buys();
    if (which == "cmdBuyin")
        expected[Chosen - 1].rebuy += 20;
    if (which == "cmdAddon")
        expected[Chosen - 1].addon += 10;

    QSignalSpy hideTicks(hideTimerOf(200), &QTimer::timeout);
    clickPlayer(Chosen);
    ASSERT_EQ(w->FindPlayerIndex(), Chosen);
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    // The pointer rests on the name, or goes from the row to the button and
    // rests there.
    const QPoint onButton = onWindow(button, button->rect().center());
    if (approach.restsOnRow && approach.pastTheHideTime) {
        ASSERT_TRUE(hideTicks.wait(5000));
        ASSERT_TRUE(button->isVisible()) << "the pointer is still on the row";
    }
    QTest::mouseMove(w->windowHandle(), onButton);
    ASSERT_TRUE(QTest::qWaitFor([button] { return button->underMouse(); }, 5000));
    if (!approach.restsOnRow && approach.pastTheHideTime) {
        ASSERT_TRUE(hideTicks.wait(5000));
    }

    QStringList asked;
    if (which == "cmdEliminate")
        OnNextDialog<frmAwardPlayer>([&asked](frmAwardPlayer& d) { asked << d.lblMessage->text(); });
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, onButton);

    EXPECT_TRUE(buys() == expected);
    if (which == "cmdEliminate") {
        EXPECT_EQ(asked, QStringList {QStringLiteral("Please select the player who eliminated Emil?")});
    }
    if (which == "cmdBuyin") {
        EXPECT_EQ(stored(Chosen, "TotalRebuy").toDouble(), 20);
    }
    // Nobody else was selected on the way.
    EXPECT_EQ(w->FindPlayerIndex(), Chosen);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ClockRunning, RunningClockButtonsTest,
                         ::testing::Combine(::testing::Values("cmdBuyin", "cmdAddon", "cmdEliminate"),
                                            ::testing::Values(Approach {false, false}, Approach {false, true},
                                                              Approach {true, true})),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             const Approach& a = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param))
                                 + (a.restsOnRow ? "RestingOnTheRow" : "RestingOnTheButton")
                                 + (a.pastTheHideTime ? "PastTheHideTime" : "");
                         });

// The pointer rests on the name, goes to the buttons and rests there, then
// rests on another player's row: the buttons go the hide time (3 s, here
// cut to 300 ms) after it left them, not after the click, and the grid
// scrolls on by itself again.
TEST_F(RunningClockTest, TheButtonsGoThreeSecondsAfterThePointerLeftTheRowAndTheButtons)
{
    constexpr long Chosen = 5; // Emil, in the left group of row 3
    constexpr int HideMs = 300;
    hideTimerOf(HideMs);
    QPushButton* addon = button("cmdAddon");
    clickPlayer(Chosen);
    ASSERT_TRUE(buttons()->isVisible());
    QTest::qWait(HideMs / 6);
    QTest::mouseMove(w->windowHandle(), onWindow(addon, addon->rect().center()));
    QTest::qWait(HideMs / 3);
    ASSERT_TRUE(buttons()->isVisible()) << "the pointer is on the buttons";

    QElapsedTimer left; // the pointer leaves as it moves
    left.start();
    QTest::mouseMove(w->windowHandle(), onWindow(grid(), grid()->CellRect(1, 0).center())); // Anna's row
    ASSERT_TRUE(QTest::qWaitFor([&] { return !buttons()->isVisible(); }, 10000)) << "the pointer rests on another row";
    // The whole hide time, give or take the timers' rounding.
    EXPECT_GE(left.elapsed(), HideMs * 95 / 100) << "gone while the pointer had only just left";
    EXPECT_TRUE(Control<QTimer>(w, "tmrScroll")->isActive());
    EXPECT_EQ(w->FindPlayerIndex(), Chosen) << "nobody else selected on the way";
}

// A player added while Emil's buttons show sorts before him: another player
// now stands on the selected row, and the buttons are not his.
TEST_F(RunningClockTest, ButtonsLeftOverAnotherPlayerAfterAReloadGo)
{
    constexpr long Chosen = 5; // Emil, in the left group of row 3
    QPushButton* buyin = button("cmdBuyin");
    clickPlayer(Chosen);
    ASSERT_TRUE(buyin->isVisible() && buyin->isEnabled());
    const QPoint rebuy = onWindow(buyin, buyin->rect().center());
    w->showPlayers = [this] {
        OpenTournament& t = openTournament();
        PlayerRecord& p = t.gtypPlayers.append();
        p.PlayerName = QStringLiteral("Abe");
        p.PlayerID = addPlayer(p.PlayerName, {league});
        WriteEntrantRows(db, t);
        LoadTournament(db, t, tournament, true); // as the players dialog leaves it: by name
        return true;
    };
    action("mnAddRemovePlayers")->trigger(); // Ctrl+A
    const OpenTournament& t = openTournament();
    ASSERT_EQ(t.gtypPlayers[1].PlayerName, QStringLiteral("Abe"));
    ASSERT_NE(t.gtypPlayers[Chosen].PlayerName, QStringLiteral("Emil"));
    EXPECT_FALSE(buttons()->isVisible());
    EXPECT_TRUE(highlighted().empty());

    // The director clicks where Emil's Rebuy was: nobody rebuys.
    const std::vector<Buys> before = buys();
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, rebuy);
    EXPECT_TRUE(buys() == before);
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        EXPECT_EQ(stored(i, "TotalRebuy").toDouble(), 0) << t.gtypPlayers[i].PlayerName.toStdString();
}

// Rebuys until level 3 and add-ons until level 3, a break after level 2: both
// are offered in that break and neither once level 3 is played. The buttons
// stay on screen while one has the focus, the clock moves on under them.
TEST_F(RunningClockTest, WhatTheButtonsOfferFollowsTheEndOfTheBreak)
{
    OpenTournament& t = openTournament();
    SetTestLevels(t, {20, TestLevel(20, 15), 20, 20});
    OpenEntryPeriods(t, 3, 1, 3);
    w->SetLevel(2);
    QTest::keyClick(w.data(), Qt::Key_F3); // the break after level 2
    ASSERT_TRUE(t.gblnOnBreak);
    ASSERT_EQ(t.gintBlindsLevel, 3);

    constexpr long Chosen = 5;
    QPushButton* buyin = button("cmdBuyin");
    QPushButton* addon = button("cmdAddon");
    clickPlayer(Chosen);
    ASSERT_TRUE(buyin->isVisible());
    EXPECT_EQ(buyin->text(), QStringLiteral("Rebuy"));
    EXPECT_TRUE(buyin->isEnabled() && addon->isEnabled());
    for (int i = 0; i < 6 && QApplication::focusWidget() != buyin; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), buyin);
    const std::vector<Buys> before = buys();

    QTest::keyClick(w.data(), Qt::Key_F3); // level 3 begins
    ASSERT_FALSE(t.gblnOnBreak);
    ASSERT_TRUE(buttons()->isVisible()) << "the focus keeps them";
    EXPECT_EQ(buyin->text(), QStringLiteral("Rebuy"));
    EXPECT_FALSE(buyin->isEnabled());
    EXPECT_FALSE(addon->isEnabled());

    // Whatever reaches the commands now, nothing is stored.
    QTest::keyClick(buyin, Qt::Key_Space);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, onWindow(addon, addon->rect().center()));
    parts(w).entries->BuyinOrRebuy(false);
    parts(w).entries->AddonPlayer(false);
    EXPECT_TRUE(buys() == before);
    EXPECT_EQ(stored(Chosen, "TotalRebuy").toDouble(), 0);
    EXPECT_EQ(stored(Chosen, "TotalAddon").toDouble(), 0);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();

    // The seat menu, up while the level changes, follows as well.
    w->SetLevel(2);
    t.gintPlayersPerTable = 5;
    w->SwitchView(TablesScreen);
    w->RefreshScreens(true);
    const PlayerRecord& p = t.gtypPlayers[Chosen];
    clickChart(seatCell(p.Table, p.Seat));
    ASSERT_EQ(w->SeatChartPlayer(), Chosen);
    QAction* rebuy = action("mnBuyin");
    ASSERT_TRUE(menu("mnMovePlayerPopup")->isVisible());
    EXPECT_TRUE(rebuy->isEnabled() && rebuy->text() == QStringLiteral("Rebuy"));
    w->SetLevel(3);
    EXPECT_FALSE(rebuy->isEnabled());
    EXPECT_FALSE(action("mnAddon")->isEnabled());
    parts(w).entries->mnBuyin_Click();
    EXPECT_TRUE(buys() == before);
}

// Screens not rotating, the pointer resting on the selected row while the
// level ends on the clock and the break begins: the reload of the grid keeps
// the player on the row, and with the buttons his row stays highlighted.
TEST_F(LevelEndTest, TheRowUnderThePointerStaysHighlightedWhenTheBreakBegins)
{
    OpenTournament& t = openTournament();
    SetTestLevels(t, {1, TestLevel(1, 15), 1});
    action("mnRotate")->trigger();
    ASSERT_FALSE(Control<QTimer>(w, "tmrDisplay")->isActive());
    w->SetLevel(2);
    w->ResetTimer();
    QTest::keyClick(w.data(), Qt::Key_F1);
    ASSERT_TRUE(Control<QTimer>(w, "tmrCountDown")->isActive());

    constexpr long Chosen = 6; // in the right group of row 3
    clickPlayer(Chosen);
    ASSERT_TRUE(buttons()->isVisible());
    std::vector<std::pair<long, long>> group; // the right group of row 3
    for (long c = PlayersRightGroup; c < PlayersRightGroup + 5; ++c)
        group.emplace_back(3, c);
    ASSERT_EQ(highlighted(), group);

    time.advance(msLeftShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.gblnOnBreak; }, 5000)) << "the countdown's own tick ends the level";
    ASSERT_TRUE(buttons()->isVisible()) << "the pointer rests on the row";
    EXPECT_EQ(w->FindPlayerIndex(), Chosen);
    EXPECT_EQ(highlighted(), group);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
}

// Down and the entry's keys act on a player; the next Down and the same keys
// act on the player one row further down, not on the command row beyond the
// buttons (the clock menu, the help): the grid has the keys back at the row.
TEST_P(KeyboardEntriesTest, TheNextDownActsOnThePlayerOneRowFurther)
{
    const KeyEntry& entry = GetParam();
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [this] { closeStrays(); });
    guard.start(50);
    grid()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(grid()->hasFocus());
    const long start = grid()->Row();
    const OpenTournament& t = openTournament();
    const auto buysOf = [&t](const QString& name) {
        for (long i = 1; i <= t.gintPlayerCount(); ++i)
            if (t.gtypPlayers[i].PlayerName == name)
                return std::tuple {t.gtypPlayers[i].TotalRebuy, t.gtypPlayers[i].TotalAddon, t.gtypPlayers[i].Finish};
        return std::tuple {-1.0, -1.0, Integer(-1)};
    };

    for (long row = start + 1; row <= start + 2; ++row) {
        SCOPED_TRACE(row);
        press(Qt::Key_Down);
        ASSERT_EQ(grid()->Row(), row);
        const QString name = grid()->TextMatrix(row, 0);
        ASSERT_FALSE(name.isEmpty());
        const auto [rebuy, addon, finish] = buysOf(name);
        ASSERT_EQ(finish, 0);
        if (entry.eliminates)
            OnNextDialog<frmAwardPlayer>([](frmAwardPlayer& d) { QTest::keyClick(d.cmdSkip, Qt::Key_Space); });
        for (Qt::Key key : entry.keys)
            press(key);

        const auto [rebuyAfter, addonAfter, finishAfter] = buysOf(name);
        EXPECT_EQ(rebuyAfter, rebuy + entry.rebuy) << name.toStdString();
        EXPECT_EQ(addonAfter, addon + entry.addon) << name.toStdString();
        EXPECT_EQ(finishAfter != 0, entry.eliminates) << name.toStdString();
        // The keys are back on the grid at the row the director was at.
        EXPECT_EQ(QApplication::focusWidget(), grid())
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        EXPECT_EQ(grid()->Row(), row);
        EXPECT_LT(grid()->Col(), PlayersGapColumn);
    }
    closeStrays();
    EXPECT_TRUE(strays.isEmpty()) << strays.join(u' ').toStdString();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ClockRunning, KeyboardEntriesTest,
    ::testing::Values(
        KeyEntry {"RebuyByReturn", {Qt::Key_Return}, 20, 0, false},
        KeyEntry {"RebuyByTabAndSpace", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, 20, 0, false},
        KeyEntry {
            "AddonByTabAndSpace", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, 0, 10, false},
        KeyEntry {"EliminationByTabAndSpace", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, 0, 0, true},
        KeyEntry {
            "AddonByTabAndReturn", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 0, 10, false},
        KeyEntry {"EliminationByTabAndReturn", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 0, 0, true}),
    [](const ::testing::TestParamInfo<KeyEntry>& info) { return std::string(info.param.name); });

// Find by keys (Tab to it, Space), then Enter: the player found rebuys.
TEST_F(RunningClockTest, AfterFindTheKeysActOnThePlayerFound)
{
    grid()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("cmdFind"));
    searchText = QStringLiteral("Emil");
    QTest::keyClick(button("cmdFind"), Qt::Key_Space);
    ASSERT_EQ(w->FindPlayerIndex(), 5);
    EXPECT_EQ(QApplication::focusWidget(), grid());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(openTournament().gtypPlayers[5].TotalRebuy, 20);
}

// The director is on a row when the level ends (F3 here) and the screens are
// drawn again: the keys stay on that row, and Down, Enter rebuys the player
// under it.
TEST_F(RunningClockTest, TheKeysStayOnTheRowWhileTheLevelChangesUnderThem)
{
    SetTestLevels(openTournament(), {20, 20, 20});
    grid()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid(), Qt::Key_Down);
    const long row = grid()->Row();
    const auto period = [] { return std::pair {openTournament().gintBlindsLevel, openTournament().gblnOnBreak}; };
    const auto before = period();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    ASSERT_NE(period(), before);
    w->RefreshScreens(true); // as every floor operation ends
    expectTheKeysOnTheRowActOnTheNextOne(row);
}

TEST_F(RunningClockTest, TheKeysComeBackToTheRowWhenTheRotationShowsThePlayersAgain)
{
    grid()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid(), Qt::Key_Down);
    const long row = grid()->Row();
    // Round the rotation's screens until it is back on the players; the
    // grid is hidden meanwhile and the keys are sent on to the command row.
    QTimer* rotation = Control<QTimer>(w, "tmrDisplay");
    int turns = 0;
    do {
        TimeOut(rotation);
    } while (openTournament().glngCurrentScreen != PlayersScreen && ++turns < 20);
    ASSERT_EQ(openTournament().glngCurrentScreen, PlayersScreen);
    ASSERT_GT(turns, 1);
    expectTheKeysOnTheRowActOnTheNextOne(row);
}

// However the director came to the players, the keys are on the grid at its
// selected row: the next Down, Return rebuys the player one row below, and
// nothing on the command row opens or runs.
TEST_P(KeysComeHomeTest, TheNextDownReturnRebuysThePlayerOneRowBelow)
{
    w->SwitchView(PlayersScreen);
    grid()->setFocus(Qt::TabFocusReason);
    row = grid()->Row();
    const std::vector<Buys> before = buys();

    GetParam().steps(*this);
    ASSERT_FALSE(HasFatalFailure());
    // The rotation brings the players back where nothing else did; the keys
    // go to the window once it is the active one again.
    ASSERT_TRUE(rotateUntil([this] { return screen() == PlayersScreen; }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
    EXPECT_EQ(w->focusWidget(), grid()) << (w->focusWidget() ? w->focusWidget()->objectName().toStdString()
                                                             : "nothing");
    EXPECT_EQ(grid()->Row(), row);

    const CommandsRun commands(*w);
    const long col = grid()->Col();
    typeUnseen({Qt::Key_Down, Qt::Key_Return});
    std::vector<Buys> expected = before;
    const Integer below = PlayerIndexAtCell(row + 1, col, programSettings().glngPlayerDisplay, 10);
    ASSERT_GT(below, 0);
    expected[below - 1].rebuy += 20;
    EXPECT_TRUE(buys() == expected);
    EXPECT_TRUE(strays.isEmpty()) << strays.join(u' ').toStdString();
    EXPECT_TRUE(commands.names().isEmpty()) << commands.names().join(u' ').toStdString();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(RotatingEverySecond, KeysComeHomeTest, ::testing::ValuesIn(WaysIn()),
                         [](const ::testing::TestParamInfo<WayIn>& info) { return info.param.name; });
