/*
 * Wires the seating menu entries to commands that check the tournament, ask through a picker where
 * a choice is needed, and then pass the change to run. run stores the change with
 * StoreSeatingChange inside ReportFailures and refreshes the screens only when players changed.
 * Menu commands go through runCommand, which counts the commands in progress.
 * CheckAgainAfterCommand therefore puts off the reduce-tables check until no command is running.
 * The pickers are replaceable std::function members, and picked() drops any row outside the list.
 * CheckNotifyReduceTables shows the alert frame and plays the sound.
 */
#include "gui/floor/SeatingCommands.h"

#include "core/floor/RandomSource.h"
#include "core/floor/SeatingStore.h"
#include "core/floor/TableLabels.h"
#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/OpenTournament.h"
#include "core/store/PlayEventSound.h"
#include "core/store/ProgramSettings.h"
#include "gui/floor/MainMenus.h"
#include "gui/floor/SeatPickers.h"
#include "gui/floor/frmMain.h"
#include "gui/platform/BusyPointer.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>
#include <utility>

namespace {

// The line the picker chose, when it is one of the list's.
std::optional<int> picked(const std::function<std::optional<int>(const QStringList&)>& picker, const QStringList& lines)
{
    // With three lines only 0 to 2 pass; 3, -1 or no answer all give nullopt, and an empty list
    // rejects every index.
    const std::optional<int> chosen = picker(lines);
    if (!chosen || *chosen < 0 || *chosen >= lines.size())
        return std::nullopt;
    return chosen;
}

} // namespace

SeatingCommands::SeatingCommands(frmMain& window, const SeatingParts& parts)
    : QObject(&window)
    , w(window)
    , mParts(parts)
{
    setObjectName(QStringLiteral("SeatingCommands"));
    // By default each picker opens its modal SeatPicker over the window; tests or callers may
    // assign other functions.
    pickTable = [this](const QStringList& items) { return PickFrom(frmTables, items, &w); };
    pickSeat = [this](const QStringList& items) { return PickFrom(frmOpenSeats, items, &w); };
    pickPlayer = [this](const QStringList& items) { return PickFrom(frmPlayerList, items, &w); };

    // Each name must be in the menu catalogue, or action() throws MissingMenuEntry while the
    // window is built.
    const std::pair<const char*, void (SeatingCommands::*)()> handlers[] = {
        {"mnAssignSeatsAll", &SeatingCommands::mnAssignSeatsAll_Click},
        {"mnAssignSeatsNew", &SeatingCommands::mnAssignSeatsNew_Click},
        {"mnClearSeats", &SeatingCommands::mnClearSeats_Click},
        {"mnBalanceTables", &SeatingCommands::mnBalanceTables_Click},
        {"mnReduceTables", &SeatingCommands::DropTable},
        {"mnMovePlayerFromSeatChart", &SeatingCommands::mnMovePlayerFromSeatChart_Click},
        {"mnUnassignPlayersSeatFromSeatChart", &SeatingCommands::mnUnassignPlayersSeatFromSeatChart_Click},
        {"mnMovePlayerToSeat", &SeatingCommands::mnMovePlayerToSeat_Click},
    };
    // The member pointer is copied into the lambda, since a structured binding is not captured
    // directly.
    for (const auto& [name, handler] : handlers)
        connect(mParts.menus.action(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, handler = handler] { runCommand(handler); });
    // The players list's entries act on its selected player.
    connect(mParts.menus.action(QStringLiteral("mnMovePlayer")), &QAction::triggered, this,
            [this] { MovePlayer(w.FindPlayerIndex()); });
    connect(mParts.menus.action(QStringLiteral("mnUnassignPlayersSeat")), &QAction::triggered, this,
            [this] { UnassignPlayer(w.FindPlayerIndex()); });
}

