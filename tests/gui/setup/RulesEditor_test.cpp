/*
 * Tests the rich-text editor for tournament rules and custom messages, and the checklist window.
 * Plain text loaded through LoadStoredRichText takes the editor's default look. That look must
 * carry into newly typed paragraphs and survive StoredRichText followed by a reload, while HTML
 * keeps its own formatting. EditRichText returns the HTML on OK and nothing on Cancel. Keyboard
 * tests check that Tab types into the text while Ctrl+Tab moves focus. The checklist test feeds
 * queued answers to its save prompt: a cancel, a file and a folder.
 */
#include "TestSupport.h"
#include "core/setup/NewTournament.h"
#include "gui/controls/RichTextBox.h"
#include "gui/setup/frmChecklist.h"
#include "gui/setup/frmRulesAndMessage.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Presses a dialog's button once its event loop runs.
void pressLater(const char* button)
{
    // The call after this blocks in a modal dialog. The zero-delay timer fires once that dialog's
    // event loop runs and clicks the named button on every visible dialog that has one. If no
    // dialog is open it does nothing.
    QTimer::singleShot(0, [button] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible())
                if (auto* b = d->findChild<QPushButton*>(QString::fromLatin1(button)))
                    b->click();
    });
}

// The alignment a paragraph shows: its own, else the document's default.
Qt::Alignment shownAlignment(const QTextBlock& block)
{
    const QTextBlockFormat f = block.blockFormat();
    // A paragraph without an alignment of its own shows the document default, so both places are
    // read.
    const Qt::Alignment a = f.hasProperty(QTextFormat::BlockAlignment)
        ? f.alignment()
        : block.document()->defaultTextOption().alignment();
    // Only the horizontal bits are kept, so a comparison with AlignHCenter ignores any vertical
    // flag.
    return a & Qt::AlignHorizontal_Mask;
}

// The font the characters before the cursor show in.
QFont shownFont(const QTextEdit& box, const QTextCursor& at)
{
    // Properties the character format leaves unset come from the document's default font.
    return at.charFormat().font().resolve(box.document()->defaultFont());
}

} // namespace

class RulesEditor : public DataFolderTest { };

