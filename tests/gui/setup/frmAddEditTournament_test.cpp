/*
 * Exercises the tournament setup wizard through WizardFixture. open() builds the window w from the
 * tournament t, and its new-tournament flag decides which fields show. c<T>(name) finds a child by
 * object name, and choose and type drive combo boxes and text boxes. estimate(n) reads the
 * estimated payout for payout row n, row 2 being first place. Scripted prompts stand in for
 * message boxes and file dialogs. The groups cover page navigation and focus, the payout and chop
 * grids, awards, the levels and reminders grids with Undo and suggestion, and the checks Finish
 * makes before it stores.
 */
#include "WindowTestHelpers.h"
#include "WizardFixture.h"
#include "core/platform/Twips.h"
#include "core/setup/NewTournament.h"
#include "core/store/MoneyFormat.h"
#include "core/store/ProgramSettings.h"
#include "core/store/SettingsKeys.h"
#include "core/store/TournamentStore.h"
#include "gui/controls/ClickableLabel.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/OleColor.h"
#include "gui/controls/ctlDataEntryGrid.h"
#include "gui/setup/frmAddEditAward.h"
#include "gui/setup/frmAddEditReminder.h"
#include "gui/setup/frmAddEditTournament.h"
#include "gui/shared/frmExport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <tuple>

class WizardPages : public WizardFixture { };
class WizardPayouts : public WizardFixture { };
class WizardAwards : public WizardFixture { };

TEST_F(WizardPages, NavigationShowsOnePageAndColoursItsLabel)
{
    open();
    // Page 0 is reached through ShowWizardPage, and pages 3 and 7 by clicking their group labels.
    for (int page : {0, 3, 7}) {
        if (page == 0)
            w->ShowWizardPage(0);
        else
            QTest::mouseClick(w->lblGroup[page], Qt::LeftButton);
        EXPECT_EQ(w->mintCurrentPage, page);
        // Previous is disabled on page 0 and Next on page 7, the last of the eight pages.
        EXPECT_EQ(c<QPushButton>(QStringLiteral("cmdPrevious"))->isEnabled(), page > 0);
        EXPECT_EQ(c<QPushButton>(QStringLiteral("cmdNext"))->isEnabled(), page < 7);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(w->frameTourney[k]->isVisibleTo(w.get()), k == page) << page << k;
            EXPECT_EQ(w->frameAssistant[k]->isVisibleTo(w.get()), k == page) << page << k;
            // Only the current page's label takes the highlight colour, and every other label
            // shows colour 0.
            EXPECT_EQ(w->lblGroup[k]->palette().color(QPalette::WindowText), OleColorToQColor(k == page ? 0x8000 : 0));
        }
    }
    c<QPushButton>(QStringLiteral("cmdPrevious"))->click();
    // Previous from page 7 goes to page 6.
    EXPECT_EQ(w->mintCurrentPage, 6);

    // A screen smaller than the window is drawn for (the test platform's, a
    // 1024x768 projector) holds the whole window, the assistant's texts too.
    ASSERT_NE(w->screen(), nullptr);
    const QSize room = w->screen()->availableGeometry().size();
    ASSERT_LT(room.width(), 1060);
    // The window is sized to fit the screen's available area in both directions.
    EXPECT_LE(w->width(), room.width());
    EXPECT_LE(w->height(), room.height());

    // No page can need more than a 1024x768 projector holds, for a stored
    // tournament or a new one, whose "Add Players when Finished" shows.
    for (bool isNew : {false, true}) {
        open(isNew);
        w->show();
        for (int page = 0; page < 8; ++page) {
            w->ShowWizardPage(page);
            const QSize least = w->minimumSizeHint();
            EXPECT_LE(least.width(), 1024) << "new " << isNew << ", page " << page;
            EXPECT_LE(least.height(), 768) << "new " << isNew << ", page " << page;
        }
    }
}

// A director who keeps to the keyboard tabs to Next, then to Finish, and
// presses Return on each: it does what a click does.
TEST_F(WizardPages, ReturnPressesTheButtonThatHoldsTheKeys)
{
    // The tournament is stored first; with its data unchanged, Finish then succeeds without a
    // message.
    SaveTournament(db, t, true);
    open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(TabTo(c<QPushButton>(QStringLiteral("cmdNext"))));
    // Return on the focused Next button moves to page 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->mintCurrentPage, 1);
    ASSERT_TRUE(TabTo(c<QPushButton>(QStringLiteral("cmdFinish"))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // mbOKed records a successful Finish.
    EXPECT_TRUE(w->mbOKed);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
}

// The wizard opens with the keys in its page's first field, as the main
// window's Tournament Setup opens it on a page too: a new tournament's name
// is typed straight in and "Add Players when Finished" keeps its tick. Tab
// goes through the page's fields before the buttons below them.
TEST_F(WizardPages, EachPageOpensWithTheKeysInItsFirstField)
{
    // Names the focus widget, or reports nothing when no widget holds focus, for readable
    // failures.
    const auto keys = [] {
        const QWidget* holder = QApplication::focusWidget();
        return holder ? holder->objectName().toStdString() : std::string("nothing");
    };
    // Each opening gives new or stored, the page reached by Next, and the object name expected to
    // hold focus. A stored tournament's name is disabled, so its page 0 starts at the date.
    const std::tuple<bool, int, const char*> openings[] = {{true, 0, "txtName"},
                                                           {false, 0, "txtDate"},
                                                           {false, 2, "cmbChipColor(0)"},
                                                           {false, 3, "cmbPresets"},
                                                           {false, 6, "grid"}};
    t.gintAutoDoubleBlind = 2; // the reminders are set in level-table mode
    for (const auto& [isNew, page, first] : openings) {
        open(isNew);
        // Next is pressed before the window shows, so focus is decided as the window opens on that
        // page.
        for (int k = 0; k < page; ++k)
            w->cmdNext_Click();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        EXPECT_EQ(keys(), first) << "page " << page;
    }
    // The reminders' grid takes them on the first level's row, not on the
    // captions above it.
    auto* reminders = c<ctlDataEntryGrid>(QStringLiteral("gridReminders"));
    EXPECT_EQ(std::pair(reminders->Row(), reminders->Col()), std::pair(1L, 0L));

    // With this setting at 1, a new tournament's Add Players box opens ticked.
    WriteSetting(ShowWebTrialKey, QStringLiteral("1"));
    open(true);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rebuy C"));
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("txtName"))->text().toStdString(), "Rebuy C");
    EXPECT_TRUE(c<QCheckBox>(QStringLiteral("chkAddPlayers"))->isChecked());
    std::string tabbed;
    // Five Tabs from the name pass the page's remaining fields and then Cancel and Next. Previous
    // is not reached, being disabled on page 0.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed += keys() + " ";
    }
    EXPECT_EQ(tabbed, "txtDate txtMaxPlayersPerTable chkAddPlayers cmdCancel cmdNext ");
    // Return on the focused Next opens page 1 with the buy-in box focused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(keys(), "txtBuyin");
}

