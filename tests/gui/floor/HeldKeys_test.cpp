#include "HeldKey.h"
#include "LevelTestData.h"
#include "MainWindowFixture.h"
#include "WindowTestHelpers.h"

#include "gui/controls/ctlButton.h"
#include "gui/shared/frmPlayers.h"
#include "gui/shared/frmSearch.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

namespace {

class HeldKeysTest;

// A key the director holds down for about two seconds where he has put the
// keys, and what the evening holds afterwards.
struct HeldKeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::function<void(HeldKeysTest&, HeldKey&)> hold;
    QStringList stored; // what changed, as facts
    QStringList opened; // what is still open when the key is let go
    HeldKey::Repeats repeats;
};

void PrintTo(const HeldKeyCase& c, std::ostream* os) { *os << c.what; }

// Bob, Anna and Carl bought in, rebuys and add-ons open all evening without
// limit, the players screen with Bob's row selected by the keys and his
// buttons showing; Dan is a member of the league who has not entered.
class HeldKeysTest : public TournamentWindowFixture, public ::testing::WithParamInterface<HeldKeyCase> {
public:
    using TournamentWindowFixture::w;

    void SetUp() override
    {
        TournamentWindowFixture::SetUp();
        addPlayer(QStringLiteral("Dan"), {league});
        OpenTournament& t = openTournament();
        SetTestLevels(t, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
        t.gdblBuyin = 20;
        t.gdblRebuyAmount = 20;
        t.gdblAddonAmount = 10;
        t.gintAllowRebuys = 1;
        t.gintAllowAddons = 1;
        t.gintPlayersPerTable = 9;
        for (long i = 1; i <= t.gintPlayerCount(); ++i)
            t.gtypPlayers[i].TotalBuyin = 20;
        WriteEntrantRows(db, t);
        w->showPlayers = [this] {
            ++playersShown;
            frmPlayers dialog(false, w.data());
            dialog.exec();
            return dialog.mbOKed;
        };
        w->askSearchText = [this]() -> std::optional<QString> {
            frmSearch dialog(w.data());
            dialog.exec();
            return dialog.mbOKed ? std::optional(dialog.txtSearch->text()) : std::nullopt;
        };
        showActive();
        w->RefreshScreens(true);
        QTest::keyClick(w->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), grid());
        grid()->setRow(1);
        grid()->setCol(0);
        QTest::keyClick(w->windowHandle(), Qt::Key_Right); // Bob's group
        while (grid()->Col() < 6)
            QTest::keyClick(w->windowHandle(), Qt::Key_Right);
        ASSERT_EQ(w->FindPlayerIndex(), bob());
        auto* rebuy = Control<QPushButton>(w, "cmdBuyin");
        ASSERT_TRUE(rebuy->isVisible());
        ASSERT_EQ(rebuy->text(), QStringLiteral("Rebuy"));
        for (QAction* a : w->actions())
            runs.emplace_back(a->objectName().toStdString(), std::make_unique<QSignalSpy>(a, &QAction::triggered));
        before = facts();
    }

    FlexGrid* grid() const { return Control<FlexGrid>(w, "grid"); }
    long bob() const
    {
        const OpenTournament& t = openTournament();
        for (long i = 1; i <= t.gintPlayerCount(); ++i)
            if (t.gtypPlayers[i].PlayerName == QStringLiteral("Bob"))
                return i;
        return 0;
    }
    // Tabs to the control, as the director does.
    void tabTo(QWidget* control) { ASSERT_TRUE(TabTo(control)) << control->objectName().toStdString(); }

