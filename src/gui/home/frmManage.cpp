/*
 * Builds the management hub out of five group boxes and a Close button, then fills the league
 * lists from the current tournament's state. Each maintenance button opens its modal dialog and
 * calls LoadCombos afterwards, since leagues, tournaments or the current league may have changed.
 * The export section pairs a league list and a tournament list, each headed by an "All" entry
 * whose key is 0. Compaction sets mEndProgram and accepts the dialog, which leaves the decision to
 * end the program to its caller.
 */
#include "gui/home/frmManage.h"

#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/CurrentLeague.h"
#include "core/store/LeagueMaintenance.h"
#include "core/store/OpenTournament.h"
#include "gui/controls/ListFillers.h"
#include "gui/controls/ctlButton.h"
#include "gui/home/frmAddLeague.h"
#include "gui/home/frmLeagueMaintenance.h"
#include "gui/home/frmTournamentMaintenance.h"
#include "gui/platform/BusyPointer.h"
#include "gui/shared/Exports.h"
#include "gui/shared/HomeWidgets.h"
#include "gui/shared/frmPlayers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption)
{
    // Object names let the widgets be found by name, just as the named dialog and buttons are.
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

frmManage::frmManage(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmManage"));
    setWindowTitle(QStringLiteral("League/Tournament Management"));
    auto* layout = new QVBoxLayout(this);

    Frame1 = frame(this, QStringLiteral("Frame1"), QStringLiteral("Leage Maintenance"));
    btnNew = HomeButton(Frame1, QStringLiteral("btnNew"), QStringLiteral("Create New League"));
    btnManageLeagues = HomeButton(Frame1, QStringLiteral("btnManageLeagues"), QStringLiteral("Delete/Rename Leagues"));
    auto* leagues = new QHBoxLayout(Frame1);
    leagues->addWidget(btnNew);
    leagues->addWidget(btnManageLeagues);
    leagues->addStretch(1);

    Frame2 = frame(this, QStringLiteral("Frame2"), QStringLiteral("Tournament Maintenance"));
    Label1 = label(Frame2, QStringLiteral("Label1"), QStringLiteral("in League"));
    cmbLeague = HomeDropDown(Frame2, QStringLiteral("cmbLeague"));
    btnManageTournaments
        = HomeButton(Frame2, QStringLiteral("btnManageTournaments"), QStringLiteral("Delete/Rename Tournaments"));
    btnManageTournaments->setFixedWidth(180);
    auto* tournaments = new QHBoxLayout(Frame2);
    tournaments->addWidget(btnManageTournaments);
    tournaments->addWidget(Label1);
    tournaments->addWidget(cmbLeague, 1);

    Frame3 = frame(this, QStringLiteral("Frame3"), QStringLiteral("Player Maintenance"));
    Label2 = label(Frame3, QStringLiteral("Label2"), QStringLiteral("in League"));
    cmbLeague3 = HomeDropDown(Frame3, QStringLiteral("cmbLeague3"));
    btnPlayers = HomeButton(Frame3, QStringLiteral("btnPlayers"), QStringLiteral("Add/Edit/Delete Players"));
    btnPlayers->setFixedWidth(180);
    auto* players = new QHBoxLayout(Frame3);
    players->addWidget(btnPlayers);
    players->addWidget(Label2);
    players->addWidget(cmbLeague3, 1);

    Frame5 = frame(this, QStringLiteral("Frame5"), QStringLiteral("Export Players"));
    Label3 = label(Frame5, QStringLiteral("Label3"), QStringLiteral("from League"));
    Label4 = label(Frame5, QStringLiteral("Label4"), QStringLiteral("and Tournament"));
    cmbLeague2 = HomeDropDown(Frame5, QStringLiteral("cmbLeague2"));
    cmbTournament = HomeDropDown(Frame5, QStringLiteral("cmbTournament"));
    btnExport = HomeButton(Frame5, QStringLiteral("btnExport"), QStringLiteral("Export Players to File"));
    btnExport->setFixedWidth(180);
    auto* export_ = new QGridLayout(Frame5);
    export_->addWidget(Label3, 0, 0);
    export_->addWidget(cmbLeague2, 0, 1);
    export_->addWidget(Label4, 1, 0);
    export_->addWidget(cmbTournament, 1, 1);
    export_->addWidget(btnExport, 0, 2, 2, 1, Qt::AlignVCenter);
    export_->setColumnStretch(1, 1);

    Frame4 = frame(this, QStringLiteral("Frame4"), QStringLiteral("System Maintenance"));
    btnCompress = HomeButton(Frame4, QStringLiteral("btnCompress"), QStringLiteral("Compress/Repair Database"));
    btnCompress->setFixedWidth(180);
    auto* system = new QHBoxLayout(Frame4);
    system->addWidget(btnCompress);
    system->addStretch(1);

    btnClose = HomeButton(this, QStringLiteral("btnClose"), QStringLiteral("Close"));
    btnClose->setFixedWidth(100);
    for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame5, Frame4})
        layout->addWidget(f);
    layout->addWidget(btnClose, 0, Qt::AlignRight);

    connect(btnNew, &ctlButton::Click, this, &frmManage::btnNew_Click);
    connect(btnManageLeagues, &ctlButton::Click, this, &frmManage::btnManageLeagues_Click);
    connect(btnManageTournaments, &ctlButton::Click, this, &frmManage::btnManageTournaments_Click);
    connect(btnPlayers, &ctlButton::Click, this, &frmManage::btnPlayers_Click);
    connect(btnExport, &ctlButton::Click, this, &frmManage::btnExport_Click);
    connect(btnCompress, &ctlButton::Click, this, &frmManage::btnCompress_Click);
    connect(btnClose, &ctlButton::Click, this, &frmManage::btnClose_Click);
    connect(cmbLeague2, &QComboBox::currentIndexChanged, this, &frmManage::cmbLeague2_Click);
    setMinimumWidth(560);

    LoadCombos();
}