TEST_F(WizardPages, LoadDataOfAnExistingAndANewTournament)
{
    // A stored level of 0 matches no entry. Opening shows 1 and writes 1 back into t.
    t.gintBlindsLevel = 0;
    open();
    EXPECT_FALSE(c<QLineEdit>(QStringLiteral("txtName"))->isEnabled());
    EXPECT_FALSE(c<QCheckBox>(QStringLiteral("chkAddPlayers"))->isVisibleTo(w.get()));
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("txtDate"))->text(), QStringLiteral("3/7/2026"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cmbLevel"))->currentText(), QStringLiteral("1")) << "level 0 opens at 1";
    EXPECT_EQ(t.gintBlindsLevel, 1);
    // An estimate of 180 minutes shows as 3 hours.
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("txtEstDurationHour"))->text(), QStringLiteral("3"));
    EXPECT_EQ(w->work.mintEstDuration, 180);
    // Computed once, after loading: every figure is there.
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblEstTotalCollected"))->text(), QStringLiteral("$400"));
    EXPECT_EQ(estimate(2), QStringLiteral("$240"));
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblChipsNeeded(0)"))->text(), QStringLiteral("0"));

    // A new tournament's Add Players box shows either way; the setting decides only its tick.
    for (const char* trial : {"1", "0"}) {
        WriteSetting(ShowWebTrialKey, QString::fromLatin1(trial));
        open(true);
        EXPECT_TRUE(c<QLineEdit>(QStringLiteral("txtName"))->isEnabled());
        EXPECT_TRUE(c<QCheckBox>(QStringLiteral("chkAddPlayers"))->isVisibleTo(w.get()));
        EXPECT_EQ(c<QCheckBox>(QStringLiteral("chkAddPlayers"))->isChecked(), trial[0] == '1');
    }
}

TEST_F(WizardPages, BlindModeRebuysAndAddonsShowTheirControls)
{
    t.gintAllowRebuys = 1;
    t.gintAllowAddons = 1;
    t.gintAddonLevel1 = 2;
    t.gintAddonLevel2 = 4;
    open();
    // isHidden is used because the window is never shown, so only explicit hiding counts.
    auto shown = [this](const char* name) { return !c(QString::fromLatin1(name))->isHidden(); };
    EXPECT_TRUE(shown("cmbRebuyLevel"));
    EXPECT_TRUE(shown("cmbAddonLevel2"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cmbRebuyLevel"))->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(shown("gridReminders"));

    // Preset index 0 switches to blind mode. The level-table controls hide, and the rebuy and
    // add-on levels read Any, Start and Finish.
    choose("cmbPresets", 0);
    EXPECT_FALSE(shown("cmbRebuyLevel"));
    EXPECT_FALSE(shown("gridReminders"));
    EXPECT_FALSE(shown("framePresets"));
    EXPECT_TRUE(shown("frameCurrent"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cmbRebuyLevel"))->currentText(), QStringLiteral("Any"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cmbAddonLevel1"))->currentText(), QStringLiteral("Start"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cmbAddonLevel2"))->currentText(), QStringLiteral("Finish"));
    EXPECT_TRUE(c<QLabel>(QStringLiteral("lblReminders"))->text().startsWith(QStringLiteral("Reminders are only")));
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("cmdLoadLevels"))->isEnabled());

    // Rebuys off: no rebuy money or chips in the estimates, whatever the boxes hold.
    type("txtEstNumRebuys", QStringLiteral("5"));
    // 5 rebuys bring $100, so each rebuy counts $20.
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblEstTotalFromRebuys"))->text(), QStringLiteral("$100"));
    c<QCheckBox>(QStringLiteral("chkAllowRebuys"))->setChecked(false);
    EXPECT_FALSE(shown("txtRebuy"));
    // With rebuys off, the estimate drops to $0, though the count box still holds 5.
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblEstTotalFromRebuys"))->text(), QStringLiteral("$0"));
    type("txtEstNumPlayers", QStringLiteral("99999"));
    EXPECT_EQ(w->work.mintEstPlayers, 32767) << "a count too large stops at the limit";
}

TEST_F(WizardPages, ChipRowsFollowTheirColour)
{
    t.gstrChipPicture[5] = QStringLiteral("/pics/chip.png");
    t.gintStartingChipCount[0] = 7;
    open();
    // Returns row i's enabled states: chip count, picture path and browse button.
    auto row = [this](int i) {
        return std::tuple(c<QComboBox>(QStringLiteral("cmbNumChips(%1)").arg(i))->isEnabled(),
                          c<QLineEdit>(QStringLiteral("txtChipPicture(%1)").arg(i))->isEnabled(),
                          c<QPushButton>(QStringLiteral("cmdBrowsePic(%1)").arg(i))->isEnabled());
    };
    // The first row has a colour and 7 chips, so its count is enabled while its picture controls
    // stay off.
    EXPECT_EQ(row(0), std::tuple(true, false, false));
    choose("cmbChipColor(0)", 0);
    // Not Used disables the whole row and resets its count to 0.
    EXPECT_EQ(row(0), std::tuple(false, false, false));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cmbNumChips(0)"))->currentText(), QStringLiteral("0"));
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblChipColor(0)"))->text(), QStringLiteral("Not Used"));
    choose("cmbChipColor(5)", 1);
    // Colour index 1, Custom Picture, enables all three controls.
    EXPECT_EQ(row(5), std::tuple(true, true, true));

    // Browsing: the file for the chip; in folder mode the file's folder.
    prompts.files = {QStringLiteral("/pics/Other.JPG"), QStringLiteral("/pics/ads/ad1.jpg")};
    // The queued files are taken in order: the chip's browse takes the first, and the page's
    // browse, after the switch to folder mode, takes the second.
    c<QPushButton>(QStringLiteral("cmdBrowsePic(5)"))->click();
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("txtChipPicture(5)"))->text(), QStringLiteral("/pics/Other.JPG"));
    // Custom picture type 1 is folder mode: the field is labelled Path and keeps only the chosen
    // file's folder.
    choose("cmbCustomPictureType", 1);
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblFile"))->text(), QStringLiteral("Path"));
    c<QPushButton>(QStringLiteral("cmdBrowse"))->click();
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("txtFile"))->text(), QStringLiteral("/pics/ads"));
    EXPECT_EQ(prompts.lastFilter, QStringLiteral("Pictures (*.bmp *.jpg *.gif *.ico)"));
}

TEST_F(WizardPages, LevelCountKeepsTypedRows)
{
    open();
    auto* levels = c<ctlDataEntryGrid>(QStringLiteral("gridLevels"));
    // Row 0 holds captions, and its first cell is blank.
    EXPECT_EQ(levels->TextMatrix(0, 0), QString());
    EXPECT_EQ(levels->TextMatrix(1, 2), QString::number(t.gdblLevelSmallBlind[1])) << "the stored levels are loaded";
    levels->setTextMatrix(10, 3, QStringLiteral("999"));
    // Index n-1 gives n levels. Each grid has a caption row on top, and the second add-on combo's
    // entries follow the count.
    for (int n : {12, 10}) {
        choose("cmbNumLevels", n - 1);
        EXPECT_EQ(levels->Rows(), n + 1);
        EXPECT_EQ(c<ctlDataEntryGrid>(QStringLiteral("gridReminders"))->Rows(), n + 1);
        EXPECT_EQ(c<QComboBox>(QStringLiteral("cmbAddonLevel2"))->count(), n + 1);
    }
    // Shrinking to 10 kept row 10 and its typed 999.
    EXPECT_EQ(levels->TextMatrix(10, 3), QStringLiteral("999"));
    // Growing back to 12 makes a fresh row 12, numbered 12 and with a break of 0.
    choose("cmbNumLevels", 11);
    EXPECT_EQ(levels->TextMatrix(12, 0), QStringLiteral("12"));
    EXPECT_EQ(levels->TextMatrix(12, 7), QStringLiteral("0"));
}

TEST_F(WizardPayouts, EstimatesWithCentsOrMillionsShowWhole)
{
    programSettings().gstrMoneyFormat = MoneyFormat(QStringLiteral("EUR "), QStringLiteral("1"));
    open();
    setPayouts({"0", "50", "30", "20"});
    auto* g = c<FlexGrid>(QStringLiteral("gridEstPayouts"));
    // An amount with cents and an amount in the millions must both fit the estimate column without
    // eliding.
    for (const char* buyin : {"25.25", "1000000"}) {
        type("txtBuyin", QString::fromLatin1(buyin));
        for (long r = 1; r < g->Rows(); ++r)
            EXPECT_EQ(g->ShownText(r, 1).toStdString(), g->TextMatrix(r, 1).toStdString()) << buyin << ", row " << r;
    }
}

TEST_F(WizardPayouts, EstimatesFollowTheBoxesAndTheGrid)
{
    open();
    setPayouts({"0", "50", "30", "20"});
    // 20 expected players at $50 make $1000. First place at 50% is $500, and third place at 20% is
    // $200.
    type("txtBuyin", QStringLiteral("50"));
    EXPECT_EQ(estimate(2), QStringLiteral("$500"));
    EXPECT_EQ(estimate(4), QStringLiteral("$200"));
    // Bounty type 2 at $5 a head takes 20 x $5 = $100 from the pool, and 50% of $900 is $450.
    choose("cmbBountyAll", 2);
    type("txtBountyAllDollars", QStringLiteral("5"));
    EXPECT_EQ(estimate(2), QStringLiteral("$450"));
    EXPECT_TRUE(c<QLineEdit>(QStringLiteral("txtBountyAllPoints"))->isEnabled());
    choose("cmbBountyAll", 0);
    // Bounty type 0 disables the points box.
    EXPECT_FALSE(c<QLineEdit>(QStringLiteral("txtBountyAllPoints"))->isEnabled());

    // Places 5, 3, 5: the dropped rows come back as "0".
    for (int places : {5, 3, 5})
        choose("cmbNumPaid", places - 1);
    // That makes 7 rows: the caption row, row 1 and five places in rows 2 to 6.
    EXPECT_EQ(c<ctlDataEntryGrid>(QStringLiteral("grid"))->Rows(), 7);
    // Row 3 never dropped and keeps its 30.
    EXPECT_EQ(cell("grid", 3, 1), QStringLiteral("30"));
    EXPECT_EQ(cell("grid", 6, 1), QStringLiteral("0"));

    // Chips: dark green when a buy-in's chips add up to its chip value, else
    // red; both read on the page.
    auto colour = [this] { return c<QLabel>(QStringLiteral("lblChipAmount"))->palette().color(QPalette::WindowText); };
    // Every chip count is zeroed, so only row 3's count decides the sum.
    for (int i = 0; i < 4; ++i)
        c<QComboBox>(QStringLiteral("cmbNumChips(%1)").arg(i))->setCurrentText(QStringLiteral("0"));
    c<QComboBox>(QStringLiteral("cmbNumChips(3)"))->setCurrentText(QStringLiteral("2"));
    EXPECT_EQ(colour(), OleColorToQColor(0x008000));
    const QColor page = c<QLabel>(QStringLiteral("lblChipAmount"))->palette().color(QPalette::Window);
    EXPECT_GT(qAbs(colour().lightness() - page.lightness()), 100) << "dark on the light page";
    // Chips needed are 20 expected players x 2 chips = 40.
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblChipsNeeded(3)"))->text(), QStringLiteral("40"));
    c<QComboBox>(QStringLiteral("cmbNumChips(3)"))->setCurrentText(QStringLiteral("3"));
    EXPECT_EQ(colour(), OleColorToQColor(0xFF));
    // Running, with 18 of the 20 players expected entered, each holding his
    // automatic bounty of $5: each bounty counts once, and the automatic one
    // only for the 2 expected players who hold none yet.
    t.gdblBuyin = 50;
    t.gintAutoBountyType = 2;
    t.gdblAutoBountyDollars = 5;
    // 18 entered players each carry a $5 bounty award. The automatic $5 for the 2 players still
    // expected adds 18 x 5 + 2 x 5 = $100 in all. That is the same $100 as before, so first place
    // is again 50% of $900.
    for (Long id = 1; id <= 18; ++id) {
        t.gtypPlayers.append({}).PlayerID = id;
        t.gtypAwards.append({id, 1, id, QStringLiteral("Bounty on P%1").arg(id), 5, 0, 0});
    }
    // The window is reopened so that it reads the changed t.
    open();
    setPayouts({"0", "50", "30", "20"});
    EXPECT_EQ(estimate(2), QStringLiteral("$450"));
}

TEST_F(WizardPayouts, ChopSplitsThePlacesStillPlayedFor)
{
    struct Case {
        int left;
        QStringList payouts;
        QStringList expected; // places 1..; empty: nothing changed
        QString message;
    };
    // With three left, $1000 splits into 333.33 each. With two left, 500 + 300 = 800 splits into
    // 400.00 each, and third keeps 200. With one left there is nothing to split.
    const Case cases[] = {
        {3, {"0", "500", "300", "200"}, {"333.33", "333.33", "333.33"}, {}},
        // The place of the player out stays paid: he keeps it.
        {2, {"0", "500", "300", "200"}, {"400.00", "400.00", "200"}, {}},
        {1, {"0", "500", "300", "200"}, {"500", "300", "200"}, {}},
        // A slip is no 0: the chop is refused and the places keep their texts.
        {2, {"0", "500", "x"}, {"500", "x"}, QStringLiteral("Invalid amount set in payouts grid.")},
    };
    // Payouts are amounts, not percentages, so shares are money.
    t.gintPayAsPercentages = 0;
    for (const Case& k : cases) {
        // Four players: those up to index left have Finish 0 and are still playing, while the rest
        // hold their places.
        t.gtypPlayers.redim(1, 4);
        for (long i = 1; i <= 4; ++i)
            t.gtypPlayers[i].Finish = i <= k.left ? 0 : Integer(i);
        open();
        // Each payout list has one entry more than its places, and index n-1 gives n places, so
        // size-2 gives size-1 places.
        choose("cmbNumPaid", int(k.payouts.size()) - 2);
        auto* g = c<ctlDataEntryGrid>(QStringLiteral("grid"));
        for (int i = 0; i < k.payouts.size(); ++i)
            g->setTextMatrix(i + 1, 1, k.payouts[i]);
        prompts.messages.clear();
        // The chop first asks for confirmation, answered Yes. value(1) is any message after that
        // question, and it is empty when the chop went through.
        prompts.answers = {Prompter::Answer::Yes};
        c<QPushButton>(QStringLiteral("cmdChop"))->click();
        QStringList places;
        // Places start at row 2.
        for (long r = 2; r < g->Rows(); ++r)
            places << g->TextMatrix(r, 1);
        EXPECT_EQ(places, k.expected) << k.left;
        EXPECT_EQ(prompts.messages.value(1), k.message) << k.left;
    }
}

