// The wizard's first three pages: basics, buying in with the money
// estimates, and the chips with the chip counts.

#include "gui/setup/frmAddEditTournament.h"

#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/ChipColors.h"
#include "core/store/MoneyFormat.h"
#include "core/store/PlainNumberText.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/ComboSelection.h"
#include "gui/controls/OleColor.h"
#include "gui/controls/PictureFile.h"
#include "gui/controls/SelectAllText.h"
#include "gui/setup/WizardWidgets.h"
#include "gui/setup/frmChipPreview.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QPixmap>
#include <algorithm>

using namespace wizard;

namespace {

// The money format setting is read at each call, so a changed setting shows at the next update of
// a label.
QString money(double amount) { return FormatMoney(amount, programSettings().gstrMoneyFormat); }

// The chips selected against a buy-in's chip value: dark green when they
// match, red when not; both read on the page's grey.
constexpr OleColor ChipsMatchColor = 0x008000;
constexpr OleColor ChipsDifferColor = 0x0000FF;

} // namespace

void frmAddEditTournament::buildBasicsPage()
{
    QWidget* p = frameTourney[0];
    QVBoxLayout* column = buildPage(0, QStringLiteral("Welcome to the Zorvane Tournament Setup Wizard!"));
    txtName = box(p, QStringLiteral("txtName"), 320);
    txtDate = box(p, QStringLiteral("txtDate"), 120);
    txtMaxPlayersPerTable = box(p, QStringLiteral("txtMaxPlayersPerTable"), 60);
    column->addWidget(text(p, QStringLiteral("What name would you like to give to this tournament?")));
    column->addWidget(txtName);
    column->addWidget(text(p, QStringLiteral("On what date will this tournament be held?")));
    column->addWidget(txtDate);
    column->addWidget(text(p, QStringLiteral("What is the maximum # of players per table?")));
    column->addWidget(txtMaxPlayersPerTable);
    column->addStretch(1);
    buildAssistant(0, QStringLiteral("lblTAWelcome"),
                   QStringLiteral("The Tournament Assistant will help you setup your tournament.  Using the "
                                  "Assistant is optional."))
        ->addStretch(1);
}

