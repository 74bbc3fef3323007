#include "MainWindowFixture.h"

#include "core/store/MoneyRules.h"
#include "gui/controls/FlexGrid.h"

#include <QPushButton>

// Bob has bought in and rebought so much that the money taken in is 10 short
// of what sums of money keep to the cent: a rebuy or an add-on of 20 is
// refused, in the money format, whatever the currency.
TEST_F(MainWindowTest, ARebuyOrAddonPastTheCeilingIsRefusedInTheMoneyFormat)
{
    programSettings().gstrMoneyFormat = QStringLiteral("EUR #,##0");
    OpenTournament& t = openTournament();
    t.gdblBuyin = 20;
    t.gdblRebuyAmount = 20;
    t.gdblAddonAmount = 20;
    t.gintAllowRebuys = 1;
    t.gintAllowAddons = 1;
    for (long i = 1; i <= t.gintPlayerCount(); ++i) {
        PlayerRecord& p = t.gtypPlayers[i];
        p.TotalBuyin = 20;
        if (p.PlayerName == QStringLiteral("Bob"))
            p.TotalRebuy = Total::Ceiling - 70;
    }
    WriteEntrantRows(db, t);
    showActive();
    w->RefreshScreens(true);
    auto* grid = Control<FlexGrid>(w, "grid");
    ASSERT_EQ(grid->TextMatrix(1, 6), QStringLiteral("Bob"));
    const QString refused
        = QStringLiteral("This entry would take the money taken in past EUR 9,999,999,999,999.99, the "
                         "most that is kept to the cent.  Nothing was entered.");
    for (const char* button : {"cmdBuyin", "cmdAddon"}) {
        SCOPED_TRACE(button);
        prompts.messages.clear();
        const QRect bob = grid->CellRect(1, 6);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->mapFrom(grid, bob.center()));
        auto* press = Control<QPushButton>(w, button);
        ASSERT_TRUE(press->isVisible() && press->isEnabled());
        QTest::mouseClick(press, Qt::LeftButton);
        EXPECT_EQ(prompts.messages, QStringList {refused});
    }
    EXPECT_EQ(stored(2, "TotalRebuy").toDouble(), Total::Ceiling - 70);
    EXPECT_EQ(stored(2, "TotalAddon").toDouble(), 0);
}