TEST_F(WizardPayouts, TypedPrizesStayWhenThePlacesChange)
{
    // Pay type 2 is prizes, which are text. There is no chop, no rounding and no numeric column.
    t.gintPayAsPercentages = 2;
    t.gstrPayoutPrize[1] = QStringLiteral("Trophy");
    open();
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("cmdChop"))->isEnabled());
    EXPECT_FALSE(c<QComboBox>(QStringLiteral("cmbRound"))->isEnabled());
    auto* g = c<ctlDataEntryGrid>(QStringLiteral("grid"));
    EXPECT_FALSE(g->ColNumeric(1));
    EXPECT_EQ(cell("grid", 2, 1), QStringLiteral("Trophy"));
    g->setTextMatrix(2, 1, QStringLiteral("Watch"));
    // Growing to 5 places keeps the typed prize, and the estimate shows it as text.
    choose("cmbNumPaid", 4);
    EXPECT_EQ(cell("grid", 2, 1), QStringLiteral("Watch"));
    EXPECT_EQ(estimate(2), QStringLiteral("Watch"));

    // Stored as percentages, switched to prizes on the page.
    t.gintPayAsPercentages = 1;
    open();
    // Switching to prizes (index 2) and then to 4 places gives 6 rows: caption, row 1 and four
    // places. The new last place holds 0.
    choose("cmbPayoutType", 2);
    // The grid is fetched again because open() built a new window.
    g = c<ctlDataEntryGrid>(QStringLiteral("grid"));
    g->setTextMatrix(2, 1, QStringLiteral("Trophy"));
    g->setTextMatrix(3, 1, QStringLiteral("Watch"));
    choose("cmbNumPaid", 3);
    EXPECT_EQ(g->Rows(), 6);
    EXPECT_EQ(cell("grid", 2, 1), QStringLiteral("Trophy"));
    EXPECT_EQ(cell("grid", 3, 1), QStringLiteral("Watch"));
    EXPECT_EQ(cell("grid", 5, 1), QStringLiteral("0"));
}

TEST_F(WizardAwards, ARefusedEntryIsSelectedSoWhatIsTypedNextReplacesIt)
{
    open();
    QStringList typed;
    // This replaces the award dialog's modal run. The dialog is shown, activated and driven here,
    // and the lambda returns whether it was accepted.
    w->showAwardDialog = [&](frmAddEditAward& d) {
        d.show();
        d.activateWindow();
        if (!QTest::qWaitForWindowActive(&d))
            return false;
        d.optAward->setChecked(true);
        // In the order the entries are checked; OK by click and by Enter.
        const struct {
            QWidget* box;
            QLineEdit* text;
            const char* refused;
            const char* message;
            const char* next;
            bool click;
        } steps[] = {
            {d.cmbDescription, d.cmbDescription->lineEdit(), "  ", "Please specify a description.", "High Hand", true},
            {d.txtDollars, d.txtDollars, "-50", "Player winnings cannot be negative.", "50", false},
            {d.txtDollars, d.txtDollars, "1000000000", "Player winnings is too large.", "999999999", true},
            {d.txtPoints, d.txtPoints, "x", "Award points must be numeric.  Use 0 for none.", "5", true},
            {d.txtPoints, d.txtPoints, "99999999999", "Player points is too large.", "9999999", false},
        };
        for (const auto& step : steps) {
            // Focus arrives as a Tab would bring it, the way a director moves between boxes.
            step.box->setFocus(Qt::TabFocusReason); // as the Tab key brings it
            QTest::keyClicks(step.text, QString::fromLatin1(step.refused));
            if (step.click)
                QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            else
                QTest::keyClick(step.text, Qt::Key_Return);
            EXPECT_EQ(prompts.messages.value(prompts.messages.size() - 1).toStdString(), step.message)
                << step.text->text().toStdString();
            // The refused box keeps focus with its text selected. The next keys then replace it,
            // which the typed list, holding only the next values, proves.
            EXPECT_TRUE(step.text->hasFocus()) << step.message;
            QTest::keyClicks(step.text, QString::fromLatin1(step.next));
            typed << step.text->text();
        }
        // Every entry is now valid, and Return accepts the dialog.
        QTest::keyClick(d.txtPoints, Qt::Key_Return);
        return d.mbOKed;
    };
    prompts.answers = {Prompter::Answer::Yes}; // kept, though beyond the $400 taken in
    c<QPushButton>(QStringLiteral("cmdNewAward"))->click();
    EXPECT_EQ(typed,
              QStringList({QStringLiteral("High Hand"), QStringLiteral("50"), QStringLiteral("999999999"),
                           QStringLiteral("5"), QStringLiteral("9999999")}));
    // The new award takes the placeholder's row 1.
    EXPECT_EQ(cell("gridAwards", 1, 3), QStringLiteral("High Hand"));
}

