// The wizard's payouts page with the estimated payouts and the chop, and
// the bounties and awards page.

#include "gui/setup/frmAddEditTournament.h"

#include "core/floor/SeatingEngine.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/MoneyClaims.h"
#include "core/store/MoneyFormat.h"
#include "core/store/Payouts.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/AwardsGrid.h"
#include "gui/controls/ComboSelection.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/SelectAllText.h"
#include "gui/controls/ctlDataEntryGrid.h"
#include "gui/setup/WizardWidgets.h"
#include "gui/setup/frmAddEditAward.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace wizard;

// Builds wizard page 4. It has the payout-type, places-paid and rounding choices, an editable
// payout grid with a Chop Pot button, the points formula group, and an assistant grid of estimated
// payouts that CalcEstPayouts fills.
void frmAddEditTournament::buildPayoutsPage()
{
    QWidget* p = frameTourney[4];
    QVBoxLayout* column = buildPage(4, QStringLiteral("How will the winners be paid out?"));
    auto* choices = new QFormLayout;
    cmbPayoutType = list(
        p, QStringLiteral("cmbPayoutType"),
        {QStringLiteral("Fixed Amount"), QStringLiteral("% of Total Buyin"), QStringLiteral("Prizes (not money)")});
    cmbNumPaid = list(p, QStringLiteral("cmbNumPaid"));
    lblRound = text(p, QStringLiteral("Round to nearest"), QStringLiteral("lblRound"));
    // CalcEstPayouts reads the rounding unit from this item's text, not its index, so these
    // strings must stay numeric.
    cmbRound = list(p, QStringLiteral("cmbRound"), {"1", "5", "10", "25", "50", "100", "1000"});
    choices->addRow(text(p, QStringLiteral("How would you like to specify payouts?")), cmbPayoutType);
    choices->addRow(text(p, QStringLiteral("How many winners will be in the money?")), cmbNumPaid);
    choices->addRow(lblRound, cmbRound);
    column->addLayout(choices);
    column->addWidget(text(p, QStringLiteral("Specify payouts directly in grid:")));
    auto* payouts = new QHBoxLayout;
    grid = named(new ctlDataEntryGrid(p), "grid");
    grid->setCols(3);
    // The caption row plus one data row, which showPayoutRows labels "House".
    grid->setRows(2);
    grid->setRowHeight(0, 600);
    grid->setFixedRowsWordwrap(true); // two-line captions over one-line values
    const char* const headers[] = {"Finish", "Payout/ Prize", "Points (Optional)"};
    const long widths[] = {750, 1050, 1050};
    // Column 0 holds the finish labels written by showPayoutRows and is read-only. The payout and
    // points columns are editable.
    for (long c = 0; c < 3; ++c) {
        grid->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
        grid->setColWidth(c, widths[c]);
        grid->setColEditable(c, c > 0);
    }
    // Integer arithmetic gives 3525 / 15 = 235, plus 24, for a width of 259. The fixed width keeps
    // the grid from stretching, so the chop button sits right beside it.
    grid->setFixedWidth(3525 / 15 + 24);
    payouts->addWidget(grid);
    cmdChop = CommandButton(p, QStringLiteral("cmdChop"), QStringLiteral("Chop Pot"));
    payouts->addWidget(cmdChop, 0, Qt::AlignTop);
    payouts->addStretch(1);
    column->addLayout(payouts, 1);

    framePointsWizard = named(new QGroupBox(QStringLiteral("Point Formula Wizard"), p), "framePointsWizard");
    auto* points = new QGridLayout(framePointsWizard);
    chkPointsAllPlayers
        = named(new QCheckBox(QStringLiteral("Auto-Award all players participating in tournament these points:"),
                              framePointsWizard),
                "chkPointsAllPlayers");
    txtPointsAllPlayers = box(framePointsWizard, QStringLiteral("txtPointsAllPlayers"), 60);
    chkPointsByPosition
        = named(new QCheckBox(QStringLiteral("Auto-Award points by finishing place of total players multiplied by:"),
                              framePointsWizard),
                "chkPointsByPosition");
    txtPointsByPosition = box(framePointsWizard, QStringLiteral("txtPointsByPosition"), 60);
    points->addWidget(chkPointsAllPlayers, 0, 0);
    points->addWidget(txtPointsAllPlayers, 0, 1);
    points->addWidget(chkPointsByPosition, 1, 0);
    points->addWidget(txtPointsByPosition, 1, 1);
    points->addWidget(text(framePointsWizard, QStringLiteral("Points are awarded upon elimination.")), 2, 0, 1, 2);
    points->addWidget(text(framePointsWizard,
                           QStringLiteral("Example: If a player finishes 2 out of 20, then 19 "
                                          "points times the factor are awarded.")),
                      3, 0, 1, 2);
    column->addWidget(framePointsWizard);

    QWidget* a = frameAssistant[4];
    QVBoxLayout* assistant = buildAssistant(4, QStringLiteral("lblTAPayouts"), QStringLiteral("Estimated payouts:"));
    // Has two columns, Finish and Payout, with no fixed column. CalcEstPayouts rebuilds its rows
    // and widths on every estimate.
    gridEstPayouts = named(new FlexGrid(a), "gridEstPayouts");
    gridEstPayouts->setFixedCols(0);
    gridEstPayouts->setCols(2);
    gridEstPayouts->setRows(2);
    assistant->addWidget(gridEstPayouts, 1);
}