// Lays out page 1 as a four-column grid: the buy-in and house fee rows, then the rebuy block (rows
// 2 to 4) and the add-on block (rows 5 to 8), each check box spanning all four columns above the
// controls it shows or hides. The assistant panel takes the three estimate boxes and six total
// labels.
void frmAddEditTournament::buildBuyinPage()
{
    QWidget* p = frameTourney[1];
    QVBoxLayout* column = buildPage(1, QStringLiteral("What are the guidelines for buying in?"));
    auto* g = new QGridLayout;
    column->addLayout(g);
    // The object names given here are the keys under which readForm stores each box's text, and
    // the names showFault looks controls up by, so renaming one changes what the save and the
    // checks see.
    txtBuyin = box(p, QStringLiteral("txtBuyin"));
    txtBuyinChipValue = box(p, QStringLiteral("txtBuyinChipValue"));
    lblTakeAmount = text(p, QStringLiteral("Plus House Fee"), QStringLiteral("lblTakeAmount"));
    txtTakeAmount = box(p, QStringLiteral("txtTakeAmount"));
    g->addWidget(text(p, QStringLiteral("Buyin Amount")), 0, 0);
    g->addWidget(txtBuyin, 0, 1);
    g->addWidget(text(p, QStringLiteral("Chip Value")), 0, 2);
    g->addWidget(txtBuyinChipValue, 0, 3);
    g->addWidget(lblTakeAmount, 1, 0);
    g->addWidget(txtTakeAmount, 1, 1);

    // Check boxes are named through named(); readForm stores their state under that name as 1 or
    // 0.
    chkAllowRebuys = named(new QCheckBox(QStringLiteral("Allow Rebuys"), p), "chkAllowRebuys");
    lblRebuy = text(p, QStringLiteral("Rebuy Amount"), QStringLiteral("lblRebuy"));
    txtRebuy = box(p, QStringLiteral("txtRebuy"));
    lblRebuyChipValue = text(p, QStringLiteral("Chip Value"), QStringLiteral("lblRebuyChipValue"));
    txtRebuyChipValue = box(p, QStringLiteral("txtRebuyChipValue"));
    lblNumRebuysAllowed = text(p, QStringLiteral("Number Allowed"), QStringLiteral("lblNumRebuysAllowed"));
    // "Unlimited" is the first entry, at index 0; readForm records both the text and the index of
    // every named combo.
    cmbNumRebuysAllowed = list(p, QStringLiteral("cmbNumRebuysAllowed"), {QStringLiteral("Unlimited")});
    lblRebuylevel = text(p, QStringLiteral("Until Level"), QStringLiteral("lblRebuylevel"));
    cmbRebuyLevel = list(p, QStringLiteral("cmbRebuyLevel"));
    g->addWidget(chkAllowRebuys, 2, 0, 1, 4);
    g->addWidget(lblRebuy, 3, 0);
    g->addWidget(txtRebuy, 3, 1);
    g->addWidget(lblRebuyChipValue, 3, 2);
    g->addWidget(txtRebuyChipValue, 3, 3);
    g->addWidget(lblNumRebuysAllowed, 4, 0);
    g->addWidget(cmbNumRebuysAllowed, 4, 1);
    g->addWidget(lblRebuylevel, 4, 2);
    g->addWidget(cmbRebuyLevel, 4, 3);

    chkAllowAddon = named(new QCheckBox(QStringLiteral("Allow Add-on Chips"), p), "chkAllowAddon");
    lblAddonAmount = text(p, QStringLiteral("Add-on Amount"), QStringLiteral("lblAddonAmount"));
    txtAddonAmount = box(p, QStringLiteral("txtAddonAmount"));
    lblAddonChipValue = text(p, QStringLiteral("Chip Value"), QStringLiteral("lblAddonChipValue"));
    txtAddonChipValue = box(p, QStringLiteral("txtAddonChipValue"));
    lblAddonNumAllowed = text(p, QStringLiteral("Number Allowed"), QStringLiteral("lblAddonNumAllowed"));
    cmbAddonNumAllowed = list(p, QStringLiteral("cmbAddonNumAllowed"), {QStringLiteral("Unlimited")});
    lblAddonLevels = text(p, QStringLiteral("Between Levels"), QStringLiteral("lblAddonLevels"));
    cmbAddonLevel1 = list(p, QStringLiteral("cmbAddonLevel1"));
    lblAddonLevelsAnd = text(p, QStringLiteral("to"), QStringLiteral("lblAddonLevelsAnd"));
    cmbAddonLevel2 = list(p, QStringLiteral("cmbAddonLevel2"));
    g->addWidget(chkAllowAddon, 5, 0, 1, 4);
    g->addWidget(lblAddonAmount, 6, 0);
    g->addWidget(txtAddonAmount, 6, 1);
    g->addWidget(lblAddonChipValue, 6, 2);
    g->addWidget(txtAddonChipValue, 6, 3);
    g->addWidget(lblAddonNumAllowed, 7, 0);
    g->addWidget(cmbAddonNumAllowed, 7, 1);
    // The two level combos and their labels share one horizontal layout spanning all four columns,
    // so they read as a single line, level to level.
    auto* between = new QHBoxLayout;
    between->addWidget(lblAddonLevels);
    between->addWidget(cmbAddonLevel1);
    between->addWidget(lblAddonLevelsAnd);
    between->addWidget(cmbAddonLevel2);
    g->addLayout(between, 8, 0, 1, 4);
    column->addStretch(1);

    QWidget* a = frameAssistant[1];
    QVBoxLayout* assistant = buildAssistant(1, QString(), QString());
    auto* estimates = new QFormLayout;
    txtEstNumPlayers = box(a, QStringLiteral("txtEstNumPlayers"), 60);
    txtEstNumRebuys = box(a, QStringLiteral("txtEstNumRebuys"), 60);
    txtEstNumAddons = box(a, QStringLiteral("txtEstNumAddons"), 60);
    estimates->addRow(QStringLiteral("Estimated # of Players"), txtEstNumPlayers);
    estimates->addRow(QStringLiteral("Estimated # of Rebuys"), txtEstNumRebuys);
    estimates->addRow(QStringLiteral("Estimated # of Addons"), txtEstNumAddons);
    assistant->addLayout(estimates);
    assistant->addWidget(text(a, QStringLiteral("You can expect the following estimated totals:")));
    auto* totals = new QFormLayout;
    // The total labels start empty and get their text only from CalcEstBuyinTotals, which does
    // nothing while mbLoading is set.
    lblEstTotalCollected = text(a, QString(), QStringLiteral("lblEstTotalCollected"));
    lblEstTotalFromBuyins = text(a, QString(), QStringLiteral("lblEstTotalFromBuyins"));
    lblEstTotalFromRebuys = text(a, QString(), QStringLiteral("lblEstTotalFromRebuys"));
    lblEstTotalFromAddons = text(a, QString(), QStringLiteral("lblEstTotalFromAddons"));
    lblEstTotalHouseFee = text(a, QString(), QStringLiteral("lblEstTotalHouseFee"));
    lblEstTotalChipAmount = text(a, QString(), QStringLiteral("lblEstTotalChipAmount"));
    totals->addRow(QStringLiteral("Total Collected"), lblEstTotalCollected);
    totals->addRow(QStringLiteral("From Buyins"), lblEstTotalFromBuyins);
    totals->addRow(QStringLiteral("From Rebuys"), lblEstTotalFromRebuys);
    totals->addRow(QStringLiteral("From Addons"), lblEstTotalFromAddons);
    totals->addRow(QStringLiteral("House Fee"), lblEstTotalHouseFee);
    totals->addRow(QStringLiteral("Chip Amount"), lblEstTotalChipAmount);
    assistant->addLayout(totals);
    assistant->addStretch(1);
}

