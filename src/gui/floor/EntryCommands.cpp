/*
 * Connects the main window's entry menus to the tournament operations for buy-in, rebuy, add-on,
 * clearing buys, elimination, hand-adjusted payout and awards. Each command takes its player index
 * from the seat chart or from the players grid, and stops at an index below 1. It runs the core
 * operation through store(), which writes the change inside ReportFailures. It then refreshes the
 * screens or reloads the players. askKiller, askAdjustment and askAward wrap the award dialogs as
 * plain functions, so the core code gets answers without opening windows itself.
 */
#include "gui/floor/EntryCommands.h"

#include "core/floor/AwardBookkeeping.h"
#include "core/floor/EntryOptions.h"
#include "core/floor/FloorEntries.h"
#include "core/floor/Levels.h"
#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/PlainNumberText.h"
#include "core/store/PlayEventSound.h"
#include "core/store/ProgramSettings.h"
#include "core/store/TournamentStore.h"
#include "gui/floor/AwardDialogs.h"
#include "gui/floor/ClockPanel.h"
#include "gui/floor/MainMenus.h"
#include "gui/floor/SeatingCommands.h"
#include "gui/floor/frmMain.h"
#include "gui/platform/BusyPointer.h"

#include <QAction>
#include <QLineEdit>

EntryCommands::EntryCommands(frmMain& window, const EntryParts& parts)
    : QObject(&window)
    , w(window)
    , mParts(parts)
{
    setObjectName(QStringLiteral("EntryCommands"));
    askKiller = [this](const KillQuestion& q, const OpenTournament& field, const QList<long>& stillIn,
                       const QList<long>& everyone) {
        // The pointer is set back to normal before the modal question appears.
        ShowDefaultPointer();
        frmAwardPlayer dialog(q.Message, stillIn, everyone, field, &w);
        dialog.exec();
        // OK gives Chosen with the player's index. Skip gives Skipped and Cancel gives Cancelled,
        // both with index 0.
        if (dialog.mbOKed)
            return KillAnswer {KillAnswer::Chosen, dialog.chosenPlayer()};
        return KillAnswer {dialog.mbSkipped ? KillAnswer::Skipped : KillAnswer::Cancelled, 0};
    };
    askAdjustment = [this](long index, const QString& dollars,
                           const QString& points) -> std::optional<std::pair<QString, QString>> {
        frmManualAdjust dialog(&w);
        // Setting mTournament makes the dialog weigh the typed winnings against the money taken
        // in.
        dialog.mTournament = &openTournament();
        dialog.mPlayerIndex = index;
        dialog.txtDollars->setText(dollars);
        dialog.txtPoints->setText(points);
        dialog.exec();
        if (!dialog.mbOKed)
            return std::nullopt;
        // The typed texts are returned unparsed, and only after OK.
        return std::pair {dialog.txtDollars->text(), dialog.txtPoints->text()};
    };
    askAward = [this] {
        frmAwardAward dialog(openTournament(), &w);
        dialog.exec();
        // A cancelled dialog gives 0, which AwardAward treats as no award.
        return dialog.mbOKed ? dialog.chosenAward() : 0L;
    };

    auto on = [this](const char* name, std::function<void()> handler) {
        // Each action is found by its object name on the main menus.
        connect(mParts.menus.action(QString::fromLatin1(name)), &QAction::triggered, this, std::move(handler));
    };
    on("mnBuyin", [this] { mnBuyin_Click(); });
    on("mnAddon", [this] { AddonPlayer(true); });
    on("mnClearAll", [this] { ClearAllBuys(); });
    // The players list's entries act on its selected player, the seat
    // menu's ("2") on the clicked seat's.
    const struct {
        const char* name;
        void (EntryCommands::*command)(bool);
        bool fromTableView;
    } resetting[] = {
        {"mnEliminate", &EntryCommands::EliminatePlayer, true},
        {"mnManualAdjustPayout", &EntryCommands::ManualAdjustPayout, false},
        {"mnManualAdjustPayout2", &EntryCommands::ManualAdjustPayout, true},
        {"mnAward", &EntryCommands::AwardAward, false},
        {"mnAward2", &EntryCommands::AwardAward, true},
        {"mnClearAwards", &EntryCommands::ClearAllAwards, false},
        {"mnClearAwards2", &EntryCommands::ClearAllAwards, true},
    };
    // Each entry is copied into its lambda, because the resetting array is local and is gone once
    // the constructor returns.
    for (const auto& e : resetting)
        on(e.name, [this, e] {
            // The display timer is reset before the command runs.
            w.ResetDisplayTimer();
            (this->*e.command)(e.fromTableView);
        });
}