    // What zr.mdb holds of the evening, and what the window was asked to
    // open by the keys.
    QStringList facts()
    {
        const auto count = [this](const char* sql) {
            return db.query(QString::fromLatin1(sql), {tournament}).value(QStringLiteral("n")).toInt();
        };
        QStringList f;
        const auto note = [&f](const char* what, int n) {
            if (n != 0)
                f << QStringLiteral("%1 %2").arg(QString::fromLatin1(what)).arg(n);
        };
        note("entrants", count("SELECT COUNT(*) AS n FROM tblTournamentXPlayer WHERE TournamentID = ?"));
        note("rebuys", count("SELECT SUM(NumRebuys) AS n FROM tblTournamentXPlayer WHERE TournamentID = ?"));
        note("add-ons", count("SELECT SUM(NumAddons) AS n FROM tblTournamentXPlayer WHERE TournamentID = ?"));
        note("out", count("SELECT COUNT(*) AS n FROM tblTournamentXPlayer WHERE TournamentID = ? AND Finish > 0"));
        note("seated",
             count("SELECT COUNT(*) AS n FROM tblTournamentXPlayer WHERE TournamentID = ? AND \"Table\" > 0"));
        note("level", openTournament().gintBlindsLevel);
        note("players window", playersShown);
        note("set-up", int(wizardPages.size()));
        note("messages", int(prompts.messages.size()));
        for (const auto& [name, run] : runs)
            note(name.c_str(), int(run->count()));
        return f;
    }
    // The facts that changed since the set-up.
    QStringList changed()
    {
        QStringList now = facts();
        for (const QString& was : before)
            now.removeOne(was);
        return now;
    }

    // Runs the step once the dialog is open and holds the keys.
    template <typename Dialog>
    void whenOpens(std::function<void(Dialog&)> step)
    {
        QObject::connect(&watch, &QTimer::timeout, [this, step] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!d || !d->isActiveWindow())
                return;
            watch.stop();
            step(*d);
        });
        watch.start(10);
    }

    QStringList before;
    // Every command of the window's menus and keys, by name.
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> runs;
    QTimer watch;
};

TEST_P(HeldKeysTest, ActsOnceAndOpensNothingMore)
{
    const HeldKeyCase& c = GetParam();
    HeldKey key(c.key, c.mods, 18, c.repeats);
    c.hold(*this, key);
    ASSERT_TRUE(key.done());
    EXPECT_EQ(changed().join(u", ").toStdString(), c.stored.join(u", ").toStdString());
    EXPECT_EQ(key.opened.join(u", ").toStdString(), c.opened.join(u", ").toStdString());
}

// Only the keys that move repeat, and typing: in the search box a held
// letter types itself again and again and a held Left walks back along it,
// while a held Return presses OK once.
TEST_F(HeldKeysTest, TypingAndMovingKeysRepeat)
{
    QString typed;
    int cursor = -1;
    whenOpens<frmSearch>([&typed, &cursor](frmSearch& d) {
        HeldKey letter(Qt::Key_B, Qt::NoModifier, 4);
        letter.hold();
        HeldKey left(Qt::Key_Left, Qt::NoModifier, 2);
        left.hold();
        typed = d.txtSearch->text();
        cursor = d.txtSearch->cursorPosition();
        HeldKey ok(Qt::Key_Return);
        ok.hold();
    });
    QTest::mouseClick(Control<QPushButton>(w, "cmdFind"), Qt::LeftButton);
    EXPECT_EQ(typed, QStringLiteral("bbbbb"));
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(prompts.messages, QStringList {QStringLiteral("No match found")});
}

// A key let go where no control saw it go up (the window behind the dialog
// its press opened took the release, as on the room's PC without a window
// manager) is pressed anew the next time, not taken for a held one.
TEST_F(HeldKeysTest, AKeyLetGoBehindTheDialogItOpenedPressesAgain)
{
    const auto keyboard = [](QObject* to, QEvent::Type type, quint64 at) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
        key.setTimestamp(at);
        QApplication::sendEvent(to, &key);
    };
    auto* find = Control<QPushButton>(w, "cmdFind");
    tabTo(find);
    bool pressedOK = false;
    whenOpens<frmSearch>([&](frmSearch& d) {
        keyboard(w->windowHandle(), QEvent::KeyRelease, 5080);
        QTest::keyClicks(d.txtSearch, QStringLiteral("Ca"));
        keyboard(d.txtSearch, QEvent::KeyPress, 5600);
        keyboard(d.txtSearch, QEvent::KeyRelease, 5680);
        pressedOK = d.mbOKed;
        if (d.isVisible())
            d.reject();
    });
    keyboard(find, QEvent::KeyPress, 5000);
    EXPECT_TRUE(pressedOK);
}

