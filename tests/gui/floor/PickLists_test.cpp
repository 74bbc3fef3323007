#include "TestSupport.h"
#include "gui/controls/ctlDataEntryGrid.h"
#include "gui/floor/AwardDialogs.h"
#include "gui/floor/SeatPickers.h"

#include "core/store/OpenTournament.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

namespace {

// A dialog in which the director must pick one row of a list: the row its
// list shows as current and the one its OK took (the first row is 0,
// nothing -1).
struct PickCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(const OpenTournament&)> open;
    std::function<long(const QDialog&)> current;
    std::function<long(const QDialog&)> taken;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

long currentRow(const QDialog& d) { return d.findChild<QListWidget*>()->currentRow(); }

PickCase seatPicker(const char* name, const SeatPicker::Texts& texts)
{
    return {name,
            [&texts](const OpenTournament&) {
                return std::make_unique<SeatPicker>(
                    texts, QStringList {QStringLiteral("1 - 4 Players"), QStringLiteral("2 - 3 Players")});
            },
            currentRow, [](const QDialog& d) { return long(static_cast<const SeatPicker&>(d).ListIndex()); }};
}

// Who eliminated a player, or who gets the bounty on him: the players
// still in, or everyone after "Show All Players".
PickCase awardPlayer(const char* name, bool showAll)
{
    return {name,
            [showAll](const OpenTournament& t) {
                auto d = std::make_unique<frmAwardPlayer>(QStringLiteral("Please select the player who eliminated Cy?"),
                                                          QList<long> {1, 2}, QList<long> {1, 2, 3}, t);
                if (showAll)
                    d->chkShowAllPLayers->click();
                return d;
            },
            currentRow, [](const QDialog& d) { return static_cast<const frmAwardPlayer&>(d).chosenPlayer() - 1; }};
}

// Which of the free awards the player gets, in a grid under its header.
PickCase awardAward()
{
    return {"Award", [](const OpenTournament& t) { return std::make_unique<frmAwardAward>(t); },
            [](const QDialog& d) { return static_cast<const frmAwardAward&>(d).gridAwards->Row() - 1; },
            [](const QDialog& d) { return static_cast<const frmAwardAward&>(d).chosenAward() - 1; }};
}

class PickListTest : public DataFolderTest, public ::testing::WithParamInterface<PickCase> {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        t.gtypPlayers.redim(1, 3);
        t.gtypAwards.redim(1, 2);
        for (long i = 1; i <= 3; ++i)
            t.gtypPlayers[i].PlayerName = QStringLiteral("Player %1").arg(i);
        for (long i = 1; i <= 2; ++i) {
            t.gtypAwards[i].AwardID = i;
            t.gtypAwards[i].Description = QStringLiteral("Award %1").arg(i);
        }
    }
    OpenTournament t;
};

} // namespace

// No row looks chosen as the list opens, and Return then chooses none; the
// first Down chooses the first row, and Return takes what the list shows.
TEST_P(PickListTest, TheFirstDownChoosesTheFirstRowAndReturnTakesIt)
{
    const std::unique_ptr<QDialog> dialog = GetParam().open(t);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QWidget* list = QApplication::focusWidget();
    ASSERT_TRUE(list);
    EXPECT_EQ(GetParam().current(*dialog), -1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(prompts.messages.size(), 1);

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(GetParam().current(*dialog), 0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(GetParam().taken(*dialog), 0);
}

INSTANTIATE_TEST_SUITE_P(Floor, PickListTest,
                         ::testing::Values(seatPicker("Tables", frmTables), seatPicker("OpenSeats", frmOpenSeats),
                                           seatPicker("PlayerList", frmPlayerList), awardPlayer("WhoEliminated", false),
                                           awardPlayer("ShowAllPlayers", true), awardAward()),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });
