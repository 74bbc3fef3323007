/*
 * Lists the current league's members and lets them be added, deleted, renamed and, in tournament
 * mode, ticked in or out of the open tournament. Three lists are kept row for row in step:
 * lstPlayers holds the ticks that can be edited, the hidden lstOriginal holds the tick each row
 * had when it was loaded or added, and lstPlayersNoCheckBoxes is the plain list for league-only
 * mode. Every add, delete and rename changes the same row in all three, because cmdOK_Click and
 * the other handlers match rows by index alone. OK turns each row whose tick differs from
 * lstOriginal into an EntrantChange, asks that change's questions through askQuestions, and then
 * applies them with ApplyEntrantChanges.
 */
#include "gui/shared/frmPlayers.h"

#include "core/floor/PlayerLookup.h"
#include "core/floor/TournamentEntrants.h"
#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/LeaguePlayers.h"
#include "core/store/ListItems.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"
#include "core/store/SettingsKeys.h"
#include "gui/controls/ctlButton.h"
#include "gui/controls/ctlLeftBar.h"
#include "gui/platform/BusyPointer.h"
#include "gui/shared/EditPlayerDetails.h"
#include "gui/shared/HomeWidgets.h"
#include "gui/shared/frmAddEditPlayer.h"
#include "gui/shared/frmSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

namespace {

QListWidget* memberList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // Only one row can be selected, so the current row is the single player that delete, details
    // and search act on.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of one font: the list need not measure each.
    list->setUniformItemSizes(true);
    return list;
}

// A row of a member list, made apart from the list: setting its key and tick
// tells no list anything.
QListWidgetItem* memberRow(const QString& name, Long PlayerID, std::optional<bool> ticked)
{
    auto* item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, static_cast<int>(PlayerID));
    // With no tick given, the item has no check state, so no box is drawn. This is how rows of
    // lstPlayersNoCheckBoxes are made.
    if (ticked)
        item->setCheckState(*ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// The row must exist in the list: item(row) is read without a check.
bool ticked(const QListWidget* list, int row) { return list->item(row)->checkState() == Qt::Checked; }

} // namespace

frmPlayers::frmPlayers(bool ManageOnly, QWidget* parent)
    : QDialog(parent)
    , bManageOnly(ManageOnly)
{
    // bManageOnly is set in the initializer list, so it is already fixed when the layout below
    // hides one list or the other.
    setObjectName(QStringLiteral("frmPlayers"));
    setWindowTitle(QStringLiteral("Add/Remove Players"));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 12, 12);
    ctlLeftBar1 = new ctlLeftBar(this);
    ctlLeftBar1->setObjectName(QStringLiteral("ctlLeftBar1"));
    ctlLeftBar1->setFixedWidth(128);
    outer->addWidget(ctlLeftBar1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 12, 0, 0);
    outer->addLayout(body, 1);
    Label1 = new QLabel(QStringLiteral("Check players who will participate in this tournament:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    body->addWidget(Label1);

    auto* middle = new QHBoxLayout;
    lstPlayers = memberList(this, QStringLiteral("lstPlayers"));
    lstOriginal = memberList(this, QStringLiteral("lstOriginal"));
    // lstOriginal is never shown. It keeps the tick state each row started with, and cmdOK_Click
    // and lstPlayers_ItemCheck compare against it.
    lstOriginal->hide();
    lstPlayersNoCheckBoxes = memberList(this, QStringLiteral("lstPlayersNoCheckBoxes"));
    lstPlayersNoCheckBoxes->hide();
    middle->addWidget(lstPlayers, 1);
    middle->addWidget(lstPlayersNoCheckBoxes, 1);
    auto* actions = new QVBoxLayout;
    btnNew = HomeButton(this, QStringLiteral("btnNew"), QStringLiteral("New Player"));
    btnRemove = HomeButton(this, QStringLiteral("btnRemove"), QStringLiteral("Delete Player"));
    btnRename = HomeButton(this, QStringLiteral("btnRename"), QStringLiteral("Player Details"));
    btnSearch = HomeButton(this, QStringLiteral("btnSearch"), QStringLiteral("Search for Player"));
    btnSelectAll = HomeButton(this, QStringLiteral("btnSelectAll"), QStringLiteral("Select All"));
    for (ctlButton* b : {btnNew, btnRemove, btnRename, btnSearch, btnSelectAll})
        actions->addWidget(b);
    actions->addStretch(1);
    middle->addLayout(actions);
    body->addLayout(middle, 1);

    chkBuyin = new QCheckBox(QStringLiteral("Automatically Include Default Buyin"), this);
    chkBuyin->setObjectName(QStringLiteral("chkBuyin"));
    body->addWidget(chkBuyin);
    body->addLayout(OkCancelRow(this, cmdOK, QStringLiteral("OK"), cmdCancel, false));

    // League-only mode shows lstPlayersNoCheckBoxes in place of lstPlayers. workingList makes the
    // same choice, so the handlers act on whichever list is visible.
    if (bManageOnly) {
        cmdCancel->hide();
        cmdOK->setText(QStringLiteral("Close"));
        chkBuyin->hide();
        Label1->hide();
        lstPlayers->hide();
        lstPlayersNoCheckBoxes->show();
        btnSelectAll->hide();
    }

    connect(btnNew, &ctlButton::Click, this, &frmPlayers::btnNew_Click);
    connect(btnRemove, &ctlButton::Click, this, &frmPlayers::btnRemove_Click);
    connect(btnRename, &ctlButton::Click, this, &frmPlayers::btnRename_Click);
    connect(btnSearch, &ctlButton::Click, this, &frmPlayers::btnSearch_Click);
    connect(btnSelectAll, &ctlButton::Click, this, &frmPlayers::btnSelectAll_Click);
    // A double-click opens the details of the double-clicked row, just as Player Details does for
    // the current row.
    connect(lstPlayers, &QListWidget::itemDoubleClicked, this, &frmPlayers::btnRename_Click);
    connect(lstPlayersNoCheckBoxes, &QListWidget::itemDoubleClicked, this, &frmPlayers::btnRename_Click);
    // itemChanged fires for text changes as well as tick changes, so lstPlayers_ItemCheck filters
    // for the one case it handles.
    connect(lstPlayers, &QListWidget::itemChanged, this, &frmPlayers::lstPlayers_ItemCheck);
    connect(cmdOK, &QPushButton::clicked, this, &frmPlayers::cmdOK_Click);
    resize(600, 460);

    // The lists are filled before the constructor returns, so the dialog never shows them empty.
    Form_Load();
}

void frmPlayers::Form_Load()
{
    // The saved setting sets only the starting tick of chkBuyin. It is written back only by a
    // successful OK in tournament mode.
    chkBuyin->setChecked(ReadLongSetting(AutoBuyinKey) != 0);
    ReportFailures([this] {
        const OpenTournament& t = openTournament();
        QSet<Long> entered;
        // In league-only mode the entered set stays empty, so every row of the two hidden tick
        // lists is unticked.
        if (!bManageOnly)
            for (const PlayerRecord& p : t.gtypPlayers)
                entered.insert(p.PlayerID);
        // One member list fills all three lists, so row i names the same player in each of them.
        const QList<ListItem> members = LeagueMemberItems(gobjDatabase(), t.glngCurrentLeagueID);
        // Each list is filled in one pass with its updates off, its rows made
        // whole before they go in.
        for (QListWidget* list : {lstPlayers, lstOriginal, lstPlayersNoCheckBoxes}) {
            list->setUpdatesEnabled(false);
            for (const ListItem& member : members) {
                // The two tick lists get a tick for each member already entered, so lstPlayers and
                // lstOriginal start out equal and OK sees no change until a tick moves.
                const std::optional<bool> tick = list == lstPlayersNoCheckBoxes
                    ? std::nullopt
                    : std::optional<bool>(entered.contains(member.ItemData));
                list->addItem(memberRow(member.Text, member.ItemData, tick));
            }
            list->setUpdatesEnabled(true);
        }
        // In league-only mode the first member is current, so Delete and Player Details work
        // without a click first. In tournament mode lstPlayers starts with no current row, and
        // those buttons do nothing until a row is chosen.
        if (lstPlayersNoCheckBoxes->count() > 0)
            lstPlayersNoCheckBoxes->setCurrentRow(0);
    });
}

void frmPlayers::appendRow(const QString& name, Long PlayerID)
{
    // A new member is ticked, to be entered at OK; one who is entered already
    // (put back into the league) shows as entered, and OK leaves him be.
    const bool entered = !bManageOnly && PlayerIndexByID(openTournament(), PlayerID) != 0;
    // The signal blocker stops itemChanged from reaching lstPlayers_ItemCheck while the ticked row
    // is added.
    const QSignalBlocker quiet(lstPlayers);
    lstPlayers->addItem(memberRow(name, PlayerID, true));
    // For a player not yet entered, the row is ticked in lstPlayers but unticked in lstOriginal.
    // OK sees that difference and enters him, for example as {PlayerID, name, true}.
    lstOriginal->addItem(memberRow(name, PlayerID, entered));
    lstPlayersNoCheckBoxes->addItem(memberRow(name, PlayerID, std::nullopt));
}

QListWidget* frmPlayers::workingList() const { return bManageOnly ? lstPlayersNoCheckBoxes : lstPlayers; }

std::optional<EntrantAnswers> frmPlayers::askQuestions(const QList<EntrantChange>& changes)
{
    // AskEntrantQuestions gets two callbacks. One asks, for each player by name, whether the
    // default bounty applies. The other asks the kill question.
    return AskEntrantQuestions(
        openTournament(), changes,
        [](const QString& PlayerName) {
            return prompter().askYesNoTitled(
                       QStringLiteral("Would you like to assign the default bounty to %1?").arg(PlayerName),
                       QStringLiteral("Bounty?"))
                == Prompter::Answer::Yes;
        },
        [this](const KillQuestion& q, const OpenTournament& field, const QList<long>& stillIn,
               const QList<long>& everyone) {
            // With askHolder unset, every kill question is answered as Skipped with player 0, and
            // no question appears on screen.
            return askHolder ? askHolder(q, field, stillIn, everyone) : KillAnswer {KillAnswer::Skipped, 0};
        });
}

void frmPlayers::AddPlayerToTourney(Long PlayerID, const QString& PlayerName)
{
    // A player already entered stays as he is, his entry whole.
    if (PlayerIndexByID(openTournament(), PlayerID) != 0)
        return;
    const QList<EntrantChange> entry {{PlayerID, PlayerName, true}};
    // No answers means a question was cancelled, and nothing is stored.
    const auto answers = askQuestions(entry);
    if (!answers)
        return;
    // The refusal text is shown only when there is some. No failure is caught here.
    if (const auto refused
        = ApplyEntrantChanges(gobjDatabase(), openTournament(), entry, chkBuyin->isChecked(), *answers);
        refused && !refused->isEmpty())
        prompter().message(*refused);
}

void frmPlayers::btnNew_Click()
{
    frmAddEditPlayer dialog(this);
    // mbNewPlayer must be set before Form_Load, which lays the dialog out for its mode.
    dialog.mbNewPlayer = true;
    dialog.Form_Load();
    dialog.exec();
    if (!dialog.mbOKed)
        return;
    // Both store calls run before appendRow. If a store call fails, the lists are not touched, so
    // they show only what was stored.
    ReportFailures([&] {
        const Long league = openTournament().glngCurrentLeagueID;
        Long id = 0;
        QString name;
        {
            // The inner scope ends the busy pointer as soon as the database work is done, before
            // the rows are added.
            BusyPointer busy;
            if (dialog.optNew->isChecked()) {
                name = dialog.txtPlayer->text();
                id = AddNewPlayer(gobjDatabase(), league, dialog.Details());
            } else {
                name = dialog.cmbPlayer->currentText();
                // For an existing player of another league, the combo item's data holds his
                // PlayerID.
                id = dialog.cmbPlayer->currentData().toInt();
                AddLeagueMember(gobjDatabase(), league, id);
            }
        }
        appendRow(name, id);
        lstPlayersNoCheckBoxes->setCurrentRow(lstPlayersNoCheckBoxes->count() - 1);
    });
}

void frmPlayers::btnRemove_Click()
{
    QListWidget* list = workingList();
    const int row = list->currentRow();
    if (row < 0)
        return;
    const Long id = RowKey(list, row);
    // In tournament mode the question is built by prepending. It ends as the result at stake, if
    // any, then the tournament note, then the league question, each part followed by two spaces.
    QString question = QStringLiteral("Are you sure you want to remove this player from your league?");
    if (!bManageOnly) {
        question.prepend(QStringLiteral("The player will be removed from this tournament and from your league; the "
                                        "results of earlier tournaments are kept.  "));
        if (const auto lost = ResultToLose(openTournament(), id, programSettings().gstrMoneyFormat))
            question.prepend(*lost + QStringLiteral("  "));
    }
    // Any answer other than Yes, including Cancel, leaves the player as he is.
    if (prompter().askYesNoCancel(question) != Prompter::Answer::Yes)
        return;
    // League-only mode has no entrant questions. It starts with empty answers so the check below
    // lets it through.
    std::optional<EntrantAnswers> answers = EntrantAnswers {};
    if (!bManageOnly)
        answers = askQuestions({{id, list->item(row)->text(), false}});
    if (!answers)
        return;
    // removed stays false when RemovePlayerFromTourneyAndLeague declines, and the rows are then
    // kept.
    bool removed = false;
    const bool stored = ReportFailures([&] {
        BusyPointer busy;
        OpenTournament& t = openTournament();
        if (bManageOnly) {
            RemovePlayerFromLeague(gobjDatabase(), t.glngCurrentLeagueID, id);
            removed = true;
        } else {
            removed = RemovePlayerFromTourneyAndLeague(gobjDatabase(), t, id, *answers);
        }
    });
    // stored is false when ReportFailures caught a failure. In either case the lists keep the row.
    if (!stored || !removed)
        return;
    // The same row comes out of all three lists so that they stay in step. takeItem hands the item
    // back, so it is deleted here.
    for (QListWidget* l : {lstPlayers, lstOriginal, lstPlayersNoCheckBoxes})
        delete l->takeItem(row);
}

void frmPlayers::btnRename_Click()
{
    QListWidget* list = workingList();
    const int row = list->currentRow();
    if (row < 0)
        return;
    const Long id = RowKey(list, row);
    const QString oldName = list->item(row)->text();
    QString newName;
    QString email;
    bool changed = false;
    // changed stays false when the edit is cancelled or fails, and then nothing on screen is
    // renamed.
    ReportFailures([&] { changed = EditPlayerDetails(id, oldName, newName, email, this); });
    if (!changed)
        return;
    // setText on the lstPlayers row fires itemChanged. It is ignored in lstPlayers_ItemCheck as
    // long as the row is still ticked.
    for (QListWidget* l : {lstPlayers, lstOriginal, lstPlayersNoCheckBoxes})
        l->item(row)->setText(newName);
    // The open tournament's record of this entrant takes the new name too, so later screens show
    // it.
    if (!bManageOnly)
        RenameEntrant(openTournament(), id, oldName, newName);
}

void frmPlayers::lstPlayers_ItemCheck(QListWidgetItem* item)
{
    const int row = lstPlayers->row(item);
    // Only an untick of a row that was ticked at load goes on. Ticking a row, or unticking a row
    // that was never entered, happens with no question.
    if (bManageOnly || row < 0 || row >= lstOriginal->count() || ticked(lstPlayers, row) || !ticked(lstOriginal, row))
        return;
    const auto lost = ResultToLose(openTournament(), RowKey(lstPlayers, row), programSettings().gstrMoneyFormat);
    // With nothing at stake, or with a Yes, the untick stands.
    if (!lost
        || prompter().askYesNoDefaultNo(*lost + QStringLiteral(" Take the player out of this tournament?"))
            == Prompter::Answer::Yes)
        return;
    // Ticking the row again with signals blocked stops this handler from running again for its own
    // change.
    const QSignalBlocker quiet(lstPlayers);
    item->setCheckState(Qt::Checked);
}

void frmPlayers::btnSearch_Click()
{
    frmSearch dialog(this);
    dialog.exec();
    if (!dialog.mbOKed)
        return;
    QListWidget* list = workingList();
    QStringList names;
    // The names are gathered in row order, so the index FindNamePrefix returns is the row to
    // select.
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    const int row = FindNamePrefix(names, dialog.txtSearch->text());
    // A negative index means no name starts with the search text. The selection is left where it
    // was.
    if (row < 0) {
        prompter().message(QStringLiteral("No match found"));
        return;
    }
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
}

void frmPlayers::btnSelectAll_Click()
{
    for (int i = 0; i < lstPlayers->count(); ++i) {
        // Each tick fires itemChanged. A tick never triggers the question in lstPlayers_ItemCheck,
        // so none is asked.
        lstPlayers->item(i)->setCheckState(Qt::Checked);
        lstPlayersNoCheckBoxes->setCurrentRow(i);
    }
}

void frmPlayers::cmdOK_Click()
{
    // League-only mode stores everything as it happens, so Close only closes and mbOKed stays
    // false.
    if (bManageOnly) {
        accept();
        return;
    }
    QList<EntrantChange> changes;
    // Each row whose tick differs from lstOriginal becomes a change. For example, an entrant
    // unticked becomes {id, name, false}, and a newly added member still ticked becomes {id, name,
    // true}.
    for (int i = 0; i < lstPlayers->count(); ++i) {
        const bool now = ticked(lstPlayers, i);
        if (now != ticked(lstOriginal, i))
            changes.append({RowKey(lstPlayers, i), lstPlayers->item(i)->text(), now});
    }
    // Asked before anything is stored, so that no question waits while the
    // rows are written.
    const std::optional<EntrantAnswers> answers = askQuestions(changes);
    if (!answers)
        return;
    std::optional<QString> refused;
    const bool applied = ReportFailures([&] {
        BusyPointer busy;
        refused = ApplyEntrantChanges(gobjDatabase(), openTournament(), changes, chkBuyin->isChecked(), *answers);
    });
    if (refused && !refused->isEmpty())
        prompter().message(*refused);
    // After a caught failure or any refusal, the dialog stays open, mbOKed stays false and the
    // buy-in setting is not written.
    if (!applied || refused)
        return;
    mbOKed = true;
    // chkBuyin is saved only after the changes were applied, so it is the starting tick the next
    // time the dialog opens.
    WriteSetting(AutoBuyinKey, chkBuyin->isChecked() ? 1 : 0);
    accept();
}