// Builds ChipRows rows twice. On the page, each row has a color combo, value box, picture path,
// browse button and preview button. On the assistant, each row has the color name, a count per
// player and the chips needed. Both grids have a header in row 0, hence i + 1. Row i of one
// matches row i of the other only by index.
void frmAddEditTournament::buildChipsPage()
{
    QWidget* p = frameTourney[2];
    QVBoxLayout* column = buildPage(2, QStringLiteral("What color chips will you be using?"));
    auto* g = new QGridLayout;
    column->addLayout(g);
    g->addWidget(text(p, QStringLiteral("Color/Picture")), 0, 0);
    g->addWidget(text(p, QStringLiteral("Chip Value")), 0, 1);
    QWidget* a = frameAssistant[2];
    QVBoxLayout* assistant = buildAssistant(2, QStringLiteral("lblTAChips"),
                                            QStringLiteral("Adjust the chip counts below to determine a good "
                                                           "starting amount of chips for the initial buyin:"));
    auto* counts = new QGridLayout;
    assistant->addLayout(counts);
    counts->addWidget(text(a, QStringLiteral("Color")), 0, 0);
    counts->addWidget(text(a, QStringLiteral("# of Chips/ Player")), 0, 1);
    counts->addWidget(text(a, QStringLiteral("Chips Needed")), 0, 2);
    for (int i = 0; i < ChipRows; ++i) {
        // Each row's controls get names made from the base name and i, which keeps the rows apart
        // as readForm keys.
        cmbChipColor[i] = list(p, WizardControlName("cmbChipColor", i));
        txtChipAmount[i] = box(p, WizardControlName("txtChipAmount", i), 80);
        txtChipPicture[i] = box(p, WizardControlName("txtChipPicture", i), 400);
        cmdBrowsePic[i] = CommandButton(p, WizardControlName("cmdBrowsePic", i), QStringLiteral("..."));
        cmdBrowsePic[i]->setFixedWidth(30);
        cmdViewChip[i] = CommandButton(p, WizardControlName("cmdViewChip", i), QStringLiteral("Preview"));
        g->addWidget(cmbChipColor[i], i + 1, 0);
        g->addWidget(txtChipAmount[i], i + 1, 1);
        g->addWidget(txtChipPicture[i], i + 1, 2);
        g->addWidget(cmdBrowsePic[i], i + 1, 3);
        g->addWidget(cmdViewChip[i], i + 1, 4);
        // One line each, in a column as wide as the longest name: choosing
        // "Custom Picture" moves nothing on the panel.
        lblChipColor[i] = text(a, QString(), WizardControlName("lblChipColor", i));
        lblChipColor[i]->setWordWrap(false);
        cmbNumChips[i] = list(a, WizardControlName("cmbNumChips", i));
        lblChipsNeeded[i] = text(a, QString(), WizardControlName("lblChipsNeeded", i));
        counts->addWidget(lblChipColor[i], i + 1, 0);
        counts->addWidget(cmbNumChips[i], i + 1, 1);
        counts->addWidget(lblChipsNeeded[i], i + 1, 2);
    }
    // Every name ChipColorListNames gives is measured in row 0's label font, and the largest
    // advance becomes column 0's minimum width.
    int widestName = 0;
    for (const QString& name : ChipColorListNames())
        widestName = std::max(widestName, lblChipColor[0]->fontMetrics().horizontalAdvance(name));
    counts->setColumnMinimumWidth(0, widestName);
    column->addStretch(1);
    auto* sums = new QFormLayout;
    lblChipAmount = text(a, QString(), QStringLiteral("lblChipAmount"));
    lblStartingChipAmount = text(a, QString(), QStringLiteral("lblStartingChipAmount"));
    sums->addRow(QStringLiteral("Amount as Selected:"), lblChipAmount);
    sums->addRow(QStringLiteral("Starting Chip Amount"), lblStartingChipAmount);
    assistant->addLayout(sums);
    assistant->addStretch(1);
}

