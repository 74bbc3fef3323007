// Times the wizard's level table at 1000 levels: changing the level count,
// inserting a level and deleting one. Offscreen; prints its figures against
// the limits.

#include "BenchSupport.h"
#include "core/setup/NewTournament.h"
#include "gui/controls/ctlDataEntryGrid.h"
#include "gui/setup/frmAddEditTournament.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kRounds = 5;
// Every figure, whether level count, insert or delete, is held to this same limit.
const double kLimitMs = 100;

// Each round runs setUp untimed, then times step alone, so each step starts from the same table.
// The printed row count is the grid's Rows() less one, read after the last round.
void figure(BenchTargets& targets, const char* what, frmAddEditTournament& wizard, const std::function<void()>& setUp,
            const std::function<void()>& step)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        setUp();
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(ElapsedMs(timer));
    }
    const double median = Median(times);
    std::printf("%-44s %8.1f ms (limit %.0f ms) %s   [%ld rows]\n", what, median, kLimitMs,
                targets.verdict(median, kLimitMs), wizard.gridLevels->Rows() - 1);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);

    OpenTournament t = makeBlankTournament(QDate(2026, 3, 7));
    // The tournament starts with MaxLevels levels, so the wizard loads the full table.
    SetBenchLevels(t, MaxLevels);
    frmAddEditTournament wizard(t);
    wizard.LoadData(false);
    wizard.show();
    QComboBox* count = wizard.cmbNumLevels;

    std::printf("Level table of the set-up wizard, median of %d rounds\n", kRounds);
    BenchTargets targets;
    // The combo index is the level count less one, as the labels read it: MaxLevels − 2 sets 999,
    // MaxLevels − 1 sets 1000.
    figure(
        targets, "level count 999 -> 1000", wizard, [&] { count->setCurrentIndex(MaxLevels - 2); },
        [&] { count->setCurrentIndex(MaxLevels - 1); });
    figure(
        targets, "Insert Level at row 500 of 999", wizard,
        [&] {
            // Every round goes back to 999 levels with row 500 selected, so each timed insert
            // grows the table to 1000 from the same place.
            count->setCurrentIndex(MaxLevels - 2);
            wizard.gridLevels->setRow(500);
        },
        [&] { wizard.cmdInsertLevel->click(); });
    figure(
        targets, "Delete Selected Level at row 500 of 1000", wizard,
        [&] {
            // Going back to 1000 levels undoes the last round's delete before the next one is
            // timed.
            count->setCurrentIndex(MaxLevels - 1);
            wizard.gridLevels->setRow(500);
        },
        [&] { wizard.cmdDeleteLevel->click(); });
    return targets.exitCode();
}