// Builds wizard page 5. The bounty-formula group assigns a bounty to players as they are added,
// and the frame below lists awards with New, Edit, Delete and Delete All buttons.
void frmAddEditTournament::buildBountiesPage()
{
    QWidget* p = frameTourney[5];
    QVBoxLayout* column = buildPage(5, QStringLiteral("Bounties/Awards Wizard"));
    auto* formulas = new QGroupBox(QStringLiteral("Bounties Formulas"), p);
    auto* g = new QGridLayout(formulas);
    g->addWidget(text(formulas,
                      QStringLiteral("When adding players to the tournament would you like to assign a "
                                     "bounty automatically?")),
                 0, 0, 1, 4);
    // Index 0 ("No") disables the amount fields in cmbBountyAll_Click, and either "Yes" item
    // enables them.
    cmbBountyAll = list(formulas, QStringLiteral("cmbBountyAll"),
                        {QStringLiteral("No"), QStringLiteral("Yes, prompt me for each player"),
                         QStringLiteral("Yes, assign bounty to all players")});
    g->addWidget(cmbBountyAll, 1, 0, 1, 4);
    // The caption uses the currency symbol from the program settings as they are when the page is
    // built.
    lblBountyAllDollars = text(formulas, BountyAmountCaption(programSettings().gstrCurrencySymbol),
                               QStringLiteral("lblBountyAllDollars"));
    txtBountyAllDollars = box(formulas, QStringLiteral("txtBountyAllDollars"), 80);
    lblBountyAllPoints = text(formulas, QStringLiteral("Bounty Points"), QStringLiteral("lblBountyAllPoints"));
    txtBountyAllPoints = box(formulas, QStringLiteral("txtBountyAllPoints"), 80);
    g->addWidget(lblBountyAllDollars, 2, 0);
    g->addWidget(txtBountyAllDollars, 2, 1);
    g->addWidget(lblBountyAllPoints, 2, 2);
    g->addWidget(txtBountyAllPoints, 2, 3);
    column->addWidget(formulas);

    frameBounty = named(new QFrame(p), "frameBounty");
    auto* awardsColumn = new QVBoxLayout(frameBounty);
    awardsColumn->setContentsMargins(0, 0, 0, 0);
    awardsColumn->addWidget(
        text(frameBounty, QStringLiteral("Will your tournament feature any bounties or other special awards?")));
    auto* row = new QHBoxLayout;
    gridAwards = named(new ctlDataEntryGrid(frameBounty), "gridAwards");
    row->addWidget(gridAwards, 1);
    auto* buttons = new QVBoxLayout;
    cmdNewAward = CommandButton(frameBounty, QStringLiteral("cmdNewAward"), QStringLiteral("New..."));
    cmdEditAward = CommandButton(frameBounty, QStringLiteral("cmdEditAward"), QStringLiteral("Edit..."));
    cmdDeleteAward = CommandButton(frameBounty, QStringLiteral("cmdDeleteAward"), QStringLiteral("Delete"));
    cmdDeleteAll = CommandButton(frameBounty, QStringLiteral("cmdDeleteAll"), QStringLiteral("Delete All"));
    for (QPushButton* b : {cmdNewAward, cmdEditAward, cmdDeleteAward, cmdDeleteAll})
        buttons->addWidget(b);
    buttons->addStretch(1);
    row->addLayout(buttons);
    awardsColumn->addLayout(row, 1);
    column->addWidget(frameBounty, 1);

    buildAssistant(5, QStringLiteral("lblTABounties"),
                   QStringLiteral("Use the Bounties and Awards Wizard to setup special bounties on players or add "
                                  "custom award payouts."))
        ->addStretch(1);
}

