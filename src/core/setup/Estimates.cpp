/*
 * Works out the set-up wizard's estimate figures from plain inputs: money and chip totals, the
 * awards total, per-place payout rows, the chips each row needs, and the payout grid's rows as
 * they are reshaped or chopped. The functions keep no state. EstimatedTakenIn feeds EstimatedPool,
 * which subtracts the AwardsTotal result, and the pool it gives is what CalcEstPayouts divides by
 * percentage. Payout rows always keep the house at index 0 and places from index 1.
 */
#include "core/setup/Estimates.h"

#include "core/store/MoneyRules.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/PlainNumberText.h"

#include <algorithm>

EstimateTotals CalcEstBuyinTotals(const EstimateInputs& in)
{
    EstimateTotals t;
    // Each money part is rounded by RoundCents on its own before the parts are summed, so
    // Collected adds exactly the four rounded totals. Chips are never rounded.
    t.FromBuyins = RoundCents(in.Players * in.Buyin);
    t.FromRebuys = RoundCents(in.Rebuys * in.RebuyAmount);
    t.FromAddons = RoundCents(in.Addons * in.AddonAmount);
    t.HouseFee = RoundCents(in.Players * in.HouseFee);
    t.Collected = MoneyPlus(MoneyPlus(t.FromRebuys, t.FromBuyins), MoneyPlus(t.FromAddons, t.HouseFee));
    t.Chips = in.Rebuys * in.RebuyChips + in.Players * in.BuyinChips + in.Addons * in.AddonChips;
    return t;
}

double AwardsTotal(const QStringList& awardPayouts, int bountyAllChoice, const QString& bountyAllDollars,
                   double playersWithoutBounty)
{
    double total = 0;
    for (const QString& payout : awardPayouts)
        total = MoneyPlus(total, NzDouble(payout));
    // The automatic bounty is added only for choice 2 with a dollar text that reads as a number; 5
    // players without a bounty at "10" add 50.
    if (bountyAllChoice == 2 && ReadsAsNumber(bountyAllDollars))
        total = MoneyPlus(total, playersWithoutBounty * NzDouble(bountyAllDollars));
    return total;
}

double EstimatedTakenIn(const EstimateInputs& in)
{
    // Unlike CalcEstBuyinTotals, the products are not rounded one by one, and the house fee is
    // left out.
    return MoneyPlus(MoneyPlus(in.Players * in.Buyin, in.Rebuys * in.RebuyAmount), in.Addons * in.AddonAmount);
}

double EstimatedPool(const EstimateInputs& in, double awardsTotal)
{
    return MoneyLess(EstimatedTakenIn(in), awardsTotal);
}

QList<EstimatedPayout> CalcEstPayouts(int kind, const QStringList& payoutTexts, double pool, long unit)
{
    // There is one row per text. For kinds other than percentages, each row carries only its text,
    // and IsMoney stays false.
    QList<EstimatedPayout> rows(payoutTexts.size());
    if (kind != OpenTournament::PayPercentages) {
        for (int i = 0; i < payoutTexts.size(); ++i)
            rows[i].Text = payoutTexts[i];
        return rows;
    }
    QList<double> percents;
    for (const QString& text : payoutTexts)
        percents << NzDouble(text);
    const QList<double> amounts = PercentagePayouts(percents, pool, double(unit));
    // The loop is bounded by the amounts returned, so any row PercentagePayouts gives no amount
    // for keeps its default: not money, with empty text.
    for (qsizetype i = 0; i < amounts.size(); ++i)
        rows[i] = {true, amounts[i], {}};
    return rows;
}

ChipEstimates CalcChipAmounts(const QList<ChipEstimateRow>& rows, double players, double startingChips)
{
    ChipEstimates e;
    for (const ChipEstimateRow& r : rows) {
        e.Needed << PlainNumberText(players * r.PerPlayer);
        e.Selected += r.Amount * r.PerPlayer;
    }
    // This is an exact double comparison: rows (25, 8) and (100, 8) give 1000, which matches 1000
    // starting chips.
    e.MatchesStartingChips = e.Selected == startingChips;
    return e;
}

namespace {

// Only a blank or all-space cell becomes "0"; any other text, numeric or not, passes unchanged.
QString zeroIfBlank(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("0") : text; }

} // namespace

QList<PayoutRow> ReshapePayoutRows(const QList<PayoutRow>& current, int places, bool bSetPayouts,
                                   const OpenTournament& stored, int kind)
{
    QList<PayoutRow> rows;
    // The bound is inclusive, so there are places + 1 rows: 3 places give the house row plus rows
    // 1 to 3.
    for (int i = 0; i <= places; ++i) {
        // Whether a stored row exists is judged by gdblPayout alone, even for prize texts and
        // points.
        const bool storedRow = stored.gdblPayout.contains(i);
        PayoutRow row;
        if (bSetPayouts && stored.gintPayAsPercentages == OpenTournament::PayPrizes)
            row.Payout
                = storedRow && stored.gstrPayoutPrize.contains(i) ? stored.gstrPayoutPrize[i] : QStringLiteral("0");
        else if (bSetPayouts)
            row.Payout = storedRow ? PlainNumberText(stored.gdblPayout[i]) : QStringLiteral("0");
        else if (i >= current.size())
            row.Payout = QStringLiteral("0");
        else
            row.Payout = kind == OpenTournament::PayPrizes ? current[i].Payout : zeroIfBlank(current[i].Payout);
        // Points follow bSetPayouts whatever the payout kind.
        if (bSetPayouts)
            row.Points = storedRow && stored.gsngPayoutPoints.contains(i) ? PlainNumberText(stored.gsngPayoutPoints[i])
                                                                          : QStringLiteral("0");
        else
            row.Points = i < current.size() ? zeroIfBlank(current[i].Points) : QStringLiteral("0");
        rows.append(row);
    }
    return rows;
}

bool ChopPot(QList<PayoutRow>& rows, int playersLeft)
{
    // With fewer than two players there is nothing to split; the rows stay as they are and the
    // chop counts as done.
    if (playersLeft < 2)
        return true;
    double sum = 0;
    for (int place = 1; place <= playersLeft; ++place) {
        // Every place is checked before any is written, so a false return leaves the rows
        // untouched.
        if (place >= rows.size() || !ReadsAsNumber(rows[place].Payout))
            return false;
        sum += NzDouble(rows[place].Payout);
    }
    // The share is rounded to two decimals, so 60, 30 and 10 split among 3 players give "33.33"
    // each, 99.99 in all.
    const QString share = FixedDecimalsText(sum / playersLeft, 2);
    for (int place = 1; place <= playersLeft; ++place)
        rows[place].Payout = share;
    return true;
}

// With 3 places paid and 5 players left, 5 places are paid.
int ChopPlacesPaid(int placesPaid, int playersLeft) { return std::max(placesPaid, playersLeft); }

QString ChopQuestion()
{
    return QStringLiteral("After a tournament has started, sometimes the remaining players prefer to split the pot "
                          "evenly based on who is left.  Pressing Yes will recalculate the remaining payouts to chop "
                          "the pot. Continue?");
}

QString ChopInvalidMessage() { return QStringLiteral("Invalid amount set in payouts grid."); }