void SeatingCommands::runCommand(void (SeatingCommands::*handler)())
{
    {
        // The count rises for the handler's duration and is restored on leaving, even by
        // exception; nested commands add up.
        const QScopedValueRollback running(mCommandsRunning, mCommandsRunning + 1);
        (this->*handler)();
    }
    // Runs after the count is restored, so a check asked for during the command happens here once.
    checkAgainIfAsked();
}

void SeatingCommands::CheckAgainAfterCommand()
{
    mCheckAgain = true;
    // A command chosen from the menu runs after the menu closed and checks
    // when it is done; a picker's own event loop may run this first, while
    // the command still waits for its choice.
    QTimer::singleShot(0, this, [this] {
        // While a command is still running this does nothing; the flag waits for that command's
        // runCommand.
        if (mCommandsRunning == 0)
            checkAgainIfAsked();
    });
}

void SeatingCommands::checkAgainIfAsked()
{
    // The flag is cleared before checking, so each request yields at most one check.
    if (!std::exchange(mCheckAgain, false))
        return;
    // Repeats the last alert's end-of-session choice, without sound.
    CheckNotifyReduceTables(mbLastAlertEndOfSession, true);
}

bool SeatingCommands::canSeat() const
{
    const OpenTournament& t = openTournament();
    // No players: the command quietly does nothing.
    if (t.gintPlayerCount() == 0)
        return false;
    if (!HasSeatsPerTable(t)) {
        prompter().message(NoSeatsPerTableMessage());
        return false;
    }
    return true;
}

void SeatingCommands::run(const std::function<ChangedPlayers(OpenTournament&)>& command)
{
    if (!canSeat())
        return;
    OpenTournament& t = openTournament();
    ChangedPlayers changed;
    {
        // The busy pointer covers only the store; it ends before the screens refresh.
        BusyPointer busy;
        // A reported failure returns without refreshing.
        if (!ReportFailures([&] { changed = StoreSeatingChange(gobjDatabase(), t, command); }))
            return;
    }
    if (!changed.empty())
        w.RefreshScreens(true);
}

void SeatingCommands::mnAssignSeatsAll_Click()
{
    run([](OpenTournament& t) { return AssignSeatsAll(t, randomSource()); });
}

void SeatingCommands::mnAssignSeatsNew_Click()
{
    run([](OpenTournament& t) { return AssignSeatsNew(t, 0, randomSource()); });
}

void SeatingCommands::mnClearSeats_Click()
{
    run([](OpenTournament& t) { return ClearAllSeats(t); });
}

void SeatingCommands::mnBalanceTables_Click()
{
    run([](OpenTournament& t) { return BalanceTables(t, randomSource()); });
}

void SeatingCommands::DropTable()
{
    if (!canSeat())
        return;
    const OpenTournament& t = openTournament();
    const QList<TableChoice> choices = DropTableChoices(t, programSettings().gintTableID);
    // Empty when no table has a seated player.
    if (choices.isEmpty()) {
        prompter().message(QStringLiteral("No player is seated at any table: there is no table to reduce."));
        return;
    }
    QStringList lines;
    for (const TableChoice& c : choices)
        lines << c.Text;
    const std::optional<int> chosen = picked(pickTable, lines);
    if (!chosen)
        return;
    // choices and lines share an order, so the picked row indexes choices.
    const Integer table = choices[*chosen].Table;
    // Checked before anything is stored; too little room stores nothing.
    if (!DropTableHasRoom(t, table)) {
        prompter().message(QStringLiteral("There are not enough empty seats at active tables to move the players from "
                                          "the table you selected to other tables."));
        return;
    }
    run([table](OpenTournament& o) { return AssignSeatsNew(o, table, randomSource()); });
}