// Wires signals for the payouts and bounties pages. Every handler runs inside ReportFailures, and
// most changes end in CalcEstimates.
void frmAddEditTournament::connectPayoutPages()
{
    for (QLineEdit* b : {txtPointsAllPlayers, txtPointsByPosition, txtBountyAllDollars, txtBountyAllPoints})
        SelectAllOnFocus(b);
    connect(cmbNumPaid, &QComboBox::currentIndexChanged, this,
            [this] { ReportFailures([this] { cmbNumPaid_Click(); }); });
    connect(cmbRound, &QComboBox::currentIndexChanged, this, [this] { ReportFailures([this] { cmbRound_Click(); }); });
    connect(cmbPayoutType, &QComboBox::currentIndexChanged, this,
            [this] { ReportFailures([this] { cmbPayoutType_Click(); }); });
    // Estimates are recalculated on each key release in the payout grid, so they follow typing.
    connect(grid, &ctlDataEntryGrid::KeyUp, this, [this] { ReportFailures([this] { CalcEstimates(); }); });
    connect(cmdChop, &QPushButton::clicked, this, [this] { ReportFailures([this] { cmdChop_Click(); }); });
    connect(chkPointsAllPlayers, &QCheckBox::toggled, this,
            [this] { ReportFailures([this] { chkPointsAllPlayers_Click(); }); });
    connect(chkPointsByPosition, &QCheckBox::toggled, this,
            [this] { ReportFailures([this] { chkPointsByPosition_Click(); }); });
    connect(cmbBountyAll, &QComboBox::currentIndexChanged, this,
            [this] { ReportFailures([this] { cmbBountyAll_Click(); }); });
    // Only the bounty dollars box triggers a recalculation. The points box is not part of the
    // money inputs read by the estimates.
    connect(txtBountyAllDollars, &QLineEdit::textChanged, this,
            [this] { ReportFailures([this] { CalcEstimates(); }); });
    connect(cmdNewAward, &QPushButton::clicked, this, [this] { ReportFailures([this] { cmdNewAward_Click(); }); });
    connect(cmdEditAward, &QPushButton::clicked, this, [this] { ReportFailures([this] { cmdEditAward_Click(); }); });
    // A double click on an award row behaves like the Edit button.
    connect(gridAwards, &ctlDataEntryGrid::DblClick, this,
            [this] { ReportFailures([this] { cmdEditAward_Click(); }); });
    connect(cmdDeleteAward, &QPushButton::clicked, this,
            [this] { ReportFailures([this] { cmdDeleteAward_Click(); }); });
    connect(cmdDeleteAll, &QPushButton::clicked, this, [this] { ReportFailures([this] { cmdDeleteAll_Click(); }); });
}