long EntryCommands::player(bool bFromTableView) const
{
    // true takes the clicked seat's player, and false takes the players grid's selected player.
    return bFromTableView ? w.SeatChartPlayer() : playersGridPlayer();
}

bool EntryCommands::store(const std::function<void(OpenTournament&, TournamentRows&)>& operation)
{
    bool changed = false;
    // The result is true only when no failure was reported and ChangeTournament reports a change.
    // Callers skip their refresh otherwise.
    return ReportFailures([&] { changed = ChangeTournament(gobjDatabase(), openTournament(), operation); }) && changed;
}

void EntryCommands::reloadPlayers()
{
    OpenTournament& t = openTournament();
    ReportFailures([&] {
        // The players are reloaded from the database. RefreshScreens then runs even when the
        // reload failed.
        LoadTournament(gobjDatabase(), t, t.glngCurrentTournamentID, true);
        // The level's figures from the level table, as at the tournament's
        // opening.
        ::SetLevel(t, t.gintBlindsLevel);
    });
    w.RefreshScreens(true);
}

void EntryCommands::mnBuyin_Click()
{
    w.ResetDisplayTimer();
    // The buy-in menu acts on the seat chart's player.
    BuyinOrRebuy(true);
}

void EntryCommands::BuyinOrRebuy(bool bFromTableView)
{
    const long index = player(bFromTableView);
    if (index < 1)
        return;
    const OpenTournament& t = openTournament();
    // EntryOptions decides whether this player takes a buy-in or a rebuy.
    if (EntryOptions(t, t.gtypPlayers[index]).Buyin)
        BuyinPlayer(bFromTableView);
    else
        RebuyPlayer(bFromTableView);
}

void EntryCommands::BuyinPlayer(bool bFromTableView)
{
    const long index = player(bFromTableView);
    if (index < 1)
        return;
    BuyinOutcome outcome = BuyinOutcome::Bought;
    // When the store fails, no message or refresh follows.
    if (!store([&](OpenTournament& t, TournamentRows&) { outcome = ::BuyinPlayer(t, index); }))
        return;
    if (outcome == BuyinOutcome::AlreadyBoughtIn)
        prompter().message(AlreadyBoughtInMessage());
    // For PoolPastCeiling, the message is built from the buy-in amount, and an empty text is shown
    // when none is returned.
    if (outcome == BuyinOutcome::PoolPastCeiling)
        prompter().message(
            PoolPastCeiling(openTournament(), openTournament().gdblBuyin, programSettings().gstrMoneyFormat)
                .value_or(QString()));
    w.RefreshScreens(false);
}

bool EntryCommands::storeOffered(long index, double amount, bool (*operation)(OpenTournament&, long))
{
    if (index < 1)
        return false;
    // The ceiling is checked before the store, so a refused amount leaves the tournament
    // unchanged.
    if (const std::optional<QString> tooLarge
        = PoolPastCeiling(openTournament(), amount, programSettings().gstrMoneyFormat)) {
        prompter().message(*tooLarge);
        return false;
    }
    bool offered = false;
    if (!store([&](OpenTournament& t, TournamentRows&) { offered = operation(t, index); }))
        return false;
    // Refused or not, what is shown follows what is offered now.
    w.RefreshScreens(false);
    return offered;
}

