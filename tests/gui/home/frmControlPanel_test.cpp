/*
 * Tests the home window against a temporary data folder. start builds the window with its splash,
 * first-league prompt, statistics and program-end hooks replaced by recorders, then runs Form_Load
 * and Form_Activate in that order. The shared open tournament is blanked before and after every
 * test. HomeWindowWithLeagues adds a database of two leagues with two tournaments each, and
 * remember writes the Defaults keys the window reads on start to choose its selection. The tests
 * cover first runs, a damaged file, list order and fallback, each button, opening tournaments into
 * the main window, the new-tournament wizard and the manage hub.
 */
#include "gui/home/frmControlPanel.h"

#include "LeagueTestData.h"
#include "RecordingSoundPlayer.h"
#include "StoredEntrants.h"
#include "WindowControls.h"
#include "WindowTestHelpers.h"
#include "core/platform/Database.h"
#include "core/store/HomeStartup.h"
#include "core/store/OpenTournament.h"
#include "core/store/SettingsFile.h"
#include "core/store/TournamentStore.h"
#include "gui/controls/ClickableLabel.h"
#include "gui/controls/ctlButton.h"
#include "gui/controls/ctlDataEntryGrid.h"
#include "gui/floor/AwardDialogs.h"
#include "gui/floor/frmMain.h"
#include "gui/home/frmManage.h"
#include "gui/setup/frmAddEditTournament.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Gives each test a window over a fresh data folder, plus counters for the hooks start replaces.
class HomeWindowTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // openTournament is shared by the whole program, so it starts blank rather than holding an
        // earlier test's tournament.
        openTournament() = OpenTournament();
    }

    void TearDown() override
    {
        // The window goes first, while the data folder it uses still exists; then the shared
        // tournament is blanked again.
        home.reset();
        openTournament() = OpenTournament();
        DataFolderTest::TearDown();
    }

    // Starts the home window as the program does, without the splash.
    frmControlPanel& start(std::optional<QString> firstLeague = std::nullopt)
    {
        home = std::make_unique<frmControlPanel>();
        home->showSplash = [] {};
        // Returns firstLeague as the user's answer, where an empty one acts as the prompt being
        // closed; the count shows whether the window asked at all.
        home->askFirstLeagueName = [this, firstLeague] {
            ++firstLeaguePrompts;
            return firstLeague;
        };
        // Records the league that is current when the statistics open, so a test can tell which
        // list's league was made current.
        home->showStats = [this] { statsLeagues << openTournament().glngCurrentLeagueID; };
        // Counts requests to end the program instead of ending it.
        home->endProgram = [this] { ++programEnded; };
        home->Form_Load();
        home->Form_Activate();
        return *home;
    }

    // A ctlButton answers a click on its inner label named lbl, so the click goes there.
    static void click(ctlButton* button)
    {
        QTest::mouseClick(button->findChild<QLabel*>(QStringLiteral("lbl")), Qt::LeftButton);
    }

    // Empty when no item is selected, so a list left at index -1 reads as empty.
    static QString selectedText(const QComboBox* list)
    {
        return list->currentIndex() < 0 ? QString() : list->currentText();
    }

    // Reads the stored version through a separate connection, so the check sees what was written
    // to the file.
    QString storedVersion()
    {
        Database db;
        db.open(path(QStringLiteral("zr.mdb")));
        return db.query(QStringLiteral("SELECT DatabaseVersion FROM tblVersion"))
            .value(QStringLiteral("DatabaseVersion"))
            .toString();
    }

    std::unique_ptr<frmControlPanel> home;
    int firstLeaguePrompts = 0;
    int programEnded = 0;
    QList<Long> statsLeagues; // the current league whenever the statistics opened
};

