/*
 * Keeps the wizard's award grid as rows of seven texts, and checks and weighs awards against the
 * money. WizardAwardList holds the rows; grid rows count from 1, row r being mRows[r - 1], and an
 * empty list shows the single placeholder row. ValidateAward runs the dialog's checks. AwardClaims
 * gathers the money figures that AwardQuestion and AutomaticBountyQuestion hand to
 * MoneyClaimsText, and AwardsPastCeiling refuses sums past the ceiling. The delete questions look
 * up held awards in the stored tournament.
 */
#include "core/setup/WizardAwards.h"

#include "core/floor/AwardBookkeeping.h"
#include "core/store/Awards.h"
#include "core/store/MoneyFormat.h"
#include "core/store/MoneyRules.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/PlainNumberText.h"

#include <QSet>
#include <algorithm>
#include <tuple>

WizardAwardList::WizardAwardList(const QList<QStringList>& rows)
{
    for (const QStringList& texts : rows) {
        AwardGridRow row;
        // Only as many texts are copied as both the seven cells and the input allow; short inputs
        // leave empty cells and extra texts are dropped.
        for (int c = 0; c < int(row.size()) && c < texts.size(); ++c)
            row[c] = texts[c];
        mRows << row;
    }
}

QList<AwardGridRow> WizardAwardList::GridRows() const
{
    if (!Placeholder())
        return mRows;
    AwardGridRow none;
    // Only the description cell of the placeholder row is filled; the other six stay empty.
    none[3] = AwardPlaceholderText();
    return {none};
}

// Grid row 0 is the header, so awards are rows 1 to Count; with the placeholder shown, Count is 0
// and no row qualifies.
bool WizardAwardList::IsAward(long r) const { return r >= 1 && r <= Count(); }

namespace {

void describe(AwardGridRow& row, const AwardEntry& entry)
{
    // Cells 0 and 6 (AwardID and holder) are left alone, which is how Edit keeps them.
    row[1] = entry.IsBounty ? QStringLiteral("1") : QStringLiteral("0");
    row[2] = entry.IsBounty ? QString::number(entry.PlayerID) : QStringLiteral("0");
    row[3] = entry.IsBounty ? BountyDescription(entry.PlayerName) : entry.Description;
    row[4] = entry.Dollars;
    row[5] = entry.Points;
}

} // namespace

long WizardAwardList::Add(const AwardEntry& entry)
{
    AwardGridRow row;
    // A new row has no stored AwardID ("0") and nobody holding it ("0").
    row[0] = QStringLiteral("0");
    describe(row, entry);
    row[6] = QStringLiteral("0");
    mRows << row;
    return Count();
}

void WizardAwardList::Edit(long r, const AwardEntry& entry)
{
    if (IsAward(r))
        describe(mRows[r - 1], entry);
}

void WizardAwardList::Delete(long r)
{
    // A row outside 1 to Count is ignored without notice.
    if (IsAward(r))
        mRows.removeAt(r - 1);
}

QStringList WizardAwardList::Payouts() const
{
    QStringList payouts;
    for (const AwardGridRow& row : mRows)
        payouts << row[4];
    return payouts;
}

double WizardAwardList::PlayersWithoutBounty(double players, long exceptRow) const
{
    QSet<QString> bountied;
    for (long r = 1; r <= Count(); ++r) {
        const QString player = mRows[r - 1][2].trimmed();
        // A player with bounties on several rows is counted once through the set. With 20 players
        // and bounties on players 7, 7 and 9, the result is 18; the row in exceptRow is skipped so
        // that an edited bounty does not count against itself.
        if (r != exceptRow && NzDouble(player) != 0)
            bountied.insert(player);
    }
    return std::max(0.0, players - double(bountied.size()));
}

namespace {

// Winnings come out of the prize pool; a negative amount would add to it.
// Points may be a penalty.
std::optional<AwardFault> refuseNegativeWinnings(double dollars)
{
    if (auto message = RefuseNegative(dollars, QStringLiteral("Player winnings")))
        return AwardFault {*message, AwardFocus::Dollars};
    return std::nullopt;
}

} // namespace