// Every handler runs inside ReportFailures. The money and estimate boxes all go to
// estimateBox_Change, which tells them apart by pointer. Chip counts and values call CalcEstimates
// directly. The color combo goes through cmbChipColor_Click, which also sets which of the row's
// controls are enabled. Name, date and table size only select their text on focus.
void frmAddEditTournament::connectBuyinPages()
{
    for (QLineEdit* b :
         {txtName, txtDate, txtMaxPlayersPerTable, txtBuyin, txtBuyinChipValue, txtTakeAmount, txtRebuy,
          txtRebuyChipValue, txtAddonAmount, txtAddonChipValue, txtEstNumPlayers, txtEstNumRebuys, txtEstNumAddons})
        SelectAllOnFocus(b);
    for (QLineEdit* b : {txtBuyin, txtBuyinChipValue, txtTakeAmount, txtRebuy, txtRebuyChipValue, txtAddonAmount,
                         txtAddonChipValue, txtEstNumPlayers, txtEstNumRebuys, txtEstNumAddons})
        connect(b, &QLineEdit::textChanged, this, [this, b] { ReportFailures([this, b] { estimateBox_Change(b); }); });
    connect(chkAllowRebuys, &QCheckBox::toggled, this, [this] { ReportFailures([this] { chkAllowRebuys_Click(); }); });
    connect(chkAllowAddon, &QCheckBox::toggled, this, [this] { ReportFailures([this] { chkAllowAddon_Click(); }); });
    for (int i = 0; i < ChipRows; ++i) {
        SelectAllOnFocus(txtChipAmount[i]);
        connect(cmbChipColor[i], &QComboBox::currentIndexChanged, this,
                [this, i] { ReportFailures([this, i] { cmbChipColor_Click(i); }); });
        connect(cmbNumChips[i], &QComboBox::currentIndexChanged, this,
                [this] { ReportFailures([this] { CalcEstimates(); }); });
        connect(txtChipAmount[i], &QLineEdit::textChanged, this,
                [this] { ReportFailures([this] { CalcEstimates(); }); });
        connect(cmdViewChip[i], &QPushButton::clicked, this,
                [this, i] { ReportFailures([this, i] { cmdViewChip_Click(i); }); });
        connect(cmdBrowsePic[i], &QPushButton::clicked, this,
                [this, i] { ReportFailures([this, i] { cmdBrowsePic_Click(i); }); });
    }
}

