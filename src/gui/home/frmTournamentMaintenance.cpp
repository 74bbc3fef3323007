/*
 * Lists the current league's tournaments and lets the user delete or rename the selected one, with
 * a small name prompt for the rename. The list is filled once in the constructor. Delete removes
 * the tournament from the database, then from the list, clears the open tournament's id and marks
 * its posted copies deleted. Rename hands the selected row's key to the prompt, whose validate
 * passes it with the typed name to ValidateTournamentName, then stores the name and shows it in
 * the list.
 */
#include "gui/home/frmTournamentMaintenance.h"

#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/LeagueMaintenance.h"
#include "core/store/NameValidation.h"
#include "core/store/OpenTournament.h"
#include "core/web/PostedRecord.h"
#include "gui/controls/ListFillers.h"
#include "gui/platform/BusyPointer.h"
#include "gui/shared/HomeWidgets.h"

#include <QLineEdit>
#include <QListWidget>

frmChangeTournamentName::frmChangeTournamentName(QWidget* parent)
    : NamePromptDialog(QStringLiteral("frmChangeTournamentName"), QStringLiteral("Change Tournament Name"),
                       QStringLiteral("Tournament Name"), parent)
{
}

bool frmChangeTournamentName::validate(const QString& name) { return ValidateTournamentName(name, mlngTournamentId); }

frmTournamentMaintenance::frmTournamentMaintenance(QWidget* parent)
    : NameListDialog(QStringLiteral("frmTournamentMaintenance"), QStringLiteral("Tournament Maintenance"),
                     QStringLiteral("lstTournaments"), parent)
    , lstTournaments(mList)
{
    // When the league has no tournaments, no row is selected and currentRow stays -1, which
    // cmdDelete_Click treats as nothing to delete.
    ReportFailures([this] {
        FillTournamentCombo(lstTournaments, openTournament().glngCurrentLeagueID, false);
        if (lstTournaments->count() > 0)
            lstTournaments->setCurrentRow(0);
    });
}

void frmTournamentMaintenance::cmdDelete_Click()
{
    const int row = lstTournaments->currentRow();
    if (row < 0)
        return;
    // Only Yes goes on; No and Cancel both leave the tournament in place.
    if (prompter().askYesNoCancel(
            QStringLiteral("Are you sure you want to delete this tournament and all of its associated data?"))
        != Prompter::Answer::Yes)
        return;
    ReportFailures([&] {
        // The key is read while the item is still in the list, since takeItem below removes the
        // row that holds it.
        const Long deleted = RowKey(lstTournaments, row);
        {
            // The inner block ends busy right after the database delete, before the list and the
            // posted records are touched.
            BusyPointer busy;
            DeleteTournament(gobjDatabase(), deleted);
        }
        // takeItem hands the item back to the caller, so it is deleted here.
        delete lstTournaments->takeItem(row);
        openTournament().glngCurrentTournamentID = 0;
        // Its copies on the home pages are no local tournament's from now on.
        if (const std::optional<QString> failed = PostedRecord::MarkDeleted({deleted}))
            prompter().message(*failed);
    });
}

void frmTournamentMaintenance::cmdRename_Click()
{
    frmChangeTournamentName prompt(this);
    prompt.mlngTournamentId = RowKey(lstTournaments, lstTournaments->currentRow());
    const int row = renameSelected(prompt);
    if (row < 0)
        return;
    ReportFailures([&] {
        // The list row is renamed only after RenameTournament returns; a failure in it stops the
        // lambda before the list changes.
        RenameTournament(gobjDatabase(), openTournament(), prompt.mlngTournamentId, prompt.txtName->text());
        lstTournaments->item(row)->setText(prompt.txtName->text());
    });
}
