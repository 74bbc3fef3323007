/*
 * Drives a ctlButton inside a shown window to check its keyboard and mouse clicks, the focus
 * border, its colours, the caption and timer pictures chosen by DisplayType, resizing, and reading
 * stored properties. The fixture tabs from a text box to give the button keyboard focus and finds
 * the button's inner parts by object name. One spy counts Click signals for a whole test, so the
 * counts add up from step to step. The property tests build a bare button with no window.
 */
#include "gui/controls/ctlButton.h"

#include "gui/controls/RectangleShape.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown, active window with a text box and then the button, so the button
// can get the focus by the keyboard.
class ctlButtonTest : public ::testing::Test {
protected:
    // Waits until the window is active, since keyboard focus and the focus border tested below
    // need an active window; the fixed geometry puts the button below the text box.
    void SetUp() override
    {
        host.resize(300, 120);
        txtFirst->setObjectName(QStringLiteral("txtFirst"));
        txtFirst->setGeometry(10, 10, 120, 24);
        button->setObjectName(QStringLiteral("btnTest"));
        button->setGeometry(10, 50, 120, 30);
        button->setCaption(QStringLiteral("Start"));
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    // Looks up a named child of the button and fails the test, naming the part, when it is
    // missing, while still returning the null pointer.
    template <typename T>
    T* part(const char* name) const
    {
        T* found = button->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Moves focus by a real Tab key press from the text box, which reaches the button only when
    // the button is the next focus stop.
    void tabToButton()
    {
        txtFirst->setFocus();
        QTest::keyClick(txtFirst, Qt::Key_Tab);
        ASSERT_TRUE(button->hasFocus());
    }

    // The members are built in this order: the window first, so the text box and button can be its
    // children, and the button before the spy that watches it. The window deletes both children
    // when it goes.
    QWidget host;
    QLineEdit* txtFirst = new QLineEdit(&host);
    ctlButton* button = new ctlButton(&host);
    QSignalSpy clicks {button, &ctlButton::Click};
};

} // namespace

TEST_F(ctlButtonTest, EnterClicksOnlyWhileTheFocusBorderShows)
{
    auto* border = part<RectangleShape>("shpBorder");
    EXPECT_FALSE(border->isVisible());

    tabToButton();
    EXPECT_TRUE(border->isVisible());
    // Return and keypad Enter each click once while the border shows, making 2.
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 2);
    // Return with Shift, Ctrl or Alt presses no button of the program.
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(button, Qt::Key_Return, held);
    // Space gives no click either, so after the modified Returns the count is still 2.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);

