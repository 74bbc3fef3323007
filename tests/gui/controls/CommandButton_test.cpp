#include "gui/controls/CommandButton.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Enter on the keypad is Return: on a button that holds the keys it presses
// that button, not the dialog's default, and a key held down presses it
// once.
TEST(CommandButton, KeypadEnterOnTheFocusedButtonPressesThatButtonOnly)
{
    QDialog dialog;
    auto* txtName = new QLineEdit(&dialog);
    QPushButton* cmdOK = CommandButton(&dialog, QStringLiteral("cmdOK"), QStringLiteral("OK"), true);
    QPushButton* cmdSearch = CommandButton(&dialog, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    txtName->move(0, 0);
    cmdOK->move(0, 40);
    cmdSearch->move(100, 40);
    QSignalSpy ok(cmdOK, &QPushButton::clicked);
    QSignalSpy search(cmdSearch, &QPushButton::clicked);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    cmdSearch->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(cmdSearch->hasFocus());

    QTest::keyClick(cmdSearch, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyPress(cmdSearch, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::simulateEvent(cmdSearch, true, Qt::Key_Enter, Qt::KeypadModifier, QString(), true); // held down
    QTest::keyRelease(cmdSearch, Qt::Key_Enter, Qt::KeypadModifier);

    EXPECT_EQ(search.count(), 2);
    EXPECT_EQ(ok.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}
