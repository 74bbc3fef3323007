#pragma once

#include "LeagueTestData.h"
#include "StoredEntrants.h"
#include "WindowControls.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"
#include "core/store/TournamentStore.h"
#include "gui/controls/FlexGrid.h"
#include "gui/floor/frmMain.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <stdexcept>
#include <utility>

// A saved tournament of three players loaded as the open tournament, and the
// tournament window on it with everything it opens recorded.
class TournamentWindowFixture : public LeagueDatabaseTest {
protected:
    void SetUp() override
    {
        LeagueDatabaseTest::SetUp();
        setProgramDatabase(&db);
        openTournament() = OpenTournament();
        programSettings() = ProgramSettings();
        programSettings().gintRotationMatrix = DefaultRotation();
        programSettings().gintSecondsForRotation = 10;
        league = addLeague(QStringLiteral("Tuesday"));
        OpenTournament& t = openTournament();
        t.glngCurrentLeagueID = league;
        t.gstrCurrentLeagueName = QStringLiteral("Tuesday");
        t.gstrTournamentName = QStringLiteral("Week 1");
        t.glngMinutesPerSession = 20;
        t.gintBlindsLevel = 1;
        t.ResetLevels();
        t.RedimPayouts();
        SaveTournament(db, t, true);
        tournament = t.glngCurrentTournamentID;
        for (const char* name : {"Anna", "Bob", "Carl"}) {
            PlayerRecord& p
                = t.gtypPlayers.empty() ? (t.gtypPlayers.redim(1, 1), t.gtypPlayers[1]) : t.gtypPlayers.append();
            p.PlayerName = QString::fromLatin1(name);
            p.PlayerID = addPlayer(p.PlayerName, {league});
        }
        WriteEntrantRows(db, t);
        ASSERT_EQ(t.gintPlayerCount(), 3);
        openWindow();
    }

    // Opens a tournament window on the open tournament, as the home window
    // does, with everything it opens recorded; not yet shown.
    void openWindow()
    {
        w = new frmMain;
        w->showWizard = [this](int page) {
            wizardPages.push_back(page);
            busyOverWizard = busyOverWizard || QGuiApplication::overrideCursor();
            return true;
        };
        w->showPlayers = [this] {
            ++playersShown;
            return true;
        };
        w->askSearchText = [this] { return searchText; };
        w->askChipCount = [this](const QString& current) {
            chipCountShown = current;
            return chipCount;
        };
        w->showHome = [this] { ++homeShown; };
        w->Form_Load();
        prompts.messages.clear();
    }

    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(top))
                m->hide();
        delete w.data();
        openTournament() = OpenTournament();
        programSettings() = ProgramSettings();
        LeagueDatabaseTest::TearDown();
    }

    // Shows the window as the home window does and waits for it to be active.
    void showActive()
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
    }

    // The menus' entries and the menus, by name.
    QAction* action(const char* name) const { return Control<QAction>(w, name); }
    QMenu* menu(const char* name) const { return Control<QMenu>(w, name); }
    Long screen() const { return openTournament().glngCurrentScreen; }
    // A column of an entrant's stored row.
    QVariant stored(long index, const char* column)
    {
        return db
            .query(QStringLiteral("SELECT \"%1\" FROM tblTournamentXPlayer WHERE PlayerID = ?").arg(column),
                   {openTournament().gtypPlayers[index].PlayerID})
            .value(QString::fromLatin1(column));
    }

    FlexGrid* seatChart() const { return Control<FlexGrid>(w, "gridTables"); }
    // Where the seat chart shows a table's seat, as the director reads it:
    // in the table's block, below its "Table n" heading, on the row that
    // begins with the seat's number, in the name column beside it.
    std::pair<long, long> seatCell(Integer table, Integer seat) const
    {
        const FlexGrid* chart = seatChart();
        const QString heading = QStringLiteral("Table %1").arg(table);
        for (long r = 0; r < chart->Rows(); ++r)
            for (long c = 0; c + 1 < chart->Cols(); ++c)
                if (chart->TextMatrix(r, c) == heading && r + seat < chart->Rows()
                    && chart->TextMatrix(r + seat, c) == QString::number(seat))
                    return {r + seat, c + 1};
        throw std::runtime_error(
            QStringLiteral("the seat chart shows no seat %1 at table %2").arg(seat).arg(table).toStdString());
    }
    // A click on a cell of the seat chart.
    void clickChart(std::pair<long, long> cell)
    {
        FlexGrid* chart = seatChart();
        const QRect r = chart->CellRect(cell.first, cell.second);
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->viewport()->mapFrom(chart, r.center()));
    }
    // Clicks a table's seat on the seat chart, drawn afresh from the open
    // tournament; the seat menu the click pops up is closed again, the seat
    // stays the chart's current cell, and the test chooses the menu's
    // entries by name.
    void clickSeat(Integer table, Integer seat)
    {
        w->RefreshScreens(true);
        clickChart(seatCell(table, seat));
        menu("mnMovePlayerPopup")->hide();
    }

    Long league = 0, tournament = 0;
    QPointer<frmMain> w; // Exit deletes the window itself
    std::vector<int> wizardPages;
    bool busyOverWizard = false;
    int playersShown = 0;
    int homeShown = 0;
    std::optional<QString> searchText;
    std::optional<QString> chipCount;
    QString chipCountShown;
};

// The suites share the one fixture.
class MainMenusTest : public TournamentWindowFixture { };
class MainKeysTest : public TournamentWindowFixture { };
class ScreenControllerTest : public TournamentWindowFixture { };
class MainWindowTest : public TournamentWindowFixture { };
class ScreenObjectsWindowTest : public TournamentWindowFixture { };