// A data folder that already holds leagues and tournaments.
class HomeWindowWithLeagues : public HomeWindowTest {
protected:
    void SetUp() override
    {
        HomeWindowTest::SetUp();
        Database db;
        db.open(path(QStringLiteral("zr.mdb")));
        // The schema and the version check come first, so the inserts below go into the tables the
        // window reads.
        CreateBaseSchema(db);
        ASSERT_TRUE(CheckDatabaseVersion(db));
        // Each insert returns the new row's key; the keys are kept in the fields below for
        // remember and the assertions.
        auto add = [&db](const QString& sql, const QVariantList& values) {
            db.execute(sql, values);
            return static_cast<Long>(db.lastInsertId());
        };
        const QString league = QStringLiteral("INSERT INTO tblLeague (LeagueName) VALUES (?)");
        const QString tournament = QStringLiteral("INSERT INTO tblTournament (LeagueID, TournamentName) VALUES (?, ?)");
        wednesday = add(league, {QStringLiteral("Wednesday")});
        friday = add(league, {QStringLiteral("Friday")});
        wednesdayFirst = add(tournament, {wednesday, QStringLiteral("Week 1")});
        wednesdaySecond = add(tournament, {wednesday, QStringLiteral("Week 2")});
        // Within each league the second tournament gets the larger key, and the tests expect it to
        // be selected as the newest.
        fridayFirst = add(tournament, {friday, QStringLiteral("Opener")});
        fridaySecond = add(tournament, {friday, QStringLiteral("Finale")});
    }

    // Writes the league and tournament keys that start reads back as the last selection.
    void remember(Long league, Long tournament)
    {
        WriteIniValue(QStringLiteral("Defaults"), QStringLiteral("LastLeague"), league);
        WriteIniValue(QStringLiteral("Defaults"), QStringLiteral("LastTournament"), tournament);
    }

    // A whole tournament of Wednesday, stored as the set-up stores one; its key.
    Long saveWednesdayTournament(const QString& name)
    {
        Database db;
        db.open(path(QStringLiteral("zr.mdb")));
        OpenTournament t;
        t.glngCurrentLeagueID = wednesday;
        t.gstrTournamentName = name;
        t.gintPlayersPerTable = 9;
        t.gintRoundTo = 1;
        // Levels and payouts are sized before saving, so SaveTournament has both to write.
        t.ResetLevels();
        t.RedimPayouts();
        SaveTournament(db, t, true);
        // The key is read after SaveTournament, which fills in glngCurrentTournamentID.
        return t.glngCurrentTournamentID;
    }

    Long wednesday = 0, friday = 0, wednesdayFirst = 0, wednesdaySecond = 0, fridayFirst = 0, fridaySecond = 0;
};

} // namespace