TEST_F(WizardAwards, NewEditAndDeleteKeepThePlaceholderRight)
{
    open();
    // With no awards, the grid shows one placeholder row reading None.
    EXPECT_EQ(cell("gridAwards", 1, 3), QStringLiteral("None"));
    // Edit and Delete on the placeholder are refused as if nothing were selected.
    w->gridAwards->setRow(1);
    c<QPushButton>(QStringLiteral("cmdEditAward"))->click();
    c<QPushButton>(QStringLiteral("cmdDeleteAward"))->click();
    EXPECT_EQ(prompts.messages,
              QStringList({QStringLiteral("Please select an award to edit."),
                           QStringLiteral("Please select an award to delete.")}));

    // An award called "None" is an award: it takes the placeholder's row.
    answerAward([](frmAddEditAward& d) { award(d, QStringLiteral("None"), QStringLiteral("100")); });
    c<QPushButton>(QStringLiteral("cmdNewAward"))->click();
    // There are still 2 rows: the award takes the placeholder's place, with id 0.
    EXPECT_EQ(w->gridAwards->Rows(), 2);
    EXPECT_EQ(cell("gridAwards", 1, 0), QStringLiteral("0"));
    // The award leaves (400 - 100) x 60% = $180 for first place.
    EXPECT_EQ(estimate(2), QStringLiteral("$180")) << "the award's money leaves the pool";

    answerAward([](frmAddEditAward& d) { bounty(d, 0); });
    c<QPushButton>(QStringLiteral("cmdNewAward"))->click();
    EXPECT_EQ(cell("gridAwards", 2, 3), QStringLiteral("Bounty on anna"));
    // Column 2 holds the bounty's player id.
    EXPECT_EQ(cell("gridAwards", 2, 2), QString::number(anna));

    // A second bounty on anna is refused; her own row may stay hers.
    prompts.messages.clear();
    // The same answer runs again as a second bounty on the same player, which is refused without
    // adding a row.
    c<QPushButton>(QStringLiteral("cmdNewAward"))->click();
    EXPECT_EQ(w->gridAwards->Rows(), 3);
    EXPECT_TRUE(prompts.messages.value(0).startsWith(QStringLiteral("The player you selected already has a bounty.")));

    // A stored bounty already given keeps its id and holder when edited.
    t.gtypAwards.redim(1, 2);
    // The fields follow the grid's columns: id, type, player, description, dollars, points and
    // holder.
    t.gtypAwards[1] = {7, 1, anna, QStringLiteral("Bounty on anna"), 0, 0, bob};
    t.gtypAwards[2] = {8, 0, 0, QStringLiteral("None"), 100, 0, 0};
    open();
    w->gridAwards->setRow(1);
    answerAward([](frmAddEditAward& d) { d.txtDollars->setText(QStringLiteral("25")); });
    c<QPushButton>(QStringLiteral("cmdEditAward"))->click();
    EXPECT_EQ(cell("gridAwards", 1, 0), QStringLiteral("7"));
    EXPECT_EQ(cell("gridAwards", 1, 4), QStringLiteral("25"));
    EXPECT_EQ(cell("gridAwards", 1, 6), QString::number(bob)) << "an award given stays given";

    prompts.answers = {Prompter::Answer::Yes, Prompter::Answer::Yes};
    // Row 2 goes first so row 1 still names the same award, and each delete uses one Yes.
    for (long r : {2, 1}) {
        w->gridAwards->setRow(r);
        c<QPushButton>(QStringLiteral("cmdDeleteAward"))->click();
    }
    // Deleting the last award brings the placeholder back.
    EXPECT_TRUE(w->awards.Placeholder());
    EXPECT_EQ(cell("gridAwards", 1, 3), QStringLiteral("None"));
    EXPECT_EQ(w->gridAwards->Rows(), 2);
}

TEST_F(WizardAwards, AnAwardBeyondTheMoneyTakenInIsKeptOnlyWhenTheDirectorSaysSo)
{
    open(); // 20 players expected at $20: $400 taken in
    answerAward([](frmAddEditAward& d) { award(d, QStringLiteral("High Hand"), QStringLiteral("1000")); });
    // $1,000 against the $400 taken in leaves a pool of $0 for every place.
    const QString question = QStringLiteral("The awards and bounties come to $1,000, more than the money the "
                                            "estimates expect to be taken in ($400): the prize pool is $0 and every "
                                            "place will pay $0. Keep this award?");
    prompts.answers = {Prompter::Answer::No};
    c<QPushButton>(QStringLiteral("cmdNewAward"))->click();
    EXPECT_EQ(prompts.messages, QStringList {question});
    // safeDefault records the questions asked with No as the default.
    EXPECT_EQ(prompts.safeDefault, QStringList {question}) << "No is the default";
    EXPECT_TRUE(w->awards.Placeholder()) << "No keeps nothing";

    prompts.answers = {Prompter::Answer::Yes};
    c<QPushButton>(QStringLiteral("cmdNewAward"))->click();
    EXPECT_EQ(prompts.messages.value(1), question);
    EXPECT_EQ(cell("gridAwards", 1, 4), QStringLiteral("1000"));
    // The kept award takes the whole pool, so first place estimates $0.
    EXPECT_EQ(estimate(2), QStringLiteral("$0"));
}

// The award dialog names every amount in the money format, whatever the
// currency.
TEST_F(WizardAwards, TheAwardDialogsMessagesAreInTheMoneyFormat)
{
    programSettings().gstrMoneyFormat = QStringLiteral("EUR #,##0");
    open(); // 20 players expected at 20: 400 taken in
    answerAward([](frmAddEditAward& d) { award(d, QStringLiteral("High Hand"), QStringLiteral("1000")); });
    prompts.answers = {Prompter::Answer::No};
    c<QPushButton>(QStringLiteral("cmdNewAward"))->click();
    EXPECT_EQ(
        prompts.messages,
        QStringList {QStringLiteral("The awards and bounties come to EUR 1,000, more than the money the estimates "
                                    "expect to be taken in (EUR 400): the prize pool is EUR 0 and every place "
                                    "will pay EUR 0. Keep this award?")});

    // A bounty of 999,999,999 for each of 10,000 players expected leaves
    // no room for another award of as much.
    type("txtEstNumPlayers", QStringLiteral("10000"));
    choose("cmbBountyAll", 2);
    type("txtBountyAllDollars", QStringLiteral("999999999"));
    answerAward([](frmAddEditAward& d) { award(d, QStringLiteral("High Hand"), QStringLiteral("999999999")); });
    prompts.messages.clear();
    // Bounties already come to 10,000 x 999,999,999 = 9,999,999,990,000. Another 999,999,999 gives
    // 10,000,000,989,999, which is past the limit. The award is refused outright, with no question
    // about the pool.
    c<QPushButton>(QStringLiteral("cmdNewAward"))->click();
    EXPECT_EQ(prompts.messages,
              QStringList {QStringLiteral("This award would take the awards total past EUR 9,999,999,999,999.99, the "
                                          "most that is kept to the cent.  Nothing was entered.")});
    // Nothing was entered, so the placeholder is still the only row.
    EXPECT_TRUE(w->awards.Placeholder());
}

class WizardLevels : public WizardFixture {
protected:
    ctlDataEntryGrid* levels() const { return c<ctlDataEntryGrid>(QStringLiteral("gridLevels")); }
    void press(const char* button) { c<QPushButton>(QString::fromLatin1(button))->click(); }
    // Lists one column's texts from row 1 down, skipping the caption row.
    QStringList column(long col) const
    {
        QStringList texts;
        for (long r = 1; r < levels()->Rows(); ++r)
            texts.append(levels()->TextMatrix(r, col));
        return texts;
    }
};