// Reads from data row 1 (the House row) onward: column 1 is the payout and column 2 the points.
QList<PayoutRow> frmAddEditTournament::payoutGridRows() const
{
    QList<PayoutRow> rows;
    for (long r = 1; r < grid->Rows(); ++r)
        rows.append({grid->TextMatrix(r, 1), grid->TextMatrix(r, 2)});
    return rows;
}

// Bundles the working inputs with the bounty setting, the bounty amount text, the payout kind and
// the current payout rows. askAward passes this to AwardClaims.
WizardMoney frmAddEditTournament::wizardMoney() const
{
    return {work.Inputs(), cmbBountyAll->currentIndex(), txtBountyAllDollars->text(), cmbPayoutType->currentIndex(),
            payoutGridRows()};
}

// Labels row 1 "House" and numbers the rows after it from 1. Three rows, for example, read House,
// 1 and 2.
void frmAddEditTournament::showPayoutRows(const QList<PayoutRow>& rows)
{
    grid->setRedraw(false);
    grid->setRows(long(rows.size()) + 1);
    for (long i = 0; i < rows.size(); ++i) {
        grid->setTextMatrix(i + 1, 0, i == 0 ? QStringLiteral("House") : QString::number(i));
        grid->setTextMatrix(i + 1, 1, rows[i].Payout);
        grid->setTextMatrix(i + 1, 2, rows[i].Points);
    }
    grid->setRedraw(true);
}

// Reshapes the grid's current rows to the places-paid count (combo index plus one) through
// ReshapePayoutRows, displays them, and recalculates. The combo handlers pass false for
// bSetPayouts.
void frmAddEditTournament::LoadPayoutGrid(bool bSetPayouts)
{
    showPayoutRows(ReshapePayoutRows(payoutGridRows(), cmbNumPaid->currentIndex() + 1, bSetPayouts, mTourney,
                                     cmbPayoutType->currentIndex()));
    CalcEstimates();
}

// Recalculates buy-in totals, then the estimated payouts, then chip amounts, in that order.
void frmAddEditTournament::CalcEstimates()
{
    CalcEstBuyinTotals();
    CalcEstPayouts();
    CalcChipAmounts();
}

// Does nothing while the form is loading. Otherwise it works out the award total, takes the pool
// from EstimatedPool, and rounds to the chosen unit; choosing "25", for example, gives a unit of
// 25. It then rewrites the estimate grid from scratch, formatting money rows with the program's
// money format and showing prize rows as text.
void frmAddEditTournament::CalcEstPayouts()
{
    if (mbLoading)
        return;
    const int kind = cmbPayoutType->currentIndex();
    const EstimateInputs in = work.Inputs();
    const double awardsTotal = AwardsTotal(awards.Payouts(), cmbBountyAll->currentIndex(), txtBountyAllDollars->text(),
                                           awards.PlayersWithoutBounty(in.Players));
    // A rounding unit with nothing chosen counts as 1.
    const long unit = qMax(1L, long(WorkingDouble(cmbRound->currentText())));
    const QList<EstimatedPayout> rows
        = ::CalcEstPayouts(kind, PayoutTexts(payoutGridRows()), EstimatedPool(in, awardsTotal), unit);

    FlexGrid& g = *gridEstPayouts;
    g.setRedraw(false);
    g.Clear();
    g.setRows(long(rows.size()) + 1);
    g.setTextMatrix(0, 0, QStringLiteral("Finish"));
    g.setTextMatrix(0, 1, QStringLiteral("Payout"));
    g.setColAlignment(0, 0);
    g.setColAlignment(1, 6);
    g.setColWidth(0, 700);
    g.setColWidth(1, 800);
    for (long i = 0; i < rows.size(); ++i) {
        g.setTextMatrix(i + 1, 0, i == 0 ? QStringLiteral("House") : QString::number(i));
        g.setTextMatrix(
            i + 1, 1, rows[i].IsMoney ? FormatMoney(rows[i].Amount, programSettings().gstrMoneyFormat) : rows[i].Text);
    }
    // An amount with cents, or of millions of won, is wider than the
    // column's own width: it widens to show every amount whole.
    g.setColWidth(1, std::max(800L, g.WholeTextsWidth(1)));
    g.setRedraw(true);
}