constexpr HeldKey::Repeats Marked = HeldKey::Repeats::Marked;
constexpr HeldKey::Repeats X11 = HeldKey::Repeats::AsInstantPairs;

// On the players grid, at Bob's row.
HeldKeyCase onGrid(const char* what, Qt::Key key, Qt::KeyboardModifiers mods, QStringList stored,
                   HeldKey::Repeats repeats = Marked)
{
    return {what, key, mods, [](HeldKeysTest&, HeldKey& key) { key.hold(); }, std::move(stored), {}, repeats};
}

// Return on a button the director has tabbed to.
HeldKeyCase onButton(const char* what, const char* button, QStringList stored, QStringList opened = {},
                     HeldKey::Repeats repeats = Marked)
{
    return {what,
            Qt::Key_Return,
            Qt::NoModifier,
            [button](HeldKeysTest& t, HeldKey& key) {
                t.tabTo(t.w->findChild<QWidget*>(QString::fromLatin1(button)));
                key.hold();
            },
            std::move(stored),
            std::move(opened),
            repeats};
}

// Return on OK of the players window opened by Ctrl+A, with Dan ticked.
HeldKeyCase onPlayersWindowOK()
{
    return {
        "CtrlAOK",
        Qt::Key_Return,
        Qt::NoModifier,
        [](HeldKeysTest& t, HeldKey& key) {
            t.whenOpens<frmPlayers>([&key](frmPlayers& d) {
                d.lstPlayers->findItems(QStringLiteral("Dan"), Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
                d.cmdOK->setFocus();
                key.start();
            });
            QTest::keyClick(t.w->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            ASSERT_TRUE(QTest::qWaitFor([&key] { return key.done(); }, 20000));
        },
        {"entrants 4", "players window 1", "mnAddRemovePlayers 1"},
        {},
        Marked};
}

// Return on the first entry of the Tables menu, chosen by the keys.
HeldKeyCase onMenuEntry()
{
    return {"TablesMenuEntry",
            Qt::Key_Return,
            Qt::NoModifier,
            [](HeldKeysTest& t, HeldKey& key) {
                ClickButton(Control<ctlButton>(t.w, "btnTables"));
                QWidget* menu = QApplication::activePopupWidget();
                ASSERT_TRUE(menu);
                QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
                key.hold();
            },
            {"seated 3", "mnAssignSeatsAll 1"},
            {},
            Marked};
}

INSTANTIATE_TEST_SUITE_P(
    ReturnAndShortcuts, HeldKeysTest,
    ::testing::Values(
        onGrid("PlayersGrid", Qt::Key_Return, Qt::NoModifier, {"rebuys 1"}),
        onGrid("PlayersGridKeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, {"rebuys 1"}),
        onButton("Rebuy", "cmdBuyin", {"rebuys 1"}), onButton("Addon", "cmdAddon", {"add-ons 1"}),
        onButton("Eliminate", "cmdEliminate", {"out 1"}), onButton("Find", "cmdFind", {}, {"frmSearch"}),
        onButton("More", "cmdMore", {}, {"mnMorePopup"}), onButton("Players", "btnAdd", {}, {"mnPlayersPopup"}),
        onButton("Tables", "btnTables", {}, {"mnTablePopup"}), onButton("Clock", "btnClock", {}, {"mnClockPopup"}),
        onButton("Export", "btnExport", {}, {"mnExportPopup"}), onButton("View", "btnView", {}, {"mnPopup"}),
        onButton("TournamentSetup", "btnSettings", {"set-up 1"}),
        onGrid("CtrlR", Qt::Key_R, Qt::ControlModifier, {"mnRotate 1"}),
        onGrid("F3", Qt::Key_F3, Qt::NoModifier, {"level 2", "mnSkipLevel 1"}), onPlayersWindowOK(), onMenuEntry(),
        onGrid("PlayersGridX11", Qt::Key_Return, Qt::NoModifier, {"rebuys 1"}, X11),
        onButton("RebuyX11", "cmdBuyin", {"rebuys 1"}, {}, X11), onButton("FindX11", "cmdFind", {}, {"frmSearch"}, X11),
        onButton("TablesX11", "btnTables", {}, {"mnTablePopup"}, X11)),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