// Copies the changed box's number into work, then recomputes. A rebuy or add-on box goes to
// AdjustRebuys or AdjustAddons instead, which reads both boxes of its pair and calls CalcEstimates
// itself. The early returns keep CalcEstimates from running twice.
void frmAddEditTournament::estimateBox_Change(QLineEdit* b)
{
    const QString value = b->text();
    if (b == txtEstNumPlayers)
        work.mintEstPlayers = WorkingInteger(value);
    else if (b == txtEstNumRebuys)
        work.mintEstRebuys = WorkingInteger(value);
    else if (b == txtEstNumAddons)
        work.mintEstAddons = WorkingInteger(value);
    else if (b == txtBuyin)
        work.mdblBuyin = WorkingDouble(value);
    else if (b == txtTakeAmount)
        work.mdblHouseFee = WorkingDouble(value);
    else if (b == txtBuyinChipValue) {
        work.mdblBuyinChipValue = WorkingDouble(value);
        // The starting chip amount label follows the buy-in chip value as it is typed.
        lblStartingChipAmount->setText(money(work.mdblBuyinChipValue));
    } else if (b == txtRebuy || b == txtRebuyChipValue) {
        AdjustRebuys();
        return;
    } else if (b == txtAddonAmount || b == txtAddonChipValue) {
        AdjustAddons();
        return;
    }
    CalcEstimates();
}

void frmAddEditTournament::chkAllowRebuys_Click()
{
    const bool on = chkAllowRebuys->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> {lblRebuy, txtRebuy, lblRebuyChipValue, txtRebuyChipValue,
                                                       lblNumRebuysAllowed, cmbNumRebuysAllowed})
        w->setVisible(on);
    // The level combo shows only when rebuys are on and the presets combo is at index 2; otherwise
    // it stays hidden even with rebuys on.
    const bool levels = on && cmbPresets->currentIndex() == 2;
    lblRebuylevel->setVisible(levels);
    cmbRebuyLevel->setVisible(levels);
    // The boxes keep their text while hidden, so turning rebuys back on brings their amounts back
    // into the estimates.
    AdjustRebuys();
}

void frmAddEditTournament::chkAllowAddon_Click()
{
    const bool on = chkAllowAddon->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> {lblAddonAmount, txtAddonAmount, lblAddonChipValue,
                                                       txtAddonChipValue, lblAddonNumAllowed, cmbAddonNumAllowed})
        w->setVisible(on);
    const bool levels = on && cmbPresets->currentIndex() == 2;
    for (QWidget* w :
         std::initializer_list<QWidget*> {lblAddonLevels, cmbAddonLevel1, lblAddonLevelsAnd, cmbAddonLevel2})
        w->setVisible(levels);
    AdjustAddons();
}

void frmAddEditTournament::AdjustRebuys()
{
    const bool on = chkAllowRebuys->isChecked();
    // With rebuys off, both values are 0 whatever the boxes hold. A rebuy box reading 20 counts as
    // 0 while the box is unticked.
    work.mdblRebuyAmount = on ? WorkingDouble(txtRebuy->text()) : 0;
    work.mdblRebuyChipValue = on ? WorkingDouble(txtRebuyChipValue->text()) : 0;
    CalcEstimates();
}

void frmAddEditTournament::AdjustAddons()
{
    const bool on = chkAllowAddon->isChecked();
    work.mdblAddonAmount = on ? WorkingDouble(txtAddonAmount->text()) : 0;
    work.mdblAddonChipValue = on ? WorkingDouble(txtAddonChipValue->text()) : 0;
    CalcEstimates();
}

// QList::value gives a default for a row the tournament lacks: empty color and picture text, and a
// count and amount of 0.
void frmAddEditTournament::loadChipRows()
{
    const OpenTournament& t = mTourney;
    for (int i = 0; i < ChipRows; ++i) {
        SelectComboText(cmbChipColor[i], t.gstrChipColor.value(i));
        // The count is selected by its decimal text, so a count of 25 selects the entry "25".
        SelectComboText(cmbNumChips[i], QString::number(t.gintStartingChipCount.value(i)));
        txtChipAmount[i]->setText(PlainNumberText(t.gdblChipAmount.value(i)));
        txtChipPicture[i]->setText(t.gstrChipPicture.value(i));
        // Called here because currentIndexChanged fires only on a change. A loaded color equal to
        // the current one would otherwise leave the row's label and enabled controls as they were.
        cmbChipColor_Click(i);
    }
}