std::optional<AwardFault> ValidateAward(const AwardEntry& entry, bool playerChosen,
                                        const QStringList& otherBountyPlayers)
{
    // The checks run in a fixed order and the first failure is returned: player, duplicate bounty,
    // description, dollars numeric, dollars not negative, dollars not too large, points numeric,
    // points not too large. Points may be negative.
    if (entry.IsBounty) {
        if (!playerChosen)
            return AwardFault {QStringLiteral("Please select a player."), AwardFocus::Player};
        // Players are compared as their ID text, as column 2 holds them.
        if (otherBountyPlayers.contains(QString::number(entry.PlayerID)))
            return AwardFault {QStringLiteral("The player you selected already has a bounty.  You cannot assign "
                                              "more than one bounty to a player."),
                               AwardFocus::None};
    } else if (entry.Description.trimmed().isEmpty()) {
        return AwardFault {QStringLiteral("Please specify a description."), AwardFocus::Description};
    }
    double dollars = 0;
    if (!ReadsAsNumber(QVariant(entry.Dollars), &dollars))
        return AwardFault {QStringLiteral("Award dollars must be numeric.  Use 0 for none."), AwardFocus::Dollars};
    if (auto fault = refuseNegativeWinnings(dollars))
        return fault;
    if (auto tooLarge = RefuseTooLarge<Money>(dollars, QStringLiteral("Player winnings")))
        return AwardFault {*tooLarge, AwardFocus::Dollars};
    double points = 0;
    if (!ReadsAsNumber(QVariant(entry.Points), &points))
        return AwardFault {QStringLiteral("Award points must be numeric.  Use 0 for none."), AwardFocus::Points};
    if (auto tooLarge = RefuseTooLarge<Count>(points, QStringLiteral("Player points")))
        return AwardFault {*tooLarge, AwardFocus::Points};
    return std::nullopt;
}

std::optional<AwardFault> AwardsPastCeiling(const AwardEntry& entry, double otherAwards, const QString& moneyFormat)
{
    // Negative dollars count as 0 in the sum.
    const double awards = MoneyPlus(otherAwards, std::max(NzDouble(entry.Dollars), 0.0));
    if (auto refused
        = RefuseSumPastCeiling(awards, QStringLiteral("This award"), QStringLiteral("the awards total"), moneyFormat))
        return AwardFault {*refused, AwardFocus::Dollars};
    return std::nullopt;
}

MoneyClaims AwardClaims(const WizardAwardList& awards, long editedRow, const WizardMoney& boxes,
                        const OpenTournament& t)
{
    MoneyClaims c;
    QStringList others = awards.Payouts();
    // The edited row's payout is taken out of the others and kept as Before; an editedRow of 0 or
    // out of range takes nothing out.
    if (awards.IsAward(editedRow))
        c.Before = NzDouble(others.takeAt(editedRow - 1));
    const bool entered = t.gintPlayerCount() > 0;
    const double players = boxes.Estimates.Players;
    // Once there are entrants, choice 0 is passed so that AwardsTotal adds no estimated bounties.
    const int automatic = entered ? 0 : boxes.BountyAllChoice;
    const double awaiting = awards.PlayersWithoutBounty(players, editedRow);
    c.Others = AwardsTotal(others, automatic, boxes.BountyAllDollars, awaiting);
    // AutoBounty and AutoPlayers stay unset unless the choice is 2 and the dollar text reads as a
    // number.
    if (automatic == 2 && ReadsAsNumber(boxes.BountyAllDollars)) {
        c.AutoBounty = NzDouble(boxes.BountyAllDollars);
        c.AutoPlayers = awaiting;
    }
    c.TakenIn = entered ? MoneyTakenIn(t) : EstimatedTakenIn(boxes.Estimates);
    c.Estimated = !entered;
    c.PayoutKind = boxes.PayoutKind;
    // Only fixed amounts are summed, over places 1 and on; index 0, the house, is skipped.
    if (c.PayoutKind == OpenTournament::PayFixedAmounts)
        for (qsizetype k = 1; k < boxes.Payouts.size(); ++k)
            c.FixedPlaces = MoneyPlus(c.FixedPlaces, NzDouble(boxes.Payouts[k].Payout));
    return c;
}

std::optional<QString> AwardQuestion(MoneyClaims claims, const AwardEntry& entry, const QString& moneyFormat)
{
    // claims is taken by value, so the caller's figures stay unchanged.
    claims.Claimed = NzDouble(entry.Dollars);
    return MoneyClaimsText(claims, moneyFormat);
}