void frmManage::LoadCombos()
{
    ReportFailures([this] {
        FillLeagueCombo(cmbLeague);
        FillLeagueCombo(cmbLeague3);
        FillLeagueCombo(cmbLeague2);
        // The "All" entry gets key 0, so the export receives 0 when no particular league is
        // chosen.
        cmbLeague2->insertItem(0, QStringLiteral("All"), 0);

        // "All" comes first in the export list, so its rows are one further down.
        const int current = cmbLeague->findData(static_cast<int>(openTournament().glngCurrentLeagueID));
        // When the current league is not listed, row 0 is used. For example, a current league
        // found at row 2 selects row 2 in the first two lists and row 3 in the export list.
        const int row = current < 0 ? 0 : current;
        cmbLeague->setCurrentIndex(row);
        cmbLeague3->setCurrentIndex(row);
        {
            // Signals are blocked so that the tournament list is refilled only once, by the
            // explicit call that follows.
            const QSignalBlocker quiet(cmbLeague2);
            cmbLeague2->setCurrentIndex(current < 0 ? 0 : current + 1);
        }
        cmbLeague2_Click();
    });
}

void frmManage::cmbLeague2_Click()
{
    ReportFailures([this] {
        // Index 0 is "All", and -1 means the list is empty; both cases leave only the tournament
        // list's own "All" entry.
        const bool all = cmbLeague2->currentIndex() <= 0;
        cmbTournament->setEnabled(!all);
        if (all)
            cmbTournament->clear();
        else
            FillTournamentCombo(cmbTournament, SelectedKey(cmbLeague2), false);
        // Every refill puts "All" with key 0 at the top and selects it, so the export starts out
        // covering every tournament.
        cmbTournament->insertItem(0, QStringLiteral("All"), 0);
        cmbTournament->setCurrentIndex(0);
    });
}

void frmManage::btnNew_Click()
{
    frmAddLeague dialog(this);
    dialog.exec();
    // The new league may need to appear in every list, so all of them are refilled.
    LoadCombos();
}

void frmManage::btnManageLeagues_Click()
{
    frmLeagueMaintenance dialog(this);
    dialog.exec();
    LoadCombos();
}

void frmManage::btnManageTournaments_Click()
{
    // With no league selected, the dialog is never opened.
    if (cmbLeague->currentIndex() < 0)
        return;
    // The selected league is made current first, because the dialog works on the current league.
    // If loading it fails, the dialog stays closed.
    if (!ReportFailures([this] { LoadLeague(SelectedKey(cmbLeague)); }))
        return;
    frmTournamentMaintenance dialog(this);
    dialog.exec();
    LoadCombos();
}

void frmManage::btnPlayers_Click()
{
    if (cmbLeague3->currentIndex() < 0)
        return;
    // frmPlayers, like tournament maintenance, works on the current league, so the league picked
    // here is loaded first.
    if (!ReportFailures([this] { LoadLeague(SelectedKey(cmbLeague3)); }))
        return;
    frmPlayers dialog(true, this);
    dialog.exec();
    LoadCombos();
}

void frmManage::btnExport_Click()
{
    ReportFailures([this] {
        // The keys (0 for "All") decide what is exported, and the displayed texts are passed
        // alongside them.
        ExportPlayerList(SelectedKey(cmbLeague2), SelectedKey(cmbTournament), cmbLeague2->currentText(),
                         cmbTournament->currentText());
    });
}

void frmManage::btnCompress_Click()
{
    if (prompter().askYesNo(QStringLiteral("Zorvane must be shutdown and restarted after compressing/repairing your "
                                           "database.  Do you wish to continue?"))
        != Prompter::Answer::Yes)
        return;
    // The busy pointer lasts only while the compaction runs and is gone before any message
    // appears.
    const bool compacted = ReportFailures([] {
        BusyPointer busy;
        CompactDatabase(gobjDatabase());
    });
    // After a failure, mEndProgram stays false and the dialog stays open.
    if (!compacted)
        return;
    prompter().message(QStringLiteral("Complete.  The program will be shutdown and can then be restarted."));
    // The flag has to be set before accept(), so that it is already in place once exec() returns
    // to the caller.
    mEndProgram = true;
    accept();
}

void frmManage::btnClose_Click() { reject(); }
