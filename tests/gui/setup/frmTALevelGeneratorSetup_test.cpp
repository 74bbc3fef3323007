/*
 * Drives the level-generator setup dialog and checks what its OK stores. It stores the program
 * settings, which LoadSettings reads back as after a restart, and the default small-blind table in
 * tblDefaultSmallBlind. Each test starts from default-constructed settings loaded afresh, and
 * TearDown puts the original settings back, so nothing one test stores reaches the next. Refused
 * entries and a failing table write must leave both stores as they were, keep the dialog open and
 * give the keys back to the refused entry. A layout test checks that the note lies below the
 * table.
 */
#include "LeagueTestData.h"
#include "WindowTestHelpers.h"
#include "core/setup/BlindGenerator.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/ctlDataEntryGrid.h"
#include "gui/setup/frmTALevelGeneratorSetup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class LevelGeneratorSetup : public LeagueDatabaseTest {
protected:
    void SetUp() override
    {
        LeagueDatabaseTest::SetUp();
        // The dialog reads and writes the table through the program database, so it is pointed at
        // this test's database before any dialog is built.
        setProgramDatabase(&db);
        // programSettings() is shared by the whole process; this copy is put back in TearDown.
        kept = programSettings();
        // Default-constructed settings followed by LoadSettings is the same sequence the first
        // test repeats to stand for a restart.
        programSettings() = ProgramSettings();
        LoadSettings(programSettings());
    }
    void TearDown() override
    {
        programSettings() = kept;
        LeagueDatabaseTest::TearDown();
    }
    // Number of amounts stored in the default small-blind table, read straight from the database
    // after an OK.
    long savedRows()
    {
        return db.query(QStringLiteral("SELECT COUNT(*) AS N FROM tblDefaultSmallBlind"))
            .value(QStringLiteral("N"))
            .toInt();
    }

    ProgramSettings kept;
};

