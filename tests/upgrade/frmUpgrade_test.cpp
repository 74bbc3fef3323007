/*
 * Tests the upgrade window through its controls, as a user would, against a temporary folder
 * holding an installed ZRV, a newer one beside it and the database. Each fixture builds the
 * folder, a scripted prompts object in place of the dialogs, and real disk operations, then the
 * window over them; SetUp shows it and calls Form_Load, after which txtFile shows the installed
 * program's path. Tests click buttons or press keys, then check the recorded messages, whether the
 * window is still visible, and folder snapshots that must stay the same when an attempt fails or
 * is cancelled.
 */
#include "HeldKey.h"
#include "UpgradeTestFolder.h"
#include "upgrade/UpgradePrompts.h"
#include "upgrade/frmUpgrade.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// Records every message, and whether the busy pointer was still up then;
// answers the file picker from a script (an empty text, or none left, is a
// cancel).
class ScriptedUpgradePrompts : public UpgradePrompts {
public:
    QStringList messages;
    bool busyDuringMessage = false;
    QStringList choices;
    QStringList startPaths;

    void message(QWidget*, const QString& text) override
    {
        messages << text;
        // Once set, the flag stays set, so a single message shown while an override cursor was up
        // is enough to fail the check after a later one.
        busyDuringMessage = busyDuringMessage || QGuiApplication::overrideCursor();
    }
    std::optional<QString> chooseProgram(QWidget*, const QString& startPath) override
    {
        startPaths << startPath;
        // Choices are used up front first; an empty list gives an empty text, which is answered as
        // a cancel like an empty entry.
        const QString choice = choices.isEmpty() ? QString() : choices.takeFirst();
        return choice.isEmpty() ? std::nullopt : std::optional(choice);
    }
};

} // namespace

class UpgradeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        window.Form_Load();
    }

    template <typename T>
    T* control(const char* name) const
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    void click(const char* button) { QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton); }

    UpgradeFolder folder;
    ScriptedUpgradePrompts prompts;
    DiskFileOperations files;
    // Members are built in declaration order, so the window comes last, after the folder, prompts
    // and disk operations whose paths and addresses it is given.
    frmUpgrade window {folder.file(QStringLiteral("tool")), folder.file(QStringLiteral("data")), &prompts, &files};
};

TEST_F(UpgradeWindow, AFailureKeepsTheWindowAndEnterThenUpgradesAndEnds)
{
    EXPECT_EQ(control<QLineEdit>("txtFile")->text(), folder.paths.program);
    QFile::remove(folder.paths.database);
    const auto before = folder.snapshot();

    click("cmdUpgrade");

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("The database ")));
    // Snapshots pair bytes with permissions, so this also proves the failed attempt changed no
    // file mode.
    EXPECT_EQ(folder.snapshot(), before);
    EXPECT_TRUE(window.isVisible());

    UpgradeFolder::write(folder.paths.database, "database");
    // Return in the path presses Upgrade, the default button, now that the database is back.
    QTest::keyClick(control<QLineEdit>("txtFile"), Qt::Key_Return);

    EXPECT_EQ(prompts.messages.last(), QStringLiteral("Upgrade complete."));
    EXPECT_FALSE(prompts.busyDuringMessage);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(UpgradeFolder::read(folder.paths.program), UpgradeFolder::NewProgram());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(UpgradeWindow, BrowseCancelledKeepsThePathAndExitEndsAtOnce)
{
    const QString chosen = folder.file(QStringLiteral("elsewhere/ZRV"));
    // Three browses: the first gets an empty text and cancels, the second picks `chosen`, the
    // third finds the list empty and cancels, leaving `chosen` shown.
    prompts.choices = {QString(), chosen};

    click("cmdBrowse");
    EXPECT_EQ(control<QLineEdit>("txtFile")->text(), folder.paths.program);
    click("cmdBrowse");
    click("cmdBrowse");
    EXPECT_EQ(control<QLineEdit>("txtFile")->text(), chosen);
    // Each time in the folder of the path shown then.
    EXPECT_EQ(prompts.startPaths, (QStringList {folder.paths.program, folder.paths.program, chosen}));
    EXPECT_TRUE(prompts.messages.isEmpty());

    const auto before = folder.snapshot();
    click("cmdCancel");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(folder.snapshot(), before);
}

// Return on a button that holds the keys presses that button, not Upgrade,
// the default button that Return in the path presses.
TEST_F(UpgradeWindow, ReturnOnAFocusedButtonPressesThatButtonOnly)
{
    // Keys go to the focused widget of the active window, so Tab and Return only reach the buttons
    // once the window is active.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    const auto before = folder.snapshot();
    for (const char* name : {"cmdBrowse", "cmdCancel"}) {
        auto* button = control<QAbstractButton>(name);
        // Tabs at most ten times; with nothing focused yet, the window itself takes the key.
        for (int i = 0; i < 10 && QApplication::focusWidget() != button; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button) << name;
        QTest::keyClick(button, Qt::Key_Return);
    }
    // Only Browse opened the picker; Return on Cancel closed the window without an upgrade.
    EXPECT_EQ(prompts.startPaths.size(), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(folder.snapshot(), before);
}

// Return held down on Upgrade tries once: the failure stays up to be read,
// not closed or repeated by the keyboard's repeats.
TEST_F(UpgradeWindow, AReturnHeldDownOnUpgradeTriesOnce)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    QFile::remove(folder.paths.database);
    control<QWidget>("cmdUpgrade")->setFocus();
    HeldKey held(Qt::Key_Return);
    ASSERT_TRUE(held.hold());
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(window.isVisible());
}
