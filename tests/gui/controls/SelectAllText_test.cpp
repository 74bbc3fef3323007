#include "gui/controls/SelectAllText.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

TEST(SelectAllText, SelectsTheWholeTextOfEitherKindOfBox)
{
    QLineEdit line(QStringLiteral("250"));
    line.setCursorPosition(1);
    SelectAllText(&line);
    EXPECT_EQ(line.selectedText(), QStringLiteral("250"));

    QTextEdit rich;
    rich.setPlainText(QStringLiteral("House rules"));
    SelectAllText(&rich);
    EXPECT_EQ(rich.textCursor().selectedText(), QStringLiteral("House rules"));

    SelectAllText(static_cast<QLineEdit*>(nullptr));
}

// A click into the box leaves its whole text selected, not the cursor where
// the click fell, so what is typed replaces it.
TEST(SelectAllText, ABoxThatSelectsOnFocusDoesSoWhenClickedInto)
{
    QWidget window;
    auto* first = new QLineEdit(QStringLiteral("10"), &window);
    auto* box = new QLineEdit(QStringLiteral("250"), &window);
    box->move(0, 40);
    SelectAllOnFocus(box);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([box] { return box->selectedText() == QStringLiteral("250"); }, 5000));
}
