/*
 * Lists the leagues so that one can be deleted or renamed, always acting on the league of the
 * current row. The constructor fills the list and selects its first row. A delete collects the
 * league's tournament keys, deletes the league, removes its row, makes the first remaining league
 * current and then marks those tournaments' posted copies. A rename asks for a new name, checks it
 * against the other leagues, stores it and updates the row's text.
 */
#include "gui/home/frmLeagueMaintenance.h"

#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/CurrentLeague.h"
#include "core/store/LeagueMaintenance.h"
#include "core/store/ListItems.h"
#include "core/store/NameValidation.h"
#include "core/store/OpenTournament.h"
#include "core/web/PostedRecord.h"
#include "gui/controls/ListFillers.h"
#include "gui/platform/BusyPointer.h"
#include "gui/shared/HomeWidgets.h"

#include <QLineEdit>
#include <QListWidget>

frmChangeLeagueName::frmChangeLeagueName(QWidget* parent)
    : NamePromptDialog(QStringLiteral("frmChangeLeagueName"), QStringLiteral("Change League Name"),
                       QStringLiteral("League Name"), parent)
{
}

// The renamed league's own key is the one left out of the clash check, so keeping its present name
// passes.
bool frmChangeLeagueName::validate(const QString& name) { return ValidateLeagueName(name, mlngLeagueId); }

frmLeagueMaintenance::frmLeagueMaintenance(QWidget* parent)
    : NameListDialog(QStringLiteral("frmLeagueMaintenance"), QStringLiteral("Open League"),
                     QStringLiteral("lstLeagues"), parent)
    , lstLeagues(mList)
{
    ReportFailures([this] {
        FillLeagueCombo(lstLeagues);
        if (lstLeagues->count() > 0)
            lstLeagues->setCurrentRow(0);
    });
}

void frmLeagueMaintenance::cmdDelete_Click()
{
    // Refusing to delete the last league also guarantees that row 0 still exists when a new
    // current league is loaded below.
    if (lstLeagues->count() == 1) {
        prompter().message(QStringLiteral("You must have at least one league."));
        return;
    }
    const int row = lstLeagues->currentRow();
    if (row < 0)
        return;
    if (prompter().askYesNoCancel(QStringLiteral("Are you sure you want to delete this league and all of its "
                                                 "associated data, including players and tournaments?"))
        != Prompter::Answer::Yes)
        return;
    ReportFailures([&] {
        QList<Long> tournaments;
        {
            BusyPointer busy;
            // The tournament keys are read before DeleteLeague because the league's tournaments go
            // with it and could not be listed afterwards.
            const Long deleted = RowKey(lstLeagues, row);
            for (const ListItem& t : TournamentListItems(gobjDatabase(), deleted, false))
                tournaments << t.ItemData;
            DeleteLeague(gobjDatabase(), deleted);
        }
        // The row is removed only after DeleteLeague has returned, so a failing delete leaves the
        // list as it was.
        delete lstLeagues->takeItem(row);
        LoadLeague(RowKey(lstLeagues, 0));
        // Their copies on the home pages are no local tournament's from now on.
        if (const std::optional<QString> failed = PostedRecord::MarkDeleted(tournaments))
            prompter().message(*failed);
    });
}

void frmLeagueMaintenance::cmdRename_Click()
{
    frmChangeLeagueName prompt(this);
    prompt.mlngLeagueId = RowKey(lstLeagues, lstLeagues->currentRow());
    // A negative row means no rename took place, and the database is left untouched.
    const int row = renameSelected(prompt);
    if (row < 0)
        return;
    ReportFailures([&] {
        RenameLeague(gobjDatabase(), openTournament(), prompt.mlngLeagueId, prompt.txtName->text());
        lstLeagues->item(row)->setText(prompt.txtName->text());
    });
}