TEST_F(LevelGeneratorSetup, OkStoresSettingsAndTableThatOutlastARestart)
{
    {
        frmTALevelGeneratorSetup d;
        EXPECT_TRUE(d.optTable->isChecked());
        EXPECT_TRUE(d.gridLevels->isEnabled());
        // The grid opens on the built-in table, with .05 on row 1 and 1,500 on row 22, in a
        // 500-row grid that leaves room to add amounts.
        EXPECT_EQ(d.gridLevels->TextMatrix(1, 0), QStringLiteral(".05"));
        EXPECT_EQ(d.gridLevels->TextMatrix(22, 0), QStringLiteral("1,500"));
        EXPECT_EQ(d.gridLevels->Rows(), 500);
        // Row 2 is cleared and an amount with a decimal part is typed on row 60, well below the
        // last built-in row, so the stored count shows both what is dropped and what is kept.
        d.gridLevels->setTextMatrix(2, 0, QString());
        d.gridLevels->setTextMatrix(60, 0, QStringLiteral("1,500.5"));
        d.optDouble->setChecked(true);
        // With the double option chosen the table no longer applies, so its grid is disabled; its
        // edits are still saved, as the count below shows.
        EXPECT_FALSE(d.gridLevels->isEnabled());
        // Zero safety levels is accepted; only a negative count is refused.
        d.txtNumSafety->setText(QStringLiteral("0"));
        d.txtStartingBig->setText(QStringLiteral("2.5"));
        d.chkLimitByChip->setChecked(false);
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // 57 built-in amounts, less the one cleared on row 2, plus 1,500.5 from row 60, gives 57 rows.
    EXPECT_EQ(savedRows(), 57);
    EXPECT_TRUE(LoadDefaultSmallBlinds(db, false).contains(1500.5f));

    // Restart: the settings come from Defaults.ini, the table from the database.
    programSettings() = ProgramSettings();
    LoadSettings(programSettings());
    frmTALevelGeneratorSetup again;
    EXPECT_FALSE(again.chkLimitByChip->isChecked());
    EXPECT_TRUE(again.optDouble->isChecked());
    EXPECT_EQ(again.txtStartingBig->text(), QStringLiteral("2.5"));
    // Row 57 still shows the largest built-in amount, so the added 1,500.5 does not come after it
    // at the end of the reloaded table.
    EXPECT_EQ(again.gridLevels->TextMatrix(57, 0), QStringLiteral("1,000,000,000"));

    // Restore Defaults after a longer table saves the 57 built-in rows only.
    for (long r = 58; r <= 60; ++r)
        again.gridLevels->setTextMatrix(r, 0, QString::number(2000000000 + r));
    again.cmdRestore->click();
    EXPECT_TRUE(again.optTable->isChecked());
    EXPECT_EQ(again.txtNumSafety->text(), QStringLiteral("3"));
    again.cmdOK->click();
    EXPECT_EQ(savedRows(), 57);
    EXPECT_EQ(LoadDefaultSmallBlinds(db, false), BuiltInSmallBlinds());
    // The safety count that Restore Defaults set to 3 is what OK stores.
    EXPECT_EQ(programSettings().gintTANumSafetySessions, 3);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(LevelGeneratorSetup, RefusalsAndFailuresStoreNothing)
{
    // A stored table of 25 and 50 that every refused or failed OK below must leave as it is.
    SaveDefaultSmallBlinds(db, {25, 50});
    frmTALevelGeneratorSetup d;
    // Shown so the mouse and key events below reach the grid's viewport.
    d.show();
    d.txtRoundTo->setText(QStringLiteral("0"));
    // A round-to of 0 is refused first; then a round-to of 5 passes and -2 safety levels is
    // refused, each with its own message.
    d.cmdOK->click();
    d.txtRoundTo->setText(QStringLiteral("5"));
    d.txtNumSafety->setText(QStringLiteral("-2"));
    d.cmdOK->click();
    EXPECT_EQ(prompts.messages,
              (QStringList {QStringLiteral("The time for each level must be rounded to at least 1 minute."),
                            QStringLiteral("The number of 'safety' levels cannot be negative.")}));

    // A slip typed into the table (Enter keeps it) is refused, not left out,
    // and its cell is current with the text selected.
    d.txtNumSafety->setText(QStringLiteral("3"));
    // The inner FlexGrid takes the clicks and keys; the cell's rectangle is mapped from the grid
    // to its viewport, where the click is sent.
    auto* cells = d.gridLevels->findChild<FlexGrid*>(QStringLiteral("grid"));
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                      cells->viewport()->mapFrom(cells, cells->CellRect(2, 0).center()));
    // "1o" has a letter o in place of a zero, so the cell does not hold a number.
    QTest::keyClicks(cells, QStringLiteral("1o"));
    QTest::keyClick(cells, Qt::Key_Return);
    d.cmdOK->click();
    EXPECT_EQ(prompts.messages.value(2), SmallBlindsNumericMessage());
    // The refused cell's row is current again and its text is selected, so typing 75 replaces "1o"
    // whole.
    EXPECT_EQ(d.gridLevels->Row(), 2);
    QTest::keyClicks(cells, QStringLiteral("75"));
    EXPECT_EQ(d.gridLevels->TextMatrix(2, 0), QStringLiteral("75"));
    EXPECT_EQ(LoadDefaultSmallBlinds(db, false), (QList<Single> {25, 50}));

    // The trigger lets 25 through but aborts any insert over 40, so the save fails partway through
    // the table.
    db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tblDefaultSmallBlind WHEN NEW.Amount > 40 "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    d.txtNumSafety->setText(QStringLiteral("4"));
    d.cmdOK->click();
    // The failure adds one message, the fourth, and the dialog stays open.
    EXPECT_EQ(prompts.messages.size(), 4);
    EXPECT_TRUE(d.isVisible());
    // Nothing changes: the table from before the failed save is still stored, and round-to and
    // safety count keep their loaded values, not the 5 and 4 typed into the dialog.
    EXPECT_EQ(LoadDefaultSmallBlinds(db, false), (QList<Single> {25, 50}));
    EXPECT_EQ(programSettings().gintTARoundSessionTimeTo, 10);
    EXPECT_EQ(programSettings().gintTANumSafetySessions, 3);
}

// An entry typed into a box and refused at OK (Tab to it, Return): the keys
// are back on that box with its text selected, so that what the director
// types next replaces it.
TEST_F(LevelGeneratorSetup, ARefusedEntryTakesTheKeysBackWithItsTextSelected)
{
    // Each box gets a fresh dialog; SCOPED_TRACE names the box in any failure.
    for (const char* name : {"txtRoundTo", "txtNumSafety", "txtStartingBig", "txtEndingBig"}) {
        SCOPED_TRACE(name);
        frmTALevelGeneratorSetup d;
        d.show();
        // Tab focus and the Return key only work once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* box = d.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(TabTo(box));
        // "abc" is not a number in any of these boxes, so OK refuses it.
        QTest::keyClicks(box, QStringLiteral("abc"));
        ASSERT_TRUE(TabTo(d.cmdOK));
        QTest::keyClick(d.cmdOK, Qt::Key_Return);
        ASSERT_TRUE(d.isVisible());
        // After the refusal the box has the keys again, and typing 10 replaces the selected "abc"
        // rather than adding to it.
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        EXPECT_EQ(box->text(), QStringLiteral("10"));
    }
    // One refusal message per box.
    EXPECT_EQ(prompts.messages.size(), 4);
}

// The introduction wraps; the small-blind table and the note under it both
// show whole, one above the other, at the least height the window takes.
TEST_F(LevelGeneratorSetup, TheNoteStandsUnderTheWholeTable)
{
    frmTALevelGeneratorSetup d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The note label is found by the start of its text.
    const QLabel* note = nullptr;
    for (const QLabel* l : d.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Note:")))
            note = l;
    ASSERT_TRUE(note);
    // Checked at the window's opening height and again at its minimum height.
    for (const int height : {d.height(), d.minimumHeight()}) {
        d.resize(d.width(), height);
        // The resize may take effect later, and the window never goes below its minimum, so the
        // test waits for the larger of the two heights.
        QTRY_COMPARE(d.height(), std::max(height, d.minimumHeight()));
        // Both points are mapped into the dialog's coordinates: the top of the note must lie below
        // the table's bottom edge.
        const QPoint tableBottom = d.gridLevels->mapTo(&d, d.gridLevels->rect().bottomLeft());
        EXPECT_GT(note->mapTo(&d, QPoint(0, 0)).y(), tableBottom.y()) << "window height " << d.height();
    }
}