// On an empty folder start creates the database, the settings file and the sound file, and marks
// the database registered. It asks once for the first league and selects it in every league list.
// With no tournament yet, Open stays disabled and nothing is reported.
TEST_F(HomeWindowTest, FirstRunMakesTheFilesAndAsksForTheFirstLeague)
{
    frmControlPanel& w = start(QStringLiteral("Tuesday League"));

    EXPECT_TRUE(QFile::exists(path(QStringLiteral("zr.mdb"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Defaults.ini"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("airhorn.wav"))));
    EXPECT_EQ(storedVersion(), QStringLiteral("VANTISH"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("Defaults"), QStringLiteral("DAORegistered"), 0), QStringLiteral("1"));
    EXPECT_EQ(firstLeaguePrompts, 1);
    for (QComboBox* list : w.cmbLeague)
        EXPECT_EQ(selectedText(list), QStringLiteral("Tuesday League"));
    EXPECT_EQ(openTournament().gstrCurrentLeagueName, QStringLiteral("Tuesday League"));
    EXPECT_EQ(w.cmbTournament->count(), 0);
    EXPECT_FALSE(w.btnOpen->Enabled());
    EXPECT_EQ(programEnded, 0);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

// Closing the first-league prompt explains why, ends the program, closes the shared database and
// stores no league.
TEST_F(HomeWindowTest, ClosingTheFirstLeaguePromptSaysWhyAndEndsTheProgramWithoutALeague)
{
    start(std::nullopt);
    EXPECT_EQ(prompts.messages, QStringList {QString::fromLatin1(NoFirstLeagueText)});
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(gobjDatabase().isOpen());
    Database db;
    db.open(path(QStringLiteral("zr.mdb")));
    EXPECT_EQ(db.query(QStringLiteral("SELECT * FROM tblLeague")).recordCount(), 0);
}

TEST_F(HomeWindowTest, LeaguesAreListedInAReadersOrder)
{
    {
        // The database is filled and closed inside this block, before start opens it.
        Database db;
        db.open(path(QStringLiteral("zr.mdb")));
        CreateBaseSchema(db);
        ASSERT_TRUE(CheckDatabaseVersion(db));
        for (const char* name : {"Zoe League", "Frank League", "Émile League", "bob league", "Åsa League"})
            db.execute(QStringLiteral("INSERT INTO tblLeague (LeagueName) VALUES (?)"), {QString::fromUtf8(name)});
    }
    frmControlPanel& w = start();
    QStringList shown;
    for (int i = 0; i < w.cmbLeague[0]->count(); ++i)
        shown << w.cmbLeague[0]->itemText(i);
    // The expected order ignores case and accents: Åsa comes before bob, and Émile falls between
    // bob and Frank.
    EXPECT_EQ(shown,
              QStringList({QStringLiteral("Åsa League"), QStringLiteral("bob league"), QStringLiteral("Émile League"),
                           QStringLiteral("Frank League"), QStringLiteral("Zoe League")}));
}

// The shadow's right edge must lie inside the bar, whose last pixel column is width - 1.
TEST_F(HomeWindowTest, TheLeftBarShowsWithItsWholeShadow)
{
    frmControlPanel& w = start(QStringLiteral("Tuesday League"));
    w.show();
    const QWidget* bar = w.findChild<QWidget*>(QStringLiteral("ctlLeftBar1"));
    const QWidget* shadow = bar->findChild<QWidget*>(QStringLiteral("lblShadow"));
    EXPECT_LE(shadow->geometry().right(), bar->width() - 1);
}

// The file named zr.mdb is not a database. start must report it once by its path, end the program
// without asking for a league, and leave the bytes unchanged.
TEST_F(HomeWindowTest, ADamagedDatabaseIsNamedLeftAloneAndEndsTheProgram)
{
    const QByteArray garbage("This is no database, just a file that happens to have the name.");
    {
        QFile file(path(QStringLiteral("zr.mdb")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    start(QStringLiteral("never asked"));
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(firstLeaguePrompts, 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(path(QStringLiteral("zr.mdb")))) << prompts.messages[0].toStdString();
    QFile file(path(QStringLiteral("zr.mdb")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

// The remembered Friday and Opener are restored in every league list and in the tournament list,
// so Open is enabled.
TEST_F(HomeWindowWithLeagues, ALaterRunShowsTheLastLeagueAndTournament)
{
    remember(friday, fridayFirst);
    frmControlPanel& w = start();
    EXPECT_EQ(firstLeaguePrompts, 0);
    for (QComboBox* list : w.cmbLeague)
        EXPECT_EQ(selectedText(list), QStringLiteral("Friday"));
    EXPECT_EQ(w.cmbTournament->count(), 2);
    EXPECT_EQ(selectedText(w.cmbTournament), QStringLiteral("Opener"));
    EXPECT_TRUE(w.btnOpen->Enabled());
}

TEST_F(HomeWindowWithLeagues, ATournamentOfAnotherLeagueOrAGoneLeagueFallsBack)
{
    // Week 1 belongs to Wednesday, not to the remembered Friday, so the selection falls back to
    // Friday's newest, Finale.
    remember(friday, wednesdayFirst);
    frmControlPanel& w = start();
    EXPECT_EQ(selectedText(w.cmbTournament), QStringLiteral("Finale")); // the league's newest
    // The first window is destroyed before start builds the second.
    home.reset();

    // With both keys unknown, the first league by name is taken, Friday before Wednesday, again
    // with its newest tournament.
    remember(999, 998);
    frmControlPanel& again = start();
    EXPECT_EQ(selectedText(again.cmbLeague[0]), QStringLiteral("Friday")); // the first by name
    EXPECT_EQ(selectedText(again.cmbTournament), QStringLiteral("Finale"));
}

// Each of the three league lists serves its own button. Changing the first refills the tournaments
// with Wednesday's newest, Week 2, but Friday stays current until a button acts.
TEST_F(HomeWindowWithLeagues, PickingALeagueOnlyRefillsTheTournamentsUntilAButtonUsesIt)
{
    remember(friday, fridaySecond);
    frmControlPanel& w = start();
    w.cmbLeague[0]->setCurrentIndex(w.cmbLeague[0]->findText(QStringLiteral("Wednesday")));
    EXPECT_EQ(selectedText(w.cmbTournament), QStringLiteral("Week 2"));
    EXPECT_EQ(openTournament().glngCurrentLeagueID, friday);

    // View Stats makes the statistics list's league current; Exit keeps it.
    w.cmbLeague[1]->setCurrentIndex(w.cmbLeague[1]->findText(QStringLiteral("Wednesday")));
    click(w.btnStats);
    EXPECT_EQ(openTournament().glngCurrentLeagueID, wednesday);
    EXPECT_EQ(statsLeagues, QList<Long> {wednesday});

    // Post Results opens the web window for its own list's league and
    // leaves the current league alone; with no league it opens nothing.
    QList<Long> webWindows;
    w.showWebResults = [&webWindows](Long league) { webWindows << league; };
    w.cmbLeague[2]->setCurrentIndex(w.cmbLeague[2]->findText(QStringLiteral("Friday")));
    click(w.btnPostResults);
    // A list set to -1 has no league, so the second click opens no web window.
    w.cmbLeague[2]->setCurrentIndex(-1);
    click(w.btnPostResults);
    EXPECT_EQ(webWindows, QList<Long> {friday});
    EXPECT_EQ(openTournament().glngCurrentLeagueID, wednesday);
    // Exit stores the current league, Wednesday, while LastTournament still holds fridaySecond.
    click(w.btnExit);
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(gobjDatabase().isOpen());
    EXPECT_EQ(ReadIniValue(QStringLiteral("Defaults"), QStringLiteral("LastLeague"), 0), QString::number(wednesday));
    EXPECT_EQ(ReadIniValue(QStringLiteral("Defaults"), QStringLiteral("LastTournament"), 0),
              QString::number(fridaySecond));
}

// Unlike Exit, the close box ends the program without storing the league that View Stats made
// current, so LastLeague stays Friday.
TEST_F(HomeWindowWithLeagues, TheCloseBoxDoesNotStoreTheSelection)
{
    remember(friday, fridayFirst);
    frmControlPanel& w = start();
    w.cmbLeague[1]->setCurrentIndex(w.cmbLeague[1]->findText(QStringLiteral("Wednesday")));
    click(w.btnStats);
    w.close();
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(ReadIniValue(QStringLiteral("Defaults"), QStringLiteral("LastLeague"), 0), QString::number(friday));
}

// With every tournament deleted, Open is disabled. Neither its picture nor its button reacts, and
// Tab from New Tournament skips Open and lands on Maintenance.
TEST_F(HomeWindowWithLeagues, TheOpenPictureDoesNothingWhileThereIsNothingToOpen)
{
    Database db;
    db.open(path(QStringLiteral("zr.mdb")));
    db.execute(QStringLiteral("DELETE FROM tblTournament"));
    frmControlPanel& w = start();
    ASSERT_FALSE(w.btnOpen->Enabled());
    prompts.messages.clear();
    QTest::mouseClick(w.imgOpen, Qt::LeftButton);
    click(w.btnOpen);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // Tab passes over it: the next stop after New Tournament shows its frame.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.btnNew->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.btnNew, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.btnMaintenance);
}

TEST_F(HomeWindowWithLeagues, OpenLoadsTheChosenTournamentAndMakesItsLeagueCurrent)
{
    // Week 3 is the only Wednesday tournament saved with levels and payouts, and as the newest it
    // is selected on switching to Wednesday.
    const Long saved = saveWednesdayTournament(QStringLiteral("Week 3"));
    remember(friday, fridayFirst);
    frmControlPanel& w = start();
    w.cmbLeague[0]->setCurrentIndex(w.cmbLeague[0]->findText(QStringLiteral("Wednesday")));
    ASSERT_EQ(selectedText(w.cmbTournament), QStringLiteral("Week 3"));
    // Open loads it into the shared tournament, makes Wednesday current and shows the main window
    // modal to the whole application.
    click(w.btnOpen);
    EXPECT_EQ(openTournament().glngCurrentTournamentID, saved);
    EXPECT_EQ(openTournament().gstrTournamentName, QStringLiteral("Week 3"));
    EXPECT_EQ(openTournament().glngCurrentLeagueID, wednesday);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    frmMain* tournamentWindow = mainWindow();
    ASSERT_NE(tournamentWindow, nullptr);
    EXPECT_TRUE(tournamentWindow->isVisible());
    EXPECT_EQ(tournamentWindow->windowModality(), Qt::ApplicationModal);
    // Not full screen: maximised on the home window's screen.
    EXPECT_TRUE(tournamentWindow->isMaximized());
    EXPECT_EQ(tournamentWindow->screen(), w.screen());
    // btnClose_Click returns true when the main window closes, and the home window is visible
    // again afterwards.
    EXPECT_TRUE(tournamentWindow->btnClose_Click());
    EXPECT_TRUE(w.isVisible());

    // A tournament that cannot be read is reported, and the open one stays.
    prompts.messages.clear();
    // Friday's tournaments hold only a league and a name, so switching to Friday selects one that
    // fails to load.
    w.cmbLeague[0]->setCurrentIndex(w.cmbLeague[0]->findText(QStringLiteral("Friday")));
    click(w.btnOpen);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(openTournament().glngCurrentTournamentID, saved);
}

// A tournament whose LeagueID is NULL is listed first, with a suffix, under whichever league is
// chosen, giving Friday's list 3 items. Opening it makes that league, Friday, current.
TEST_F(HomeWindowWithLeagues, ATournamentOfNoLeagueIsOfferedMarkedInTheLeagueChosen)
{
    const Long old = saveWednesdayTournament(QStringLiteral("Old night"));
    {
        // As an older file has it.
        Database db;
        db.open(path(QStringLiteral("zr.mdb")));
        db.execute(QStringLiteral("UPDATE tblTournament SET LeagueID = NULL WHERE TournamentID = ?"), {old});
    }
    remember(friday, fridaySecond);
    frmControlPanel& w = start();
    ASSERT_EQ(w.cmbTournament->count(), 3);
    EXPECT_EQ(w.cmbTournament->itemText(0), QStringLiteral("Old night (no league)"));
    EXPECT_EQ(selectedText(w.cmbTournament), QStringLiteral("Finale"));
    w.cmbTournament->setCurrentIndex(0);
    click(w.btnOpen);
    EXPECT_EQ(openTournament().glngCurrentTournamentID, old);
    EXPECT_EQ(openTournament().glngCurrentLeagueID, friday);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    frmMain* tournamentWindow = mainWindow();
    ASSERT_NE(tournamentWindow, nullptr);
    EXPECT_TRUE(tournamentWindow->btnClose_Click());
}

// The pool is 3 × 200 = 600, paid from place 1 down. 50% takes 300; 60% wants 360 but only 300 is
// left; 70% gets 0, hence $300, $300 and $0. One message covers both the 180% total and Ann's
// negative winnings, and the stored -180 is left as it is.
TEST_F(HomeWindowWithLeagues, OpeningPayoutsOfMoreThanTheWholePoolTellsOnceAndPaysNoLessThanZero)
{
    // 50, 60 and 70 % of $600, stored before Finish refused them, and Ann's
    // winnings as the last elimination worked them out then.
    {
        Database db;
        db.open(path(QStringLiteral("zr.mdb")));
        OpenTournament t;
        t.glngCurrentLeagueID = wednesday;
        t.gstrTournamentName = QStringLiteral("Week 3");
        t.gintPayAsPercentages = OpenTournament::PayPercentages;
        t.gintRoundTo = 1;
        t.gintNumberPaid = 3;
        t.ResetLevels();
        t.RedimPayouts();
        // Index 0 is set to 0; places 1 to 3 get 50, 60 and 70.
        for (long k = 0; k <= 3; ++k)
            t.gdblPayout[k] = k == 0 ? 0 : 40.0 + 10 * k;
        SaveTournament(db, t, true);
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            db.execute(QStringLiteral("INSERT INTO tblPlayer (PlayerName) VALUES (?)"), {QString::fromLatin1(name)});
            PlayerRecord& p = t.gtypPlayers.append();
            p.PlayerID = Long(db.lastInsertId());
            p.PlayerName = QString::fromLatin1(name);
            p.TotalBuyin = 200;
            // Only Ann has winnings stored, and they are below 0.
            p.Payout = p.PlayerName == QLatin1String("Ann") ? -180 : 0;
        }
        // Stores the three entrants with their buy-ins and winnings for the saved tournament.
        WriteEntrantRows(db, t);
    }
    frmControlPanel& w = start();
    w.cmbLeague[0]->setCurrentIndex(w.cmbLeague[0]->findText(QStringLiteral("Wednesday")));
    ASSERT_EQ(selectedText(w.cmbTournament), QStringLiteral("Week 3"));
    click(w.btnOpen);
    EXPECT_EQ(prompts.messages,
              QStringList {QStringLiteral(
                  "The payouts of this tournament add up to 180% of the prize pool; the places and the house can "
                  "take 100% at most.\n\nUntil they are mended on the payouts page of the tournament's settings, "
                  "the pool is paid from place 1 down, the house last, each its percentage for as long as the pool "
                  "lasts.\n\nThe winnings stored for these players are below 0, which winnings can never be:\n"
                  "Ann: -$180\n\nMend each on the players screen: select the player, click More... and choose "
                  "Manually Adjust Payout/Points..., then type the player's winnings in \"Assign Bounty\".")});
    frmMain* tournamentWindow = mainWindow();
    ASSERT_NE(tournamentWindow, nullptr);
    // Told, not changed; by the names the program shows.
    EXPECT_EQ(gobjDatabase().query(QStringLiteral("SELECT MIN(Payout) FROM tblTournamentXPlayer")).value(0).toDouble(),
              -180);
    // The message's directions are checked against the texts the windows show: the menu item
    // without its & accelerator, the button and the dialog title.
    EXPECT_EQ(Control<QAction>(tournamentWindow, "mnManualAdjustPayout")->text().remove(u'&'),
              QStringLiteral("Manually Adjust Payout/Points..."));
    EXPECT_EQ(Control<QPushButton>(tournamentWindow, "cmdMore")->text(), QStringLiteral("More..."));
    EXPECT_EQ(frmManualAdjust().windowTitle(), QStringLiteral("Assign Bounty"));
    QStringList topPays;
    for (int k = 0; k < 3; ++k)
        topPays << Control<QLabel>(tournamentWindow, QStringLiteral("lblPayout(%1)").arg(k))->text();
    EXPECT_EQ(topPays, (QStringList {"$300", "$300", "$0"}));
    EXPECT_TRUE(tournamentWindow->btnClose_Click());
}

// Level 1 is given 5 ante, 75 small, 150 big and 20 minutes, all unlike the manual boxes of 25/50
// and 30 minutes. So each figure shows which source the new tournament took.
TEST_F(HomeWindowTest, ANewTournamentStartsAtItsCurrentLevelNotAtTheManualBoxes)
{
    RecordingSoundPlayer sounds;
    frmControlPanel& w = start(QStringLiteral("Tuesday League"));
    // The wizard's defaults: manual boxes 25/50, no ante, 30 minutes; level 1
    // of the table made different in every figure.
    OnNextDialog<frmAddEditTournament>([](frmAddEditTournament& wizard) {
        EXPECT_EQ(wizard.txtLittleBlind->text(), QStringLiteral("25"));
        EXPECT_EQ(wizard.txtMinutesPerSession->text(), QStringLiteral("30"));
        wizard.txtName->setText(QStringLiteral("Opening Night"));
        wizard.chkAddPlayers->setChecked(false);
        const QStringList level1 {"5", "75", "150", "0", "0", "20"};
        for (int col = 0; col < level1.size(); ++col)
            wizard.gridLevels->setTextMatrix(1, col + 1, level1[col]);
        wizard.cmdFinish->click();
    });
    // New Tournament opens the wizard, and the handler registered above fills and finishes it.
    click(w.btnNew);

    const OpenTournament& t = openTournament();
    EXPECT_EQ(t.gstrTournamentName, QStringLiteral("Opening Night"));
    EXPECT_EQ(t.gintBlindsLevel, 1);
    EXPECT_EQ(t.gdblAnte, 5);
    EXPECT_EQ(t.gdblSmall, 75);
    EXPECT_EQ(t.gdblBig, 150);
    EXPECT_EQ(t.glngMinutesPerSession, 20);
    const Long id = t.glngCurrentTournamentID;
    const auto storedLevel = [id] {
        const Recordset row = gobjDatabase().query(
            QStringLiteral("SELECT Ante, Small, Big, MinutesPerSession FROM tblTournament WHERE TournamentID = ?"),
            {id});
        return QStringList {row.value(QStringLiteral("Ante")).toString(), row.value(QStringLiteral("Small")).toString(),
                            row.value(QStringLiteral("Big")).toString(),
                            row.value(QStringLiteral("MinutesPerSession")).toString()};
    };
    // Stored as it starts, before any later save.
    EXPECT_EQ(storedLevel(), (QStringList {"5", "75", "150", "20"}));
    frmMain* tournamentWindow = mainWindow();
    ASSERT_NE(tournamentWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(tournamentWindow));
    EXPECT_EQ(Control<QLabel>(tournamentWindow, "lblTimer")->text(), QStringLiteral("20:00"));
    EXPECT_EQ(Control<QLabel>(tournamentWindow, "lblLevel")->text(), QStringLiteral("Level 1"));
    // F1 starts the clock; starting must not bring the manual figures back into the level.
    QTest::keyClick(tournamentWindow, Qt::Key_F1);
    EXPECT_EQ(Control<ctlButton>(tournamentWindow, "btnClock")->Caption(), QStringLiteral("Clock: Running"));
    EXPECT_EQ(t.gdblSmall, 75);
    EXPECT_EQ(t.glngMinutesPerSession, 20);

    // Closing the main window saves again, and the stored level must still be level 1's.
    ASSERT_TRUE(tournamentWindow->btnClose_Click());
    EXPECT_EQ(storedLevel(), (QStringList {"5", "75", "150", "20"}));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

// The only tournament points at league 7, which does not exist. With no league the first-league
// prompt still comes, and the orphan is not offered.
TEST_F(HomeWindowTest, TournamentsWhoseLeagueIsGoneAreNotOffered)
{
    {
        Database db;
        db.open(path(QStringLiteral("zr.mdb")));
        CreateBaseSchema(db);
        ASSERT_TRUE(CheckDatabaseVersion(db));
        db.execute(QStringLiteral("INSERT INTO tblTournament (LeagueID, TournamentName) VALUES (7, 'Orphan')"));
    }
    frmControlPanel& w = start(std::nullopt);
    EXPECT_EQ(firstLeaguePrompts, 1);
    EXPECT_EQ(w.cmbTournament->count(), 0);
    EXPECT_FALSE(w.btnOpen->Enabled());
}

TEST_F(HomeWindowWithLeagues, ManageShowsAFreshHubAndTheListsFollowItsChangesOrACompactionEndsTheProgram)
{
    frmControlPanel& w = start();
    // The hub renames Friday to Thursday while it is open; on return the lists are refilled, so
    // Thursday sorts first.
    OnNextDialog<frmManage>([](frmManage& hub) {
        gobjDatabase().execute(
            QStringLiteral("UPDATE tblLeague SET LeagueName = 'Thursday' WHERE LeagueName = 'Friday'"));
        ClickButton(hub.btnClose);
    });
    click(w.btnMaintenance);
    EXPECT_EQ(w.cmbLeague[1]->findText(QStringLiteral("Thursday")), 0);
    EXPECT_EQ(programEnded, 0);

    // Compress, confirmed Yes, ends the program and leaves the shared database closed.
    prompts.answers = {Prompter::Answer::Yes};
    OnNextDialog<frmManage>([](frmManage& hub) { ClickButton(hub.btnCompress); });
    click(w.btnMaintenance);
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(gobjDatabase().isOpen());
}