TEST_F(WizardLevels, InsertDeleteAndUndoRepeatableAndExact)
{
    t.gdblLevelSmallBlind[2] = 1234567.89;
    open();
    // Index 4 gives five levels, and column 1 then reads 1 to 5.
    choose("cmbNumLevels", 4);
    for (long r = 1; r <= 5; ++r)
        levels()->setTextMatrix(r, 1, QString::number(r));
    levels()->setRow(3);
    // Insert at row 3 puts a new level holding 0 ahead of it and renumbers column 0. The level
    // count and the reminders grid grow with it.
    press("cmdInsertLevel");
    EXPECT_EQ(column(1), (QStringList {"1", "2", "0", "3", "4", "5"}));
    EXPECT_EQ(column(0), (QStringList {"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cmbNumLevels"))->currentIndex(), 5);
    EXPECT_EQ(c<ctlDataEntryGrid>(QStringLiteral("gridReminders"))->Rows(), 7);
    levels()->setRow(2);
    // Deleting row 2 removes the level that held 2.
    press("cmdDeleteLevel");
    EXPECT_EQ(column(1), (QStringList {"1", "0", "3", "4", "5"}));
    choose("cmbNumLevels", 0);
    // With one level left, Delete does nothing.
    press("cmdDeleteLevel");
    EXPECT_EQ(levels()->Rows(), 2) << "a single level stays";

    // Undo brings back the 10 levels as loaded, exact to the cent. After a change, a second Undo
    // brings the same table back again.
    for (int round = 0; round < 2; ++round) {
        press("cmdUndoLevels");
        EXPECT_EQ(levels()->Rows(), 11);
        EXPECT_EQ(levels()->TextMatrix(2, 2), QStringLiteral("1234567.89"));
        levels()->setTextMatrix(2, 2, QStringLiteral("5"));
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(WizardLevels, AReminderFollowsItsLevelThroughInsertDeleteAndUndo)
{
    t.gstrLevelReminder[3] = QStringLiteral("Color up the white chips");
    t.gblnLevelWaitOnReminder[3] = true;
    t.gstrLevelReminder[5] = QStringLiteral("Rotate Dealers");
    open();
    auto* reminders = c<ctlDataEntryGrid>(QStringLiteral("gridReminders"));
    auto remindersColumn = [reminders](long col) {
        QStringList texts;
        for (long r = 1; r < reminders->Rows(); ++r)
            texts.append(reminders->TextMatrix(r, col));
        return texts;
    };
    const QString white = QStringLiteral("Color up the white chips");
    const QString dealers = QStringLiteral("Rotate Dealers");

    // Insert at row 2 moves levels 3 and 5 to 4 and 6, and deleting row 5 moves the sixth to 5.
    // The first reminder ends on row 4 and the second on row 5, each with its pause flag.
    levels()->setRow(2);
    press("cmdInsertLevel");
    levels()->setRow(5);
    press("cmdDeleteLevel"); // the old level 4
    EXPECT_EQ(remindersColumn(1).mid(0, 6), (QStringList {"", "", "", white, dealers, ""}));
    EXPECT_EQ(remindersColumn(2).mid(0, 6), (QStringList {"", "", "", "Yes", "No", ""}));

    // Undo puts the levels back, each with its reminder as it stands now.
    reminders->setTextMatrix(5, 1, QStringLiteral("Rotate Dealers twice"));
    // The edit was made on row 5, the second reminder's level, so it returns with that level; the
    // first goes back to row 3.
    press("cmdUndoLevels");
    EXPECT_EQ(remindersColumn(1).mid(0, 6), (QStringList {"", "", white, "", "Rotate Dealers twice", ""}));
    EXPECT_EQ(remindersColumn(2)[2], QStringLiteral("Yes"));
}

TEST_F(WizardLevels, SuggestLevelsOnTheWorkedExampleThenUndo)
{
    LoadSettings(programSettings()); // the generator's defaults
    open();
    type("txtEstNumPlayers", QStringLiteral("20"));
    type("txtBuyinChipValue", QStringLiteral("1000"));
    // Only chip row 0 is used (colour index 2), worth 25; every other row is Not Used.
    for (int i = 0; i < frmAddEditTournament::ChipRows; ++i)
        choose(QStringLiteral("cmbChipColor(%1)").arg(i).toLatin1(), i == 0 ? 2 : 0);
    type("txtChipAmount(0)", QStringLiteral("25"));
    type("txtEstDurationHour", QStringLiteral("3"));
    type("txtEstDurationMin", QStringLiteral("0"));
    type("txtEstNumBreaks", QStringLiteral("2"));
    type("txtEstTimeforBreaks", QStringLiteral("10"));
    const QString before = levels()->TextMatrix(1, 2);
    // The suggestion works from 20 players, a 1000-chip buy-in value, 3 hours and two 10-minute
    // breaks.
    press("cmdLoadLevels");

    EXPECT_EQ(
        column(2),
        (QStringList {"25", "50", "75", "100", "150", "200", "300", "500", "800", "1000", "1500", "2000", "3000"}));
    // The last level's big blind is twice its small blind of 3000.
    EXPECT_EQ(levels()->TextMatrix(13, 3), QStringLiteral("6000"));
    EXPECT_EQ(column(6), (QStringList {"20", "20", "20", "20", "20", "10", "10", "10", "10", "10", "10", "10", "10"}));
    // Column 7 holds the two 10-minute breaks, on levels 3 and 6.
    EXPECT_EQ(column(7), (QStringList {"0", "0", "10", "0", "0", "10", "0", "0", "0", "0", "0", "0", "0"}));
    // The 10 expected levels plus 3 spare give 13 rows. The reminders grid grows to match, 14 with
    // its caption row.
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblWhenEnd"))->text(),
              QStringLiteral("Your tournament should end by level 10.  We added 3 extra levels to be safe."));
    EXPECT_EQ(c<ctlDataEntryGrid>(QStringLiteral("gridReminders"))->Rows(), 14);
    // The wait cursor is removed once the suggestion ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(prompts.messages.isEmpty());

    press("cmdUndoLevels");
    EXPECT_EQ(levels()->Rows(), 11);
    EXPECT_EQ(levels()->TextMatrix(1, 2), before);

    // A first blind no table entry fits: its message, the grid as it was;
    // Undo then goes back to the table as it was just before.
    levels()->setTextMatrix(2, 2, QStringLiteral("5"));
    type("txtBuyinChipValue", QStringLiteral("1e15"));
    // The failure is reported once, leaves the 10 levels and still clears the wait cursor.
    press("cmdLoadLevels");
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(levels()->Rows(), 11);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    levels()->setTextMatrix(2, 2, QStringLiteral("7"));
    // Undo returns to the table just before the failed suggestion, with its typed 5, not to the
    // stored levels.
    press("cmdUndoLevels");
    EXPECT_EQ(levels()->TextMatrix(2, 2), QStringLiteral("5"));
}

TEST_F(WizardLevels, SevenDigitBlindsShowWholeAndCustomPictureMovesNothingOnTheChipPanel)
{
    open();
    w->show();
    const QFontMetrics metrics(levels()->findChild<FlexGrid*>()->font());
    // Columns 1 to 5 must each show a seven-digit amount whole.
    for (long col = 1; col <= 5; ++col) {
        levels()->setTextMatrix(1, col, QStringLiteral("9999999"));
        // The cell draws its text 3 pixels in from either side.
        EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("9999999")) + 6, TwipsToPixels(int(levels()->ColWidth(col))))
            << col;
    }

    w->ShowWizardPage(2);
    // Pending layout requests are flushed a few times so nested layouts finish placing their
    // widgets before positions are read.
    const auto settle = [] {
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    // Reads window positions of the first chip row, the last chip row and the chip total.
    const auto places = [this] {
        QList<QPoint> at;
        for (const char* name : {"cmbNumChips(0)", "lblChipsNeeded(0)", "cmbNumChips(9)", "lblChipAmount"})
            at << c(QString::fromLatin1(name))->mapTo(w.get(), QPoint());
        return at;
    };
    settle();
    const QList<QPoint> before = places();
    choose("cmbChipColor(0)", 1);
    settle();
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblChipColor(0)"))->text(), QStringLiteral("Custom Picture"));
    // Showing row 0's picture controls moves none of them.
    EXPECT_EQ(places(), before);
}

