/*
 * Exercises the appearance editor opened from the main window's View menu: which buttons each
 * listed item enables, pickers that apply to the display at once, cancelled pickers that change
 * nothing, Cancel or the close box leaving tblFont empty, OK storing every entry, and rotation
 * held while the editor is up. onEditor registers a handler for the next frmFontsAndColors, then
 * triggers the menu action, so each test's steps run inside the dialog's own loop with editor
 * pointing at it. Picker answers are queued in prompts before the click that opens the picker;
 * std::nullopt stands for a cancelled picker.
 */
#include "gui/display/frmFontsAndColors.h"

#include "core/display/FontsEditor.h"
#include "core/display/ScreenObjects.h"
#include "gui/platform/MessagePrompter.h"

#include "MainWindowFixture.h"
#include "ScreenObjectIndex.h"
#include "WindowControls.h"
#include "WindowTestHelpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <functional>

namespace {

class frmFontsAndColorsTest : public TournamentWindowFixture {
protected:
    // Opens the editor as the director does, from the View menu, and runs
    // the steps on it while it is up; an editor they leave open is cancelled.
    // They run in the editor's own event loop, which no exception may leave.
    void onEditor(const std::function<void()>& steps)
    {
        // The handler runs once the editor is up, so editor is set before any step touches it.
        OnNextDialog<frmFontsAndColors>([this, steps](frmFontsAndColors& dialog) {
            editor = &dialog;
            try {
                steps();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
        // The trigger returns only after the editor has closed, so clearing editor afterwards
        // leaves a null pointer rather than one to a closed dialog.
        action("mnFonts")->trigger();
        editor = nullptr;
    }
    // Reads lstItems in row order, so an empty list means the chosen screen has no editable items.
    QStringList listed() const
    {
        QStringList texts;
        for (int r = 0; r < editor->lstItems->count(); ++r)
            texts << editor->lstItems->item(r)->text();
        return texts;
    }
    // Matches the screen by item data, not by position; an id no item carries gives findData -1,
    // and the combo box is left with nothing current.
    void choose(Long screenId) { editor->cmbScreen->setCurrentIndex(editor->cmbScreen->findData(int(screenId))); }
    void select(const char* description)
    {
        // An absent description gives indexOf -1, and setCurrentRow(-1) leaves no row current.
        editor->lstItems->setCurrentRow(int(listed().indexOf(QString::fromLatin1(description))));
    }
    // Kept in the order font, colour, header colour, edit: {true, true, false, true} for "Timer
    // Label" means every button but the header colour is on.
    EditorButtons buttons() const
    {
        return {editor->cmdFont->isEnabled(), editor->cmdColor->isEnabled(), editor->cmdHeaderColor->isEnabled(),
                editor->cmdEdit->isEnabled()};
    }
    // Returns a reference into the live screen-object table, so writes through it, as in the
    // missing-family test, change what the editor and the display use.
    ScreenObject& entry(const char* description)
    {
        ScreenObjectTable& t = screenObjects();
        return t.gtypScreenObjects[IndexOfScreenObject(t, QString::fromLatin1(description))];
    }
    QColor textColor(const char* control) const { return Control(w, control)->palette().color(QPalette::WindowText); }
    // Zero rows means nothing has been saved to tblFont.
    int storedRows() { return db.query(QStringLiteral("SELECT FontID FROM tblFont")).recordCount(); }
    // Answers the next "Properties" box with a caption, or cancels it.
    void answerLabel(std::optional<QString> caption)
    {
        // Queued with a zero delay so it runs only after the click has opened the modal box, which
        // it then finds as the active modal widget.
        QTimer::singleShot(0, w.data(), [caption] {
            auto* box = qobject_cast<frmColor*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // An empty QString is an accepted empty caption, unlike std::nullopt, which cancels.
            if (caption) {
                box->txtLabel->setText(*caption);
                QTest::mouseClick(box->cmdOK, Qt::LeftButton);
            } else {
                QTest::mouseClick(box->cmdCancel, Qt::LeftButton);
            }
        });
    }

    // Non-null only while a test's steps run inside onEditor.
    frmFontsAndColors* editor = nullptr;
};

} // namespace

TEST_F(frmFontsAndColorsTest, OpensOnThePlayersScreenWithRotationHeldUntilClosed)
{
    // Run with rotation both on and off, so the restore on closing is checked from each state.
    for (const bool rotating : {true, false}) {
        programSettings().gintRotateScreens = rotating ? 1 : 0;
        action("mnRotate")->setChecked(rotating);
        // Opened while view 3 shows, the editor still starts on the players screen.
        w->SwitchView(3);
        onEditor([&] {
            EXPECT_EQ(editor->windowTitle(), "Appearance Settings");
            EXPECT_EQ(editor->cmbScreen->currentText(), "Players/Common Fields on Non-Summary Screens");
            EXPECT_EQ(screen(), 0);
            EXPECT_EQ(editor->lstItems->currentItem()->text(), "Level Indicator");
            EXPECT_EQ(buttons(), (EditorButtons {true, true, false, false}));
            const QStringList items = listed();
            EXPECT_TRUE(items.contains("Players Grid") && items.contains("Chip Amount"));
            // The numbered chip amounts, places and payouts are not listed; the single "Chip
            // Amount" stands for them, as the font change later shown on "Chip Amount 7" bears
            // out.
            for (const char* hidden : {"Chip Amount 1", "Chip Amount 9", "Place 2", "Payout 5"})
                EXPECT_FALSE(items.contains(QString::fromLatin1(hidden))) << hidden;
            // While the editor is up, the setting reads 0 and tmrDisplay is stopped; the close box
            // brings both back to how they were.
            EXPECT_EQ(programSettings().gintRotateScreens, 0);
            EXPECT_FALSE(Control<QTimer>(w, "tmrDisplay")->isActive());

            editor->reject(); // the close box
            EXPECT_EQ(programSettings().gintRotateScreens, rotating ? 1 : 0);
            EXPECT_EQ(Control<QTimer>(w, "tmrDisplay")->isActive(), rotating);
        });
    }
}

TEST_F(frmFontsAndColorsTest, ButtonsFollowTheKindAndEachScreenListsItsOwn)
{
    onEditor([&] {
        struct Case {
            Long screen;
            const char* description;
            EditorButtons on;
        };
        // Each case pairs a screen and an item with the buttons it must enable: the seat chart
        // takes only a font, the rules only a colour.
        for (const Case& c :
             {Case {0, "Timer Label", {true, true, false, true}}, Case {0, "Players Grid", {true, true, true, false}},
              Case {9, "Table/Seat Chart", {true, false, false, false}},
              Case {4, "Rules", {false, true, false, false}}}) {
            choose(c.screen);
            EXPECT_EQ(screen(), c.screen);
            select(c.description);
            EXPECT_EQ(buttons(), c.on) << c.description;
        }
        choose(8);
        ASSERT_FALSE(listed().isEmpty());
        for (const QString& item : listed())
            EXPECT_TRUE(item.startsWith("Summary 3 ")) << item.toStdString();
        // Screen 6 lists nothing, and with no item selected every button is off.
        choose(6);
        EXPECT_TRUE(listed().isEmpty());
        EXPECT_EQ(buttons(), EditorButtons {});
    });
}

TEST_F(frmFontsAndColorsTest, PickersShowAtOnceAndCancelledOnesChangeNothing)
{
    onEditor([&] {
        select("Chip Amount");
        const QVariant before = entry("Chip Amount").FontColor;
        // The first click is cancelled and must leave FontColor as it was; the second applies
        // 0x0000FF, which all ten chip amount labels show as red at once.
        prompts.colors = {std::nullopt, 0x0000FFu};
        QTest::mouseClick(editor->cmdColor, Qt::LeftButton);
        EXPECT_EQ(entry("Chip Amount").FontColor, before);
        QTest::mouseClick(editor->cmdColor, Qt::LeftButton);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(textColor(QStringLiteral("lblChipAmount(%1)").arg(i).toLatin1().constData()), QColor(Qt::red))
                << i;

        // The first font pick is cancelled; 10.5 points is stored as 10 with italic, and 11.5 as
        // 12.
        prompts.fonts
            = {std::nullopt, FontChoice {"Arial", 10.5, false, true}, FontChoice {"Arial", 11.5, true, false}};
        const Integer size = entry("Chip Amount").FontSize;
        QTest::mouseClick(editor->cmdFont, Qt::LeftButton);
        EXPECT_EQ(entry("Chip Amount").FontSize, size);
        QTest::mouseClick(editor->cmdFont, Qt::LeftButton);
        EXPECT_EQ(entry("Chip Amount 7").FontSize, 10);
        EXPECT_TRUE(entry("Chip Amount 7").FontItalic);
        QTest::mouseClick(editor->cmdFont, Qt::LeftButton);
        EXPECT_EQ(entry("Chip Amount").FontSize, 12);
        // Sizes the display cannot take are refused, as loading them would be.
        prompts.fonts = {FontChoice {"Arial", 400, true, false}, FontChoice {"Arial", 1, true, false}};
        QTest::mouseClick(editor->cmdFont, Qt::LeftButton);
        QTest::mouseClick(editor->cmdFont, Qt::LeftButton);
        EXPECT_EQ(entry("Chip Amount").FontSize, 12);
        // Both refused sizes leave 12 in place, and each refusal gives the director one message.
        EXPECT_EQ(prompts.messages, QStringList(2, QStringLiteral("Please choose a font size from 4 to 300 points.")));

        select("Players Grid");
        const QVariant header = entry("Players Grid").HeaderColor;
        // The queued colours are used up by now, and the header colour click leaves HeaderColor
        // unchanged.
        QTest::mouseClick(editor->cmdHeaderColor, Qt::LeftButton);
        EXPECT_EQ(entry("Players Grid").HeaderColor, header);

        select("Timer Label");
        // A cancelled Properties box keeps the default caption "Time Remaining"; an empty caption
        // is accepted, stored, and shown on lblTimerCap at once.
        answerLabel(std::nullopt);
        QTest::mouseClick(editor->cmdEdit, Qt::LeftButton);
        EXPECT_EQ(entry("Timer Label").LabelText, "Time Remaining");
        answerLabel(QString());
        QTest::mouseClick(editor->cmdEdit, Qt::LeftButton);
        EXPECT_EQ(entry("Timer Label").LabelText, "");
        EXPECT_EQ(Control<QLabel>(w, "lblTimerCap")->text(), "");
    });
}

TEST_F(frmFontsAndColorsTest, CancelAndTheCloseBoxLeaveTblFontAndShowTheStoredLook)
{
    // Run once with the Cancel button and once with the close box; both must discard the colour
    // already shown in red.
    for (const bool closeBox : {false, true}) {
        onEditor([&] {
            select("Chip Amount");
            prompts.colors = {0x0000FFu};
            QTest::mouseClick(editor->cmdColor, Qt::LeftButton);
            if (closeBox)
                editor->reject();
            else
                QTest::mouseClick(editor->cmdCancel, Qt::LeftButton);
            EXPECT_EQ(storedRows(), 0);
            EXPECT_EQ(entry("Chip Amount 3").FontColor, entry("Chip Amount 3").DefaultFontColor);
            EXPECT_NE(textColor("lblChipAmount(3)"), QColor(Qt::red));
        });
    }
}

TEST_F(frmFontsAndColorsTest, ResetThenOkStoresEveryEntrysDefaultLook)
{
    onEditor([&] {
        select("Timer Label");
        prompts.colors = {0x0000FFu};
        QTest::mouseClick(editor->cmdColor, Qt::LeftButton);
        QTest::mouseClick(editor->cmdReset, Qt::LeftButton);
        // The trigger aborts only the insert of the "Rules" row, in the middle of saving every
        // entry.
        db.execute(QStringLiteral("CREATE TRIGGER Full BEFORE INSERT ON tblFont WHEN NEW.Description = 'Rules' "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        QTest::mouseClick(editor->cmdOK, Qt::LeftButton);
        // After the failed write no rows remain, the director sees the database's own message, and
        // the editor stays open with no accepted result.
        EXPECT_EQ(storedRows(), 0);
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].contains("disk full")) << prompts.messages[0].toStdString();
        EXPECT_NE(editor->result(), QDialog::Accepted);

        db.execute(QStringLiteral("DROP TRIGGER Full"));
        QTest::mouseClick(editor->cmdOK, Qt::LeftButton);
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        // One row per screen object, 179 in all; "Timer Label" is stored at its default look
        // because Reset undid the red chosen before it.
        EXPECT_EQ(storedRows(), 179);
        EXPECT_EQ(storedRows(), screenObjects().gintScreenObjectCount());
        Recordset rs = db.query(QStringLiteral("SELECT FontColor, FontSize FROM tblFont WHERE Description = ?"),
                                {QStringLiteral("Timer Label")});
        EXPECT_EQ(rs.value("FontColor").toString(), entry("Timer Label").DefaultFontColor.toString());
        EXPECT_EQ(rs.value("FontSize").toInt(), entry("Timer Label").DefaultFontSize);
    });
}

TEST_F(frmFontsAndColorsTest, OnlyTheSizeChangedInThePickerKeepsAStoredFamilyThatIsNotInstalled)
{
    // The program's own prompter is put in so that a real QFontDialog opens instead of a queued
    // answer.
    MessagePrompter picker; // the program's own font picker
    setPrompter(&picker);
    onEditor([&] {
        select("Chip Amount");
        ScreenObject& chips = entry("Chip Amount");
        chips.FontName = QStringLiteral("Zrv Missing Face");
        chips.FontSize = 14;
        chips.FontBold = true;
        chips.FontItalic = false;
        QFont opened;
        // The size box is told apart from the dialog's other line edits by its integer validator;
        // 20 is typed into it, then OK is clicked.
        OnNextDialog<QFontDialog>([&opened](QFontDialog& dialog) {
            opened = dialog.currentFont();
            for (auto* edit : dialog.findChildren<QLineEdit*>())
                if (qobject_cast<const QIntValidator*>(edit->validator())) { // the size box
                    edit->selectAll();
                    QTest::keyClicks(edit, QStringLiteral("20"));
                }
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(editor->cmdFont, Qt::LeftButton);
        setPrompter(&prompts);

        // The dialog opened on the stored 14-point bold, not italic, although the family is not
        // installed; with only the size changed, the uninstalled family is kept, stored and still
        // asked of the label.
        EXPECT_EQ(opened.pointSize(), 14);
        EXPECT_TRUE(opened.bold());
        EXPECT_FALSE(opened.italic());
        EXPECT_EQ(chips.FontName, "Zrv Missing Face");
        EXPECT_EQ(chips.FontSize, 20);
        EXPECT_TRUE(chips.FontBold);
        EXPECT_FALSE(chips.FontItalic);
        EXPECT_EQ(Control<QLabel>(w, "lblChipAmount(6)")->font().family(), "Zrv Missing Face");
    });
}

TEST_F(frmFontsAndColorsTest, TheEditedElementIsMeasuredAgainAtOnce)
{
    // The window is shown at 1280x1024 so the labels are laid out on a real screen before the
    // edits.
    showActive();
    w->resize(1280, 1024);
    onEditor([&] {
        select("Timer Label");
        answerLabel(QStringLiteral("Time Remaining in This Level"));
        QTest::mouseClick(editor->cmdEdit, Qt::LeftButton);
        select("Blinds Value");
        prompts.fonts = {FontChoice {QStringLiteral("DejaVu Sans"), 60, true, false}};
        QTest::mouseClick(editor->cmdFont, Qt::LeftButton);
        // Both labels must already be at least as large as their new text needs, with no further
        // resize or screen switch between the edit and this check.
        for (const char* name : {"lblTimerCap", "lblBlinds"}) {
            const QLabel* label = Control<QLabel>(w, name);
            EXPECT_GE(label->width(), label->sizeHint().width()) << name;
            EXPECT_GE(label->height(), label->sizeHint().height()) << name;
        }
    });
}