void SeatingCommands::MovePlayer(long intPlayerIndex)
{
    const OpenTournament& t = openTournament();
    // Player indices run from 1 to gintPlayerCount; 0 (no selection) or a player who cannot be
    // seated returns silently.
    if (intPlayerIndex < 1 || intPlayerIndex > t.gintPlayerCount() || !CanBeSeated(t.gtypPlayers[intPlayerIndex]))
        return;
    const QList<SeatRef> seats = OpenSeats(t);
    QStringList lines;
    for (const SeatRef& s : seats)
        lines << GetTableAndSeat(s.Table, s.Seat);
    const std::optional<int> chosen = picked(pickSeat, lines);
    if (!chosen)
        return;
    const SeatRef seat = seats[*chosen];
    // run calls the lambda before returning, so the captured references are still alive when it
    // runs.
    run([&](OpenTournament& o) { return MovePlayerTo(o, intPlayerIndex, seat.Table, seat.Seat); });
}

void SeatingCommands::mnMovePlayerFromSeatChart_Click()
{
    const long index = w.SeatChartPlayer();
    // Below 1 means the chosen seat is empty.
    if (index < 1) {
        prompter().message(QStringLiteral("There is no player at this seat."));
        return;
    }
    MovePlayer(index);
}

void SeatingCommands::UnassignPlayer(long index)
{
    // An index below 1 is ignored without a message.
    if (index >= 1)
        run([index](OpenTournament& o) { return UnassignSeat(o, index); });
}

void SeatingCommands::mnUnassignPlayersSeatFromSeatChart_Click() { UnassignPlayer(w.SeatChartPlayer()); }

void SeatingCommands::mnMovePlayerToSeat_Click()
{
    const SeatChartCell cell = w.CurrentSeatChartCell();
    // A cell outside the table and seat ranges (a heading) does nothing.
    if (cell.Table < 1 || cell.Seat < 1)
        return;
    // An occupied seat is refused; the player must be unassigned first.
    if (w.SeatChartPlayer() >= 1) {
        prompter().message(QStringLiteral("There is already a player at this seat.  Please Unassign the seat before "
                                          "moving a player to this seat."));
        return;
    }
    const OpenTournament& t = openTournament();
    const QList<long> players = PlayersStillIn(t);
    QStringList names;
    for (const long i : players)
        names << t.gtypPlayers[i].PlayerName;
    const std::optional<int> chosen = picked(pickPlayer, names);
    if (!chosen)
        return;
    // players and names share an order, so the picked row maps to a player index.
    const long index = players[*chosen];
    run([&](OpenTournament& o) { return MovePlayerTo(o, index, cell.Table, cell.Seat); });
}

void SeatingCommands::TableSizeChanged(const BoundedArray<PlayerRecord>& before, Integer oldSize)
{
    const OpenTournament& t = openTournament();
    // An unchanged table size leaves the seats alone and skips the table check too.
    if (t.gintPlayersPerTable == oldSize)
        return;
    const ProgramSettings& ps = programSettings();
    const QList<LostSeat> lost = SeatsLost(before, t);
    // Asks only when some seats no longer exist; Yes seats the players through the menu command's
    // path.
    if (!lost.isEmpty()
        && prompter().askYesNo(SeatsLostQuestion(t, lost, ps.gintTableID, ps.gintSeatID)) == Prompter::Answer::Yes)
        mnAssignSeatsNew_Click();
    // The check always runs after a size change, with sound.
    CheckNotifyReduceTables(false, false);
}

void SeatingCommands::CheckNotifyReduceTables(bool bEndOfSession, bool bNoSound)
{
    const OpenTournament& t = openTournament();
    // Both gates must pass: the check must run for this moment, and the tables must call for an
    // alert.
    if (!TableCheckRuns(t, bEndOfSession))
        return;
    if (!CheckTables(t).Alert())
        return;
    mParts.frames.lblTableMessage->setText(
        QStringLiteral("Notice:  You have one or more tables that can be dropped and/or need to be balanced."));
    // The frame grows to its message before it is placed.
    mParts.frames.Place(w.width(), w.height());
    mParts.frames.frameAlert->show();
    mParts.frames.frameAlert->raise();
    // Remembered so that a later requested check repeats the same end-of-session choice.
    mbLastAlertEndOfSession = bEndOfSession;
    if (!bNoSound)
        PlayEventSound(8);
}