TEST_F(WizardLevels, RemindersEditCancelAndClear)
{
    open();
    auto* reminders = c<ctlDataEntryGrid>(QStringLiteral("gridReminders"));
    reminders->setRow(2);
    // Queues the answer for the next reminder dialog: its text, its pause tick, and OK or Cancel.
    auto answer = [](const QString& text, bool pause, bool ok) {
        OnNextDialog<frmAddEditReminder>([=](frmAddEditReminder& d) {
            d.cmbReminder->setEditText(text);
            d.chkPause->setChecked(pause);
            (ok ? d.cmdOK : d.cmdCancel)->click();
        });
    };
    answer(QStringLiteral("Serve Snacks"), true, true);
    press("cmdAddEditReminder");
    EXPECT_EQ(reminders->TextMatrix(2, 1), QStringLiteral("Serve Snacks"));
    // A ticked pause shows as Yes.
    EXPECT_EQ(reminders->TextMatrix(2, 2), QStringLiteral("Yes"));
    answer(QStringLiteral("Rotate Dealers"), false, false);
    press("cmdAddEditReminder");
    EXPECT_EQ(reminders->TextMatrix(2, 1), QStringLiteral("Serve Snacks")) << "Cancel keeps the row";
    answer(QStringLiteral("   "), true, true);
    press("cmdAddEditReminder");
    // A blank reminder leaves the pause cell empty, even with pause ticked.
    EXPECT_EQ(reminders->TextMatrix(2, 2), QString());
    // Clear empties both cells of the current row.
    press("cmdClearReminder");
    EXPECT_EQ(reminders->TextMatrix(2, 1), QString());
    EXPECT_EQ(reminders->TextMatrix(2, 2), QString());
}

TEST_F(WizardLevels, LevelWatchTellsOncePerChangeAndExportOffersTheName)
{
    t.gintBlindsLevel = 4;
    open();
    auto* level = c<QComboBox>(QStringLiteral("cmbLevel"));
    // The timer compares t's blind level with the last level it saw, and without a change it gives
    // no message.
    w->tmrChecklevel_Timer();
    EXPECT_TRUE(prompts.messages.isEmpty());
    t.gintBlindsLevel = 5;
    w->tmrChecklevel_Timer();
    // Two ticks after one change give only one message.
    w->tmrChecklevel_Timer();
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(level->currentText(), QStringLiteral("5"));
    t.gintBlindsLevel = 40;
    // A level past the 10 levels selects the last level and tells once more.
    w->tmrChecklevel_Timer();
    EXPECT_EQ(level->currentText(), QStringLiteral("10")) << "past the level count: the last level";
    EXPECT_EQ(prompts.messages.size(), 2);

    type("txtName", QStringLiteral("Friday"));
    QString offered;
    OnNextDialog<frmExport>([&offered](frmExport& d) {
        offered = d.txtFile->text();
        d.cmdCancel->click();
    });
    press("cmdExport");
    // The offered file is the typed name followed by Levels.csv. Cancel writes nothing.
    EXPECT_EQ(offered, path(QStringLiteral("Friday Levels.csv")));
    EXPECT_FALSE(QFile::exists(offered));
}

class WizardSave : public WizardFixture { };

TEST_F(WizardSave, FinishStopsAtTheFirstFaultWithItsPageAndFocusThenStores)
{
    SaveTournament(db, t, true);
    open();
    w->show();
    // Faults are set on several pages, along with a blanked level cell. Finish reports only the
    // buy-in.
    c<QLineEdit>(QStringLiteral("txtBuyin"))->setText(QStringLiteral("ten"));
    c<QLineEdit>(QStringLiteral("txtChipAmount(2)"))->setText(QStringLiteral("x"));
    c<ctlDataEntryGrid>(QStringLiteral("gridLevels"))->setTextMatrix(2, 1, QString());
    c<QLineEdit>(QStringLiteral("txtAnte"))->setText(QStringLiteral("?"));
    c<QLineEdit>(QStringLiteral("txtMaxPlayersPerTable"))->setText(QStringLiteral("9"));
    c<QPushButton>(QStringLiteral("cmdFinish"))->click();
    EXPECT_EQ(prompts.messages, QStringList {QStringLiteral("Buyin amount must be numeric.")});
    EXPECT_EQ(w->mintCurrentPage, 1);
    EXPECT_EQ(w->focusWidget(), c<QLineEdit>(QStringLiteral("txtBuyin")));
    EXPECT_EQ(cell("gridLevels", 2, 1), QStringLiteral("0")); // a blank level cell is 0; then the buy-in
    // Checking stopped before the ante box, which still reads as typed.
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("txtAnte"))->text(), QStringLiteral("?"));
    EXPECT_FALSE(w->mbOKed);

    c<QLineEdit>(QStringLiteral("txtBuyin"))->setText(QStringLiteral("30"));
    c<QLineEdit>(QStringLiteral("txtChipAmount(2)"))->setText(QStringLiteral("100"));
    // With the buy-in and chip amount fixed, Finish stores the tournament and hides the window.
    // The blanked level's ante is stored as 0, and the ante box is set to 0.
    c<QPushButton>(QStringLiteral("cmdFinish"))->click();
    EXPECT_TRUE(w->mbOKed);
    EXPECT_FALSE(w->isVisible());
    OpenTournament stored;
    LoadTournament(db, stored, t.glngCurrentTournamentID, false);
    EXPECT_EQ(stored.gintPlayersPerTable, 9);
    EXPECT_EQ(stored.gdblBuyin, 30);
    EXPECT_EQ(stored.gdblLevelAnte[2], 0);
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("txtAnte"))->text(), QStringLiteral("0"));
}