TEST_F(RulesEditor, PlainTextTakesTheDefaultLookAndHtmlKeepsItsOwn)
{
    frmRulesAndMessage editor;
    EXPECT_EQ(editor.cmbFontName->currentText(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(editor.cmbFontSize->count(), 33);
    EXPECT_EQ(editor.cmbFontSize->currentText(), QStringLiteral("24"));

    LoadStoredRichText(editor.rtbRules, SampleRules());
    QTextCursor c(editor.rtbRules->document());
    // The cursor reports the format of the character before it, so it moves one step in to read
    // the first character.
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().fontPointSize(), 24);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(shownAlignment(c.block()), Qt::AlignHCenter);
    // The text is unchanged apart from CRLF becoming LF.
    EXPECT_EQ(editor.rtbRules->toPlainText(),
              QString(SampleRules()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    const QString html
        = QStringLiteral("<html><body><p align=\"right\"><span style=\"font-size:11pt;\">Small print</span>"
                         "</p></body></html>");
    LoadStoredRichText(editor.rtbRules, html);
    QTextCursor h(editor.rtbRules->document());
    h.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(h.charFormat().fontPointSize(), 11);
    EXPECT_TRUE(h.block().blockFormat().alignment().testFlag(Qt::AlignRight));
    // Loading HTML clears the default look set for the earlier plain text.
    EXPECT_NE(editor.rtbRules->document()->defaultFont().family(), QStringLiteral("Times New Roman"))
        << "no default look left from the plain text before";
}

TEST_F(RulesEditor, PlainRulesKeepTheDefaultLookInNewParagraphsAndStoreIt)
{
    frmRulesAndMessage editor;
    LoadStoredRichText(editor.rtbRules, SampleRules());
    editor.show();
    QTextEdit* box = editor.rtbRules;
    box->setFocus();
    // Ctrl+End goes to the document's end, and the two Returns open a blank paragraph and then the
    // new one.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("4.  No phones at the table."));

    const QTextCursor typed = box->textCursor();
    EXPECT_EQ(typed.block().text(), QStringLiteral("4.  No phones at the table."));
    EXPECT_EQ(typed.block().previous().text(), QString()) << "Enter, Enter leaves a blank line";
    const QFont font = shownFont(*box, typed);
    EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(font.pointSize(), 24);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(shownAlignment(typed.block()), Qt::AlignHCenter);

    // Stored and read back, the new paragraph looks the same.
    QTextEdit reread;
    // In the round trip, the text is stored and loaded into a separate editor with its own
    // defaults.
    LoadStoredRichText(&reread, StoredRichText(box));
    const QTextBlock last = reread.document()->lastBlock();
    ASSERT_EQ(last.text(), QStringLiteral("4.  No phones at the table."));
    QTextCursor end(last);
    // The format is read at the block's end, after all its characters.
    end.movePosition(QTextCursor::EndOfBlock);
    EXPECT_EQ(shownFont(reread, end).pointSize(), 24);
    EXPECT_TRUE(shownFont(reread, end).bold());
    EXPECT_EQ(shownAlignment(last), Qt::AlignHCenter);
}

TEST_F(RulesEditor, OkStoresHtmlAndCancelNothing)
{
    // The press is scheduled before the blocking call, because EditRichText opens its dialog
    // modally.
    pressLater("cmdOK");
    const std::optional<QString> kept = EditRichText(nullptr, QStringLiteral("Edit Tournament Rules"), SampleRules());
    ASSERT_TRUE(kept);
    // Qt's HTML export starts with a DOCTYPE, so OK returns HTML even for plain input.
    EXPECT_TRUE(kept->startsWith(QStringLiteral("<!DOCTYPE HTML")));
    EXPECT_TRUE(kept->contains(QStringLiteral("Minimum bet is the big blind.")));

    pressLater("cmdCancel");
    // Cancel gives an empty optional.
    EXPECT_FALSE(EditRichText(nullptr, QStringLiteral("Edit Custom Message"), SampleCustomMessage()));
}

// Tab types a tab into the text, as the rules may want; Ctrl+Tab leaves
// the text for OK, and Ctrl+Shift+Tab for the format buttons above it.
TEST_F(RulesEditor, CtrlTabLeavesTheTextWhereTabTypesATab)
{
    frmRulesAndMessage editor;
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // The text box holds focus as the editor opens.
    ASSERT_EQ(QApplication::focusWidget(), editor.rtbRules);
    QTest::keyClick(editor.rtbRules, Qt::Key_Tab);
    EXPECT_EQ(editor.rtbRules->toPlainText(), QStringLiteral("\t"));
    QTest::keyClick(editor.rtbRules, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor.cmdOK);
    // Shift+Tab from OK goes back into the text.
    QTest::keyClick(editor.cmdOK, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), editor.rtbRules);
    QTest::keyClick(editor.rtbRules, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor.cmdRight);
    // Leaving with Ctrl+Tab and Ctrl+Shift+Tab typed nothing, so the single tab is still the whole
    // text.
    EXPECT_EQ(editor.rtbRules->toPlainText(), QStringLiteral("\t"));
}

TEST_F(RulesEditor, ChecklistSavesItsTextOrSaysWhyNot)
{
    frmChecklist list(QStringLiteral("Tournament Checklist for\r\nFriday\r\n"));
    // Each Save As takes the next queued answer, and nullopt acts as a cancelled file prompt.
    prompts.files.push_back(std::nullopt);
    list.cmdSaveAs->click();
    EXPECT_TRUE(prompts.messages.isEmpty()) << "a cancel stays quiet";

    prompts.files.push_back(path(QStringLiteral("list.txt")));
    list.cmdSaveAs->click();
    QFile saved(path(QStringLiteral("list.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is saved byte for byte, with its CRLF line ends kept.
    EXPECT_EQ(saved.readAll(), QByteArray("Tournament Checklist for\r\nFriday\r\n"));

    prompts.files.push_back(dir.path()); // a folder: it cannot be written
    list.cmdSaveAs->click();
    // Only the folder produced a message.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("The checklist could not be saved: ")));
}