// CalcEstimates runs before the count is forced to 0. When selecting "0" changes the count combo,
// its change signal runs CalcEstimates again with the zero.
void frmAddEditTournament::cmbChipColor_Click(int i)
{
    lblChipColor[i]->setText(cmbChipColor[i]->currentText());
    CalcEstimates();
    // ChipRowRules decides from the color's index alone whether the count is forced to 0 and which
    // of the row's controls are enabled.
    const ChipRowState row = ChipRowRules(cmbChipColor[i]->currentIndex());
    if (row.CountToZero)
        SelectComboText(cmbNumChips[i], QStringLiteral("0"));
    cmbNumChips[i]->setEnabled(row.CountEnabled);
    txtChipPicture[i]->setEnabled(row.PictureEnabled);
    cmdBrowsePic[i]->setEnabled(row.PictureEnabled);
}

void frmAddEditTournament::cmdViewChip_Click(int i)
{
    frmChipPreview preview(this);
    // The image is hidden first, so only the custom picture branch shows it.
    preview.imgChip->hide();
    const QString name = cmbChipColor[i]->currentText();
    // A listed color fills the shape. The custom picture entry shows the picture file instead. Any
    // other entry leaves both the shape and the image hidden.
    if (const std::optional<OleColor> color = ChipColorByName(name)) {
        SetPaletteColor(preview.shpChip, QPalette::Window, *color);
    } else if (name == QLatin1String(ChipCustomPicture)) {
        preview.shpChip->hide();
        preview.imgChip->show();
        // A picture that cannot be read leaves the preview empty.
        preview.imgChip->setPixmap(
            QPixmap::fromImage(ReadPictureFile(txtChipPicture[i]->text(), preview.imgChip).Image));
    } else {
        preview.shpChip->hide();
    }
    preview.exec();
}

void frmAddEditTournament::cmdBrowsePic_Click(int i)
{
    const QString current = txtChipPicture[i]->text();
    // The current path is passed for both of the chooser's path arguments. No value returned
    // leaves the box as it was.
    if (const std::optional<QString> chosen = prompter().openFileName(PictureFilter, current, current))
        txtChipPicture[i]->setText(*chosen);
}

// While mbLoading is set this returns at once, so filling the boxes during a load does not
// recompute for each box. The free function of the same name, reached through ::, does the
// arithmetic from work.Inputs(); this method only formats its six results as money.
void frmAddEditTournament::CalcEstBuyinTotals()
{
    if (mbLoading)
        return;
    const EstimateTotals t = ::CalcEstBuyinTotals(work.Inputs());
    lblEstTotalFromBuyins->setText(money(t.FromBuyins));
    lblEstTotalFromRebuys->setText(money(t.FromRebuys));
    lblEstTotalFromAddons->setText(money(t.FromAddons));
    lblEstTotalHouseFee->setText(money(t.HouseFee));
    lblEstTotalCollected->setText(money(t.Collected));
    lblEstTotalChipAmount->setText(money(t.Chips));
}

void frmAddEditTournament::CalcChipAmounts()
{
    if (mbLoading)
        return;
    QList<ChipEstimateRow> rows;
    // Each row's chip value and count are read as numbers from the widgets' texts; a count entry
    // "25" counts as 25.
    for (int i = 0; i < ChipRows; ++i)
        rows.append({WorkingDouble(txtChipAmount[i]->text()), WorkingDouble(cmbNumChips[i]->currentText())});
    // Compared with the buy-in's chip value itself: the label shows it with
    // the currency symbol, which would never read back as the number.
    const ChipEstimates e = ::CalcChipAmounts(rows, work.mintEstPlayers, work.mdblBuyinChipValue);
    for (int i = 0; i < ChipRows; ++i)
        lblChipsNeeded[i]->setText(e.Needed.value(i));
    lblChipAmount->setText(money(e.Selected));
    // The chips selected are shown in the match color only when the free function reports they
    // equal the buy-in's chip value; otherwise they are shown in the differ color.
    setTextColor(lblChipAmount, e.MatchesStartingChips ? ChipsMatchColor : ChipsDifferColor);
}