TEST_F(WizardSave, PercentagesBeyondThePoolAreRefusedOnTheFirstPayoutCell)
{
    SaveTournament(db, t, true);
    open();
    w->show();
    // Row 1's 0% plus 50 + 60 + 70 makes 180%.
    setPayouts({"0", "50", "60", "70"});
    // The estimate stays non-negative even with more than 100% paid out.
    EXPECT_FALSE(estimate(2).startsWith(QLatin1Char('-'))) << estimate(2).toStdString();
    QTest::mouseClick(c<QPushButton>(QStringLiteral("cmdFinish")), Qt::LeftButton);
    EXPECT_EQ(prompts.messages,
              QStringList {QStringLiteral("The payouts add up to 180%: the places and the house can "
                                          "take 100% of the prize pool at most.")});
    EXPECT_EQ(w->mintCurrentPage, 4);
    EXPECT_FALSE(w->mbOKed);
    auto* g = c<ctlDataEntryGrid>(QStringLiteral("grid"));
    ASSERT_TRUE(w->focusWidget() && g->isAncestorOf(w->focusWidget()));
    // Focus goes to row 1, column 1, the first payout cell on page 4.
    EXPECT_EQ(std::pair(g->Row(), g->Col()), std::pair(1L, 1L));
    setPayouts({"0", "50", "30", "20"});
    QTest::mouseClick(c<QPushButton>(QStringLiteral("cmdFinish")), Qt::LeftButton);
    EXPECT_TRUE(w->mbOKed);
}

TEST_F(WizardSave, FinishAsksAboutAnAutomaticBountyThatTakesThePoolAndNoShowsItsBox)
{
    SaveTournament(db, t, true);
    open(); // 20 players expected at $20: $400
    w->show();
    choose("cmbBountyAll", 2);
    // 20 expected players x $25 = $500, past the $400 taken in.
    type("txtBountyAllDollars", QStringLiteral("25"));
    prompts.answers = {Prompter::Answer::No};
    QTest::mouseClick(c<QPushButton>(QStringLiteral("cmdFinish")), Qt::LeftButton);
    ASSERT_EQ(prompts.safeDefault.size(), 1);
    EXPECT_TRUE(prompts.safeDefault[0].startsWith(
        QStringLiteral("The awards and bounties come to $500, with the automatic bounty of $25 for each of the 20 "
                       "players expected")));
    EXPECT_TRUE(prompts.safeDefault[0].endsWith(
        QStringLiteral("The automatic bounty is set on page \"6. Bounties\", in \"Bounty Amount $\". Keep it?")));
    EXPECT_FALSE(w->mbOKed);
    EXPECT_EQ(w->mintCurrentPage, 5);
    // No returns to the bounty page with its amount box focused. Yes on a later Finish keeps the
    // bounty and stores.
    EXPECT_EQ(w->focusWidget(), c<QLineEdit>(QStringLiteral("txtBountyAllDollars")));

    prompts.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(c<QPushButton>(QStringLiteral("cmdFinish")), Qt::LeftButton);
    EXPECT_TRUE(w->mbOKed);
}

TEST_F(WizardSave, ARefusedGridCellIsCurrentWithItsTextSelectedWhetherTypedIntoOrNot)
{
    SaveTournament(db, t, true);
    open();
    w->show();
    // Typed: the cell clicked and the keys given, Finish clicked without
    // Enter (the cell still being typed into) or after it; else the text set
    // from outside.
    const struct {
        const char* grid;
        long row;
        long col;
        int page;
        const char* text;
        bool typed;
        bool enter;
        const char* message;
    } refusals[] = {
        {"gridLevels", 5, 1, 3, "-3", true, false, "Ante cannot be negative."},
        {"gridLevels", 3, 3, 3, "-200", false, false, "Big blind cannot be negative."},
        {"gridLevels", 2, 7, 3, "-200", false, false, "Break time cannot be negative."},
        {"gridLevels", 4, 2, 3, "2o", true, true, "Small Blind must be numeric."},
        {"grid", 3, 1, 4, "-200", false, false, "Payouts cannot be negative."},
        {"grid", 2, 1, 4, "3o", true, true, "Payouts must be numeric.    Set to 0 if you don't want to have a payout."},
        {"grid", 4, 2, 4, "-", true, false, "Points must be numeric.  Set to 0 if you don't want to include points."},
        {"grid", 2, 1, 4, "150", false, false, "The payout of place 1 cannot be above 100%."},
    };
    // Each refusal is set, Finish is pressed, and the cell is then fixed to 8, so each refusal is
    // the only fault left when Finish runs.
    for (const auto& r : refusals) {
        auto* g = c<ctlDataEntryGrid>(QString::fromLatin1(r.grid));
        if (r.typed) {
            w->ShowWizardPage(r.page);
            auto* cells = g->findChild<FlexGrid*>(QStringLiteral("grid"));
            // The cell centre is mapped into the viewport, which receives the mouse events for the
            // cells.
            const QPoint at = cells->viewport()->mapFrom(cells, cells->CellRect(r.row, r.col).center());
            QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, at);
            ASSERT_EQ(std::pair(g->Row(), g->Col()), std::pair(r.row, r.col)) << r.message;
            QTest::keyClicks(cells, QString::fromLatin1(r.text));
            // Without Enter, the cell editor is still open when Finish is clicked, and the typed
            // text must still count.
            if (r.enter)
                QTest::keyClick(cells, Qt::Key_Return);
        } else {
            g->setTextMatrix(r.row, r.col, QString::fromLatin1(r.text));
        }
        EXPECT_EQ(g->TextMatrix(r.row, r.col), QString::fromLatin1(r.text)) << "kept as typed: " << r.message;
        prompts.messages.clear();
        QTest::mouseClick(c<QPushButton>(QStringLiteral("cmdFinish")), Qt::LeftButton);
        EXPECT_EQ(prompts.messages, QStringList {QString::fromLatin1(r.message)});
        EXPECT_EQ(w->mintCurrentPage, r.page);
        EXPECT_FALSE(w->mbOKed);
        ASSERT_TRUE(w->focusWidget() && g->isAncestorOf(w->focusWidget())) << r.message;
        EXPECT_EQ(std::pair(g->Row(), g->Col()), std::pair(r.row, r.col)) << r.message;
        auto* cells = g->findChild<FlexGrid*>(QStringLiteral("grid"));
        // The refused cell shows selected, so the next key replaces its text.
        EXPECT_TRUE(cells->CurrentMarked()) << "shown selected: " << r.message;
        QTest::keyClicks(w->focusWidget(), QStringLiteral("8"));
        EXPECT_EQ(g->TextMatrix(r.row, r.col), QStringLiteral("8")) << r.message;
        // Typing replaced the text and cleared the mark.
        EXPECT_FALSE(cells->CurrentMarked()) << r.message;
    }
    // Finish never succeeded in the loop, so the stored tournament is unchanged.
    OpenTournament stored;
    LoadTournament(db, stored, t.glngCurrentTournamentID, false);
    EXPECT_EQ(stored.gdblLevelBigBlind[3], t.gdblLevelBigBlind[3]) << "nothing is stored";
}