// A new places-paid count reloads the grid without setting payouts.
void frmAddEditTournament::cmbNumPaid_Click() { LoadPayoutGrid(false); }

// A new rounding unit goes through the same reload, which ends in CalcEstimates.
void frmAddEditTournament::cmbRound_Click() { LoadPayoutGrid(false); }

// The rounding choice is enabled only for percentage payouts, and Chop Pot is enabled for any kind
// except prizes.
void frmAddEditTournament::cmbPayoutType_Click()
{
    const int kind = cmbPayoutType->currentIndex();
    lblRound->setEnabled(kind == OpenTournament::PayPercentages);
    cmbRound->setEnabled(kind == OpenTournament::PayPercentages);
    cmdChop->setEnabled(kind != OpenTournament::PayPrizes);
    // Enter must never turn a prize into "0".
    grid->setColNumeric(1, kind != OpenTournament::PayPrizes);
    LoadPayoutGrid(false);
}

// After a Yes answer, and only with at least two players still in, it sets the places paid from
// ChopPlacesPaid, reloads the grid, and splits the pot with ChopPot. If ChopPot fails, a message
// is shown and the grid keeps the reloaded rows without a chop.
void frmAddEditTournament::cmdChop_Click()
{
    if (prompter().askYesNo(ChopQuestion()) != Prompter::Answer::Yes)
        return;
    const int left = int(PlayersStillIn(mTourney).size());
    if (left < 2)
        return;
    // The places paid stay: the players out keep theirs.
    const int places = ChopPlacesPaid(cmbNumPaid->currentIndex() + 1, left);
    {
        // Blocking signals stops the index change from running cmbNumPaid_Click itself, so the
        // explicit call after the block reloads the grid exactly once.
        const QSignalBlocker blocker(cmbNumPaid);
        // The index is clamped to the combo's length. With places 12 and 10 items, index 9 is
        // selected.
        cmbNumPaid->setCurrentIndex(qMin(places, cmbNumPaid->count()) - 1);
    }
    cmbNumPaid_Click();
    QList<PayoutRow> rows = payoutGridRows();
    if (!ChopPot(rows, left)) {
        prompter().message(ChopInvalidMessage());
        return;
    }
    showPayoutRows(rows);
    CalcEstimates();
}

// The points box is usable only while its check box is ticked.
void frmAddEditTournament::chkPointsAllPlayers_Click()
{
    txtPointsAllPlayers->setEnabled(chkPointsAllPlayers->isChecked());
}

// The same rule applies to the box for the points-by-position factor.
void frmAddEditTournament::chkPointsByPosition_Click()
{
    txtPointsByPosition->setEnabled(chkPointsByPosition->isChecked());
}

// Any index above 0 ("No") enables both bounty amount fields and their labels.
void frmAddEditTournament::cmbBountyAll_Click()
{
    const bool on = cmbBountyAll->currentIndex() > 0;
    for (QWidget* w : std::initializer_list<QWidget*> {txtBountyAllDollars, txtBountyAllPoints, lblBountyAllDollars,
                                                       lblBountyAllPoints})
        w->setEnabled(on);
    CalcEstimates();
}

// Has FillAwardsGrid fill the award grid from the tournament, then reads every data cell back into
// a WizardAwardList. When that list reports a placeholder, the grid is redrawn from the list.
void frmAddEditTournament::loadAwards()
{
    FillAwardsGrid(*gridAwards, false, mTourney);
    QList<QStringList> rows;
    for (long r = 1; r < gridAwards->Rows(); ++r) {
        QStringList texts;
        for (long c = 0; c < gridAwards->Cols(); ++c)
            texts << gridAwards->TextMatrix(r, c);
        rows << texts;
    }
    awards = WizardAwardList(rows);
    if (awards.Placeholder())
        showAwards();
}

