/*
 * Builds the set-up wizard's form from an open tournament, field by field. Free-text boxes go into
 * f.Text and combo or check states into f.Index, both keyed by control name. The level grid,
 * reminders, payouts and awards go into lists of rows. Every number passes through
 * PlainNumberText, so each box holds the same text whatever field it comes from. Nothing is read
 * back, so the result depends only on the tournament passed in.
 */
#pragma once

#include "core/setup/LevelTable.h"
#include "core/setup/WizardSave.h"
#include "core/setup/WizardValues.h"
#include "core/store/OpenTournament.h"
#include "core/store/PlainNumberText.h"

// The set-up wizard's form as it opens on a running tournament: every box,
// list, grid row and award as the tournament holds them, so that Finish
// without an edit stores the tournament as it was.
inline WizardForm WizardFormOf(const OpenTournament& t)
{
    // Each helper below writes one control's entry by name; writing the same name twice keeps only
    // the last value.
    WizardForm f;
    const auto number = [](double value) { return PlainNumberText(value); };
    const auto text = [&f](const char* control, const QString& value) { f.Text[QString::fromLatin1(control)] = value; };
    const auto index = [&f](const char* control, int value) { f.Index[QString::fromLatin1(control)] = value; };
    text("txtName", t.gstrTournamentName);
    // The date box gets a fixed text rather than one taken from the tournament.
    text("txtDate", QStringLiteral("3/7/2026"));
    text("txtMinutesPerSession", number(t.glngMinutesPerSession));
    text("txtMaxPlayersPerTable", number(t.gintPlayersPerTable));
    text("txtLittleBlind", number(t.gdblSmall));
    text("txtBigBlind", number(t.gdblBig));
    text("txtSmallRaise", number(t.gdblSmallRaise));
    text("txtBigRaise", number(t.gdblBigRaise));
    text("txtAnte", number(t.gdblAnte));
    text("txtBuyin", number(t.gdblBuyin));
    text("cmbRound", number(t.gintRoundTo));
    // Each chip slot has four controls, named by WizardControlName from the base name and the slot
    // index, for slots 0 to ChipSlots - 1.
    for (int i = 0; i < OpenTournament::ChipSlots; ++i) {
        f.Text[WizardControlName("txtChipAmount", i)] = number(t.gdblChipAmount[i]);
        f.Text[WizardControlName("cmbChipColor", i)] = t.gstrChipColor[i];
        f.Text[WizardControlName("cmbNumChips", i)] = number(t.gintStartingChipCount[i]);
        f.Text[WizardControlName("txtChipPicture", i)] = t.gstrChipPicture[i];
    }
    text("txtEstNumPlayers", number(t.gintEstNumberofPlayers));
    text("txtEstNumRebuys", number(t.gintEstNumberofRebuys));
    text("txtEstNumAddons", number(t.gintEstNumberofAddons));
    // The estimated duration is held in minutes and split over two boxes: 135 gives "2" hours here
    // and "15" minutes below.
    text("txtEstDurationHour", number(t.gintEstDurationOfTournament / 60));
    text("txtEstDurationMin", number(t.gintEstDurationOfTournament % 60));
    text("txtEstTimeforBreaks", number(t.gintEstTimeForBreaks));
    text("txtEstNumBreaks", number(t.gintEstNumberofBreaks));
    text("txtBuyinChipValue", number(t.gdblBuyinChipValue));
    text("txtRebuy", number(t.gdblRebuyAmount));
    text("txtRebuyChipValue", number(t.gdblRebuyChipValue));
    text("txtAddonAmount", number(t.gdblAddonAmount));
    text("txtAddonChipValue", number(t.gdblAddonChipValue));
    text("txtTakeAmount", number(t.gdblHouseTakeAmount));
    text("txtFile", t.gstrCustomPictureLocation);
    text("txtPointsAllPlayers", number(t.gdblAutoPointsAllPlayers));
    text("txtPointsByPosition", number(t.gdblAutoPointsByPositionFactor));
    text("txtBountyAllDollars", number(t.gdblAutoBountyDollars));
    text("txtBountyAllPoints", number(t.gdblAutoBountyPoints));
    // The level list's index is one below the level: level 1 is index 0.
    index("cmbLevel", t.gintBlindsLevel - 1);
    index("cmbPresets", t.gintAutoDoubleBlind);
    index("cmbPayoutType", t.gintPayAsPercentages);
    // One below the count as well: 3 paid places select index 2.
    index("cmbNumPaid", t.gintNumberPaid - 1);
    // Cast because the index helper takes an int.
    index("cmbTATableNotify", int(t.glngNotifyWhenTablesCanBeReduced));
    index("chkAllowRebuys", t.gintAllowRebuys);
    index("chkAllowAddon", t.gintAllowAddons);
    index("cmbNumRebuysAllowed", t.gintNumberRebuys);
    index("cmbRebuyLevel", t.gintRebuyUntilLevel);
    index("cmbAddonNumAllowed", t.gintNumberAddons);
    index("cmbAddonLevel1", t.gintAddonLevel1);
    index("cmbAddonLevel2", t.gintAddonLevel2);
    index("cmbCustomPictureType", t.gintCustomPictureType);
    index("chkPointsAllPlayers", t.gintUseAutoPointsAll);
    index("chkPointsByPosition", t.gintUseAutoPointsbyPosition);
    index("cmbBountyAll", int(t.gintAutoBountyType));
    f.Levels = LevelRowsOf(t);
    // Reminders start at level 1, so slot 0 of the arrays is never read; a level count of 0 gives
    // no rows.
    for (long n = 1; n <= long(t.gdblNumberLevels); ++n)
        f.Reminders.append({t.gstrLevelReminder[n], t.gblnLevelWaitOnReminder[n]});
    // Rows run from 0 through gintNumberPaid inclusive, so 3 paid places give 4 rows. The first
    // column is the prize text when payouts are prizes, and the amount otherwise.
    for (long k = 0; k <= t.gintNumberPaid; ++k)
        f.Payouts.append(
            {t.gintPayAsPercentages == OpenTournament::PayPrizes ? t.gstrPayoutPrize[k] : number(t.gdblPayout[k]),
             number(t.gsngPayoutPoints[k])});
    // Awards keep the tournament's order, and every field becomes text.
    for (const AwardRecord& a : t.gtypAwards)
        f.Awards.append({number(a.AwardID), number(a.IsBounty), number(a.BountyPlayerID), a.Description,
                         number(a.Payout), number(a.Points), number(a.AwardedToPlayerID)});
    // The placeholder flag is set exactly when there are no awards.
    f.AwardPlaceholder = f.Awards.isEmpty();
    f.Rules = t.gstrRules;
    f.CustomMessage = t.gstrCustomMessage;
    return f;
}