void EntryCommands::RebuyPlayer(bool bFromTableView)
{
    // The sound plays only when the rebuy was offered and stored.
    if (storeOffered(player(bFromTableView), openTournament().gdblRebuyAmount, &::RebuyPlayer))
        PlayEventSound(10);
}

void EntryCommands::AddonPlayer(bool bFromTableView)
{
    storeOffered(player(bFromTableView), openTournament().gdblAddonAmount, &::AddonPlayer);
}

void EntryCommands::ClearAllBuys()
{
    // Clearing buys always uses the players grid's selection.
    const long index = player(false);
    if (index < 1 || !store([index](OpenTournament& t, TournamentRows&) { ::ClearAllBuys(t, index); }))
        return;
    w.RefreshScreens(false);
}

void EntryCommands::EliminatePlayer(bool bFromTableView)
{
    const long index = player(bFromTableView);
    if (index < 1)
        return;
    const bool track = programSettings().gintTrackKills == 1;

    // Every question is asked before anything is stored. A nullopt means the director cancelled,
    // and nothing changes.
    const std::optional<std::vector<KillAnswer>> answers
        = AskEliminationQuestions(openTournament(), index, track, askKiller);
    if (!answers)
        return;

    EliminationResult result;
    // The recorded answers are replayed into the core elimination, so no dialog opens while the
    // store runs under the busy pointer.
    const AskKiller replay = ReplayKillAnswers(*answers);
    {
        BusyPointer busy;
        if (!store([&](OpenTournament& t, TournamentRows& rows) {
                result = ::EliminatePlayer(t, index, track, replay, rows);
            }))
            return;
    }
    // Refused only shows a message, and NotOffered only refreshes. Eliminated pauses the clock
    // when there is a winner, then plays the sound and checks the table count, and then falls
    // through to the reload below.
    switch (result.Outcome) {
    case EliminationResult::Refused:
        prompter().message(CannotUnEliminateMessage());
        return;
    case EliminationResult::NotOffered:
        w.RefreshScreens(false);
        return;
    case EliminationResult::Eliminated:
        if (result.Winner != 0)
            mParts.clock.mnClockPause_Click();
        PlayEventSound(1);
        mParts.seating.CheckNotifyReduceTables(false, false);
        break;
    default:
        break;
    }
    reloadPlayers();
}

void EntryCommands::ManualAdjustPayout(bool bFromTableView)
{
    const long index = player(bFromTableView);
    if (index < 1)
        return;
    const PlayerRecord& p = openTournament().gtypPlayers[index];
    // The dialog opens with the player's current payout and points as text.
    const auto typed = askAdjustment(index, AmountText(p.Payout), PlainNumberText(p.Points));
    if (!typed)
        return;
    // Both typed texts are turned into numbers by NzDouble before the store.
    const double payout = NzDouble(typed->first);
    const double points = NzDouble(typed->second);
    if (store([&](OpenTournament& t, TournamentRows& rows) { ::ManualAdjustPayout(t, index, payout, points, rows); }))
        reloadPlayers();
}

void EntryCommands::AwardAward(bool bFromTableView)
{
    const long index = player(bFromTableView);
    if (index < 1)
        return;
    const long award = askAward();
    // An award below 1 means none was chosen.
    if (award < 1)
        return;
    if (store([&](OpenTournament& t, TournamentRows& rows) { GiveAwardToPlayer(t, index, award, rows); }))
        reloadPlayers();
}

void EntryCommands::ClearAllAwards(bool bFromTableView)
{
    const long index = player(bFromTableView);
    // Unlike the other commands, this one tells the director when no player is selected.
    if (index < 1) {
        prompter().message(NoPlayerSelectedMessage());
        return;
    }
    if (store([&](OpenTournament& t, TournamentRows& rows) {
            RevokePlayerAwards(t, index);
            // The player's id goes into rows.Named together with the revoked awards.
            rows.Named.insert(t.gtypPlayers[index].PlayerID);
        }))
        reloadPlayers();
}