std::optional<QString> AutomaticBountyQuestion(const WizardAwardList& awards, const WizardMoney& boxes,
                                               const OpenTournament& t, bool newTourney, const QString& moneyFormat)
{
    // editedRow 0 leaves every award row in Others.
    MoneyClaims c = AwardClaims(awards, 0, boxes, t);
    c.Claim = MoneyClaim::AutomaticBounty;
    c.Claimed = RoundCents(c.AutoBounty * c.AutoPlayers);
    // AwardsTotal already put the automatic bounties into Others, so they are taken back out to
    // avoid counting them twice: 10 players at 5 claim 50, and Others drops by 50 (never below 0,
    // as MoneyLess has it).
    c.Others = MoneyLess(c.Others, c.Claimed);
    const bool stored = !newTourney && t.gintAutoBountyType == 2;
    // Before uses the stored per-player amount over the same player count, and only when an
    // existing tournament already has automatic bounty type 2.
    c.Before = stored ? t.gdblAutoBountyDollars * c.AutoPlayers : 0;
    return MoneyClaimsText(c, moneyFormat);
}

std::optional<AwardFault> ValidateAdjustment(const QString& dollars, const QString& points)
{
    double amount = 0;
    if (!ReadsAsNumber(QVariant(dollars), &amount))
        return AwardFault {QStringLiteral("Dollars must be numeric."), AwardFocus::Dollars};
    if (auto fault = refuseNegativeWinnings(amount))
        return fault;
    // Both adjustments are checked against the Total ceiling, not the Money and Count ceilings an
    // award uses.
    if (auto tooLarge = RefuseTooLarge<Total>(amount, QStringLiteral("Player winnings")))
        return AwardFault {*tooLarge, AwardFocus::Dollars};
    double total = 0;
    if (!ReadsAsNumber(QVariant(points), &total))
        return AwardFault {QStringLiteral("Points must be numeric."), AwardFocus::Points};
    if (auto tooLarge = RefuseTooLarge<Total>(total, QStringLiteral("Player points")))
        return AwardFault {*tooLarge, AwardFocus::Points};
    return std::nullopt;
}

QString SelectAwardToEditMessage() { return QStringLiteral("Please select an award to edit."); }
QString SelectAwardToDeleteMessage() { return QStringLiteral("Please select an award to delete."); }
namespace {

// "High Hand, held by Dev Dalal ($20 and 5 points)" for each award held
// among the rows, as stored.
QStringList heldAwards(const QList<AwardGridRow>& rows, const OpenTournament& t, const QString& moneyFormat)
{
    QStringList held;
    for (const AwardGridRow& row : rows) {
        const QString holder = GetPlayerName(t, NzLong(NzDouble(row[6])));
        // A row whose column 6 names no player is held by nobody and is left out.
        if (holder.isEmpty())
            continue;
        double payout = NzDouble(row[4]);
        double points = NzDouble(row[5]);
        // A stored award with the row's non-zero AwardID supplies the amounts actually held; rows
        // added since the wizard opened have AwardID 0 and keep the grid's amounts. If several
        // awards match, the last one wins.
        for (const AwardRecord& a : t.gtypAwards)
            if (a.AwardID != 0 && a.AwardID == NzLong(NzDouble(row[0])))
                std::tie(payout, points) = std::pair(a.Payout, a.Points);
        held << QStringLiteral("%1, held by %2 (%3 and %4 points)")
                    .arg(row[3], holder, FormatMoney(payout, moneyFormat), PlainNumberText(points));
    }
    return held;
}

QString heldFirst(const QStringList& held, const QString& question)
{
    if (held.isEmpty())
        return question;
    // The held awards are joined with "; " ahead of the question, so the director sees them before
    // answering.
    return QStringLiteral("%1: deleting takes its money and points back from the player who holds it.  %2")
        .arg(held.join(QStringLiteral("; ")), question);
}

} // namespace

QString DeleteAwardQuestion(const AwardGridRow& row, const OpenTournament& t, const QString& moneyFormat)
{
    return heldFirst(heldAwards({row}, t, moneyFormat),
                     QStringLiteral("Are you sure you wish to delete the selected award?"));
}

QString DeleteAllAwardsQuestion(const QList<AwardGridRow>& rows, const OpenTournament& t, const QString& moneyFormat)
{
    return heldFirst(heldAwards(rows, t, moneyFormat),
                     QStringLiteral("Are you sure you wish to delete all awards and bounties?"));
}
QString AwardPlaceholderText() { return QStringLiteral("None"); }