// Rewrites the data rows from the award list, leaving row 0 alone. The column count comes from the
// fixed size of AwardGridRow, not from the grid.
void frmAddEditTournament::showAwards()
{
    const QList<AwardGridRow> rows = awards.GridRows();
    gridAwards->setRedraw(false);
    gridAwards->setRows(long(rows.size()) + 1);
    for (long r = 1; r <= rows.size(); ++r)
        for (long c = 0; c < long(AwardGridRow {}.size()); ++c)
            gridAwards->setTextMatrix(r, c, rows[r - 1][c]);
    gridAwards->setRedraw(true);
}

// Gives the dialog the award grid, the row to leave out of its bounty check, and the claims from
// AwardClaims. It returns no entry when showAwardDialog reports that the dialog was not accepted.
std::optional<AwardEntry> frmAddEditTournament::askAward(frmAddEditAward& dialog, long ignoreRow)
{
    dialog.gridParent = gridAwards;
    dialog.mlngIgnoreRowForBountyCheck = ignoreRow;
    dialog.mClaims = AwardClaims(awards, ignoreRow, wizardMoney(), mTourney);
    if (!showAwardDialog(dialog))
        return std::nullopt;
    return dialog.Entry();
}

void frmAddEditTournament::cmdNewAward_Click()
{
    // A new award starts at 0 dollars and 0 points. Row 0 is passed as the ignored row because
    // data rows start at 1.
    frmAddEditAward dialog(mTourney.glngCurrentLeagueID, this);
    dialog.txtDollars->setText(QStringLiteral("0"));
    dialog.txtPoints->setText(QStringLiteral("0"));
    if (const std::optional<AwardEntry> entry = askAward(dialog, 0)) {
        awards.Add(*entry);
        showAwards();
        CalcEstimates();
    }
}

// Edits the selected grid row, which must be an award. That grid row maps to award-list entry r -
// 1, since grid row 1 is list index 0.
void frmAddEditTournament::cmdEditAward_Click()
{
    const long r = gridAwards->Row();
    if (!awards.IsAward(r)) {
        prompter().message(SelectAwardToEditMessage());
        return;
    }
    const AwardGridRow& row = awards.Rows()[r - 1];
    frmAddEditAward dialog(mTourney.glngCurrentLeagueID, this);
    // A "1" in column 1 marks a bounty: the player is selected by the id in column 2. Any other
    // value is an award described by column 3. Columns 4 and 5 hold dollars and points.
    if (row[1] == QLatin1String("1")) {
        dialog.optBounty->setChecked(true);
        SelectComboItemData(dialog.cmbPlayer, row[2].toInt());
    } else {
        dialog.optAward->setChecked(true);
        dialog.cmbDescription->setCurrentText(row[3]);
    }
    dialog.txtDollars->setText(row[4]);
    dialog.txtPoints->setText(row[5]);
    // Passing r keeps this award from being checked against itself in the dialog.
    if (const std::optional<AwardEntry> entry = askAward(dialog, r)) {
        awards.Edit(r, *entry);
        showAwards();
        CalcEstimates();
    }
}

// Deletes the selected award only if the row is an award and the question built by
// DeleteAwardQuestion is answered Yes.
void frmAddEditTournament::cmdDeleteAward_Click()
{
    const long r = gridAwards->Row();
    if (!awards.IsAward(r)) {
        prompter().message(SelectAwardToDeleteMessage());
        return;
    }
    if (prompter().askYesNo(DeleteAwardQuestion(awards.Rows()[r - 1], mTourney, programSettings().gstrMoneyFormat))
        != Prompter::Answer::Yes)
        return;
    awards.Delete(r);
    showAwards();
    CalcEstimates();
}

// After a Yes answer, clears every award, redraws the grid, and recalculates the estimates.
void frmAddEditTournament::cmdDeleteAll_Click()
{
    if (prompter().askYesNo(DeleteAllAwardsQuestion(awards.Rows(), mTourney, programSettings().gstrMoneyFormat))
        != Prompter::Answer::Yes)
        return;
    awards.DeleteAll();
    showAwards();
    CalcEstimates();
}