    // Moving focus away hides the border, and Return sent straight to the button then does
    // nothing.
    txtFirst->setFocus();
    EXPECT_FALSE(border->isVisible());
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);

    // Focus given while disabled shows no border; enabling it afterwards
    // does not bring one, so Enter still does nothing.
    button->setEnabled(false);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_FALSE(border->isVisible());
    button->setEnabled(true);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ctlButtonTest, DisabledCaptionTakesNoClickButPicturesDo)
{
    // Disabling the button also disables its caption label, so a click on the label gives no
    // Click.
    button->setEnabled(false);
    EXPECT_FALSE(button->Enabled());
    auto* lbl = part<QLabel>("lbl");
    EXPECT_FALSE(lbl->isEnabled());
    QTest::mouseClick(lbl, Qt::LeftButton);
    // Tab passes over it: no stop that shows no border.
    txtFirst->setFocus();
    QTest::keyClick(txtFirst, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), txtFirst);
    button->setFocus();
    EXPECT_FALSE(part<RectangleShape>("shpBorder")->isVisible());
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);

    // The timer pictures still raise Click while the button is disabled: one click each on the
    // start and pause pictures makes 2.
    button->setDisplayType(1);
    QTest::mouseClick(part<QLabel>("picStartTimer"), Qt::LeftButton);
    button->setDisplayType(2);
    QTest::mouseClick(part<QLabel>("picPauseTimer"), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);

    // Once the button is enabled again and shows its caption, a click on the label is the third.
    button->setEnabled(true);
    button->setDisplayType(0);
    QTest::mouseClick(lbl, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(ctlButtonTest, ClickBesideThePictureDoesNothing)
{
    button->setDisplayType(1);
    // (3, 3) lies beside the start picture, so the press gives focus but no Click.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(button->hasFocus()); // a click still gives the focus
}

TEST_F(ctlButtonTest, ForeColorAlsoColoursTheBorder)
{
    // Colours are held with red in the low byte: 0x0000FF comes out red here, and 0xFF0000 comes
    // out blue below.
    button->setForeColor(0x0000FF);
    EXPECT_EQ(button->ForeColor(), 0x0000FFu);
    EXPECT_EQ(part<RectangleShape>("shpBorder")->borderColor(), QColor(Qt::red));
    auto* lbl = part<QLabel>("lbl");
    EXPECT_EQ(lbl->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
    // Disabled, the caption greys rather than keeping its colour.
    EXPECT_NE(lbl->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::red));

    button->setBackColor(0xFF0000);
    EXPECT_EQ(button->palette().color(QPalette::Window), QColor(Qt::blue));
}

TEST_F(ctlButtonTest, DisplayTypeSwapsCaptionAndPictures)
{
    auto* lbl = part<QLabel>("lbl");
    auto* start = part<QLabel>("picStartTimer");
    auto* pause = part<QLabel>("picPauseTimer");
    EXPECT_EQ(start->size(), QSize(20, 21));
    EXPECT_EQ(pause->size(), QSize(21, 22));

    button->setDisplayType(1);
    EXPECT_FALSE(lbl->isVisible());
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(pause->isVisible());
    button->setDisplayType(0);
    EXPECT_TRUE(lbl->isVisible());
    EXPECT_FALSE(start->isVisible());
    EXPECT_FALSE(pause->isVisible());

    // 3 is stored as given and shows only the pause picture, as 2 does.
    button->setDisplayType(2);
    button->setDisplayType(3);
    EXPECT_EQ(button->DisplayType(), 3);
    EXPECT_FALSE(lbl->isVisible());
    EXPECT_FALSE(start->isVisible());
    EXPECT_TRUE(pause->isVisible());
}

TEST_F(ctlButtonTest, ResizeFitsCaptionAndBorderToTheButton)
{
    button->resize(200, 40);
    const QRect caption = part<QLabel>("lbl")->geometry();
    // right() is the last pixel column, so 199 means the caption reaches the right edge of the
    // 200-wide button.
    EXPECT_EQ(caption.right(), 199);
    EXPECT_EQ(caption.height(), 40);
    EXPECT_EQ(part<RectangleShape>("shpBorder")->geometry(), QRect(0, 0, 200, 40));
}

TEST(ctlButtonProperties, MissingKeysGiveTheDefaults)
{
    ctlButton button;
    button.setCaption(QStringLiteral("x"));
    button.setDisplayType(2);
    // An empty map resets the caption and DisplayType set just before rather than keeping them,
    // and brings the caption label back.
    button.ReadProperties(QVariantMap());
    EXPECT_EQ(button.BackColor(), 0x8000000Fu);
    EXPECT_EQ(button.ForeColor(), 0x80000012u);
    EXPECT_EQ(button.Caption(), QString());
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.DisplayType(), 0);
    EXPECT_FALSE(button.findChild<QLabel*>(QStringLiteral("lbl"))->isHidden());
}

TEST(ctlButtonProperties, StoredValuesComeBackAsTheyWere)
{
    ctlButton button;
    const QVariantMap stored {{QStringLiteral("ForeColor"), 0x8000000Fu},
                              {QStringLiteral("BackColor"), int(0x80000012u)}, // signed as stored
                              {QStringLiteral("Caption"), QStringLiteral("Pause")},
                              {QStringLiteral("Enabled"), false},
                              {QStringLiteral("DisplayType"), 1}};
    // Each stored value comes back exactly, and the border takes the converted ForeColor.
    button.ReadProperties(stored);
    EXPECT_EQ(button.ForeColor(), 0x8000000Fu);
    EXPECT_EQ(button.BackColor(), 0x80000012u);
    EXPECT_EQ(button.Caption(), QStringLiteral("Pause"));
    EXPECT_FALSE(button.Enabled());
    EXPECT_TRUE(button.findChild<QLabel*>(QStringLiteral("lbl"))->isHidden());
    EXPECT_EQ(button.findChild<RectangleShape*>(QStringLiteral("shpBorder"))->borderColor(),
              OleColorToQColor(0x8000000F));
}

TEST(ctlButtonProperties, UnreadableValuesFallBackToTheDefaults)
{
    ctlButton button;
    // Strings where numbers are expected are not parsed; those keys take their defaults.
    button.ReadProperties(
        {{QStringLiteral("ForeColor"), QStringLiteral("red")}, {QStringLiteral("DisplayType"), QStringLiteral("two")}});
    EXPECT_EQ(button.ForeColor(), 0x80000012u);
    EXPECT_EQ(button.DisplayType(), 0);
}
