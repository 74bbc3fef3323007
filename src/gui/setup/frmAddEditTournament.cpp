/*
 * Builds the Tournament Wizard's frame and drives its navigation and loading. The constructor
 * makes the left bar of eight clickable page labels and one page frame plus one assistant frame
 * per page, both in StackAll stacks. It then runs the page builders and the connect functions,
 * fits the window to the screen and calls Form_Load. ShowWizardPage is the single path between
 * pages: the labels, Next, Previous and ShowTournamentWizard all go through it. LoadData copies
 * the tournament into the fields with mbLoading set, then computes the estimates and takes the
 * level backup for Undo. The pages share the frameTourney and frameAssistant arrays, indexed 0 to
 * PageCount-1.
 */
#include "gui/setup/frmAddEditTournament.h"

#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/Nz.h"
#include "core/store/PlainNumberText.h"
#include "core/store/ProgramSettings.h"
#include "core/store/SettingsKeys.h"
#include "gui/controls/AwardsGrid.h"
#include "gui/controls/ClickableLabel.h"
#include "gui/controls/ComboSelection.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/OleColor.h"
#include "gui/controls/SelectAllText.h"
#include "gui/controls/TabOrder.h"
#include "gui/controls/ctlButton.h"
#include "gui/controls/ctlDataEntryGrid.h"
#include "gui/controls/ctlLeftBar.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/ScreenRoom.h"
#include "gui/setup/WizardWidgets.h"
#include "gui/setup/frmAddEditAward.h"
#include "gui/shared/frmInstructions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace wizard;

namespace {

// One caption per page, in page-index order; the count must equal PageCount because the label loop
// reads PageCount entries.
const char* const PageNames[] = {"1. Basics",  "2. Buying In", "3. Chips",     "4. Levels",
                                 "5. Payouts", "6. Bounties",  "7. Reminders", "8. Advanced"};

// Text colour of the current page's label; the other labels get 0.
constexpr OleColor PageShownColor = 0x8000;

} // namespace

frmAddEditTournament::frmAddEditTournament(OpenTournament& tourney, QWidget* parent)
    : QDialog(parent)
    , mTourney(tourney)
{
    setObjectName(QStringLiteral("frmAddEditTournament"));
    setWindowTitle(QStringLiteral("Tournament Wizard"));
    // The default shows the dialog modally and ignores exec()'s result: only mbOKed counts, so
    // Cancel or the title bar gives false.
    showAwardDialog = [](frmAddEditAward& dialog) {
        dialog.exec();
        return dialog.mbOKed;
    };

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // The page list lies on the left bar.
    ctlLeftBar1 = named(new ctlLeftBar(this), QStringLiteral("ctlLeftBar1"));
    ctlLeftBar1->setFixedWidth(150);
    auto* pageList = new QVBoxLayout(ctlLeftBar1);
    pageList->setContentsMargins(24, 150, 8, 8);
    for (int k = 0; k < PageCount; ++k) {
        lblGroup[k] = named(new ClickableLabel(QString::fromLatin1(PageNames[k]), ctlLeftBar1),
                            WizardControlName("lblGroup", k));
        QFont f = lblGroup[k]->font();
        f.setBold(true);
        lblGroup[k]->setFont(f);
        lblGroup[k]->setCursor(Qt::PointingHandCursor);
        pageList->addWidget(lblGroup[k]);
    }
    pageList->addStretch(1);
    root->addWidget(ctlLeftBar1);

    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(10, 10, 10, 10);
    root->addLayout(middle, 1);
    auto* pages = new QWidget(this);
    auto* stack = new QStackedLayout(pages);
    // StackAll keeps every frame in the layout; ShowWizardPage picks the shown page with
    // setVisible, not setCurrentIndex.
    stack->setStackingMode(QStackedLayout::StackAll);
    middle->addWidget(pages, 1);

    picAssistant = named(new QFrame(this), QStringLiteral("picAssistant"));
    picAssistant->setFrameShape(QFrame::StyledPanel);
    picAssistant->setFixedWidth(300);
    auto* assistant = new QVBoxLayout(picAssistant);
    QLabel* heading = text(picAssistant, QStringLiteral("Tournament Assistant "));
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.2);
    heading->setFont(hf);
    assistant->addWidget(heading);
    auto* assistantPages = new QWidget(picAssistant);
    auto* assistantStack = new QStackedLayout(assistantPages);
    assistantStack->setStackingMode(QStackedLayout::StackAll);
    assistant->addWidget(assistantPages, 1);
    root->addWidget(picAssistant);

    const char* const assistantNames[] = {"frameTAWelcome", "frameTABuyin",    "frameTAChips",     "frameTALevels",
                                          "frameTAPayouts", "frameTABounties", "frameTAReminders", "frameTAEnd"};
    // Page k's frame and assistant frame are made together, so index k means the same page in both
    // arrays and in lblGroup.
    for (int k = 0; k < PageCount; ++k) {
        frameTourney[k] = named(new QFrame(pages), WizardControlName("frameTourney", k));
        stack->addWidget(frameTourney[k]);
        frameAssistant[k] = named(new QFrame(assistantPages), QString::fromLatin1(assistantNames[k]));
        assistantStack->addWidget(frameAssistant[k]);
    }

    // The builders fill frames made in the loop above; they run before the connect functions,
    // which need their widgets.
    buildBasicsPage();
    buildBuyinPage();
    buildChipsPage();
    buildLevelsPage();
    buildPayoutsPage();
    buildBountiesPage();
    buildRemindersPage();
    buildAdvancedPage();

    // Made after the pages, so that Tab goes through a page's fields before
    // the buttons below them.
    auto* buttons = new QHBoxLayout;
    chkAddPlayers = named(new QCheckBox(QStringLiteral("Add Players when Finished"), this), "chkAddPlayers");
    cmdCancel = CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdPrevious = CommandButton(this, QStringLiteral("cmdPrevious"), QStringLiteral("<< Previous"));
    cmdNext = CommandButton(this, QStringLiteral("cmdNext"), QStringLiteral("Next >>"));
    cmdFinish = CommandButton(this, QStringLiteral("cmdFinish"), QStringLiteral("Finish"));
    btnHelp = named(new ctlButton(this), QStringLiteral("btnHelp"));
    btnHelp->setCaption(QStringLiteral("Help"));
    btnHelp->setFixedSize(60, 26);
    btnHelp->setFocusPolicy(Qt::StrongFocus);
    buttons->addStretch(1);
    for (QWidget* b :
         {static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(cmdPrevious), static_cast<QWidget*>(cmdNext),
          static_cast<QWidget*>(cmdFinish), static_cast<QWidget*>(btnHelp)})
        buttons->addWidget(b);
    // On a line of its own above the buttons: beside them it made the
    // window of a new tournament wider than a 1024x768 projector.
    middle->addWidget(chkAddPlayers);
    middle->addLayout(buttons);

    // Each label opens its own page index k; Next and Previous go through the same ShowWizardPage.
    for (int k = 0; k < PageCount; ++k)
        connect(lblGroup[k], &ClickableLabel::clicked, this,
                [this, k] { ReportFailures([this, k] { ShowWizardPage(k); }); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { ReportFailures([this] { cmdNext_Click(); }); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { ReportFailures([this] { cmdPrevious_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &ctlButton::Click, this, [] { ShowInstructions(frmInstructions::Page::TournamentSetup, true); });
    // Run only here, once every page and every button below them exists.
    connectBuyinPages();
    connectLevelPages();
    connectPayoutPages();
    connectFinish();

    // Drawn for 1060x640; on a smaller screen (a 1024x768 projector) the
    // window takes the screen's room instead of running off its edge, where
    // the assistant's texts were cut.
    FitToScreenRoom(*this, QSize(1060, 640));
    // Last, after sizing, so the lists are filled and page 0 is shown on the final layout.
    Form_Load();
}

frmAddEditTournament::~frmAddEditTournament() = default;

QVBoxLayout* frmAddEditTournament::buildPage(int page, const QString& heading)
{
    auto* column = new QVBoxLayout(frameTourney[page]);
    column->setContentsMargins(0, 0, 0, 0);
    QLabel* h = text(frameTourney[page], heading);
    QFont f = h->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    h->setFont(f);
    column->addWidget(h);
    return column;
}

QVBoxLayout* frmAddEditTournament::buildAssistant(int page, const QString& name, const QString& caption)
{
    auto* column = new QVBoxLayout(frameAssistant[page]);
    column->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty())
        column->addWidget(text(frameAssistant[page], caption, name));
    return column;
}

void frmAddEditTournament::Form_Load()
{
    // The award grid gets its layout before any rows are loaded into it.
    FormatAwardsGrid(*gridAwards);
    // Adding items to an empty combo box selects item 0 and emits its change signals; mbLoading
    // marks this filling phase for the connected handlers.
    mbLoading = true;
    ShowWizardPage(0);
    {
        // Item i stands for the count i+1, which LoadData relies on when it selects index count-1
        // for places paid and for levels.
        const QStringList places = NumberListItems(1, MaxLevels);
        cmbNumPaid->addItems(places);
        cmbNumLevels->addItems(places);
        const QStringList allowed = NumberListItems(1, 200);
        cmbNumRebuysAllowed->addItems(allowed);
        cmbAddonNumAllowed->addItems(allowed);
        const QStringList counts = NumberListItems(0, 100);
        const QStringList colours = ChipColorListNames();
        for (int i = 0; i < ChipRows; ++i) {
            cmbNumChips[i]->addItems(counts);
            cmbChipColor[i]->addItems(colours);
        }
        // "Any" is the first item, so a stored 0 positions these combos on Any.
        cmbRebuyLevel->addItem(QStringLiteral("Any"));
        cmbRebuyLevel->setCurrentIndex(0);
        cmbAddonLevel1->addItem(QStringLiteral("Any"));
        cmbAddonLevel1->setCurrentIndex(0);
        cmbAddonLevel2->addItem(QStringLiteral("Any"));
    }
    // Nothing is chosen until the tournament is loaded.
    for (QComboBox* c : {cmbNumPaid, cmbNumLevels, cmbRound, cmbPayoutType, cmbPresets, cmbBountyAll, cmbTATableNotify,
                         cmbCustomPictureType, cmbNumRebuysAllowed, cmbAddonNumAllowed})
        c->setCurrentIndex(-1);
    mbLoading = false;
}

void frmAddEditTournament::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowDefaultPointer();
}

void frmAddEditTournament::ShowWizardPage(int intPage)
{
    // Out-of-range pages are clamped: Next on the last page gives 7 again, and Previous on the
    // first gives 0.
    intPage = qBound(0, intPage, PageCount - 1);
    mintCurrentPage = Integer(intPage);
    cmdPrevious->setEnabled(intPage > 0);
    cmdNext->setEnabled(intPage < PageCount - 1);
    for (int k = 0; k < PageCount; ++k) {
        frameTourney[k]->setVisible(k == intPage);
        frameAssistant[k]->setVisible(k == intPage);
        setTextColor(lblGroup[k], k == intPage ? PageShownColor : 0);
    }
    keysToFirstField();
}

void frmAddEditTournament::keysToFirstField()
{
    // Each page opens with the keys in its first field: a director who
    // types the tournament's name types it there, not into a check box. A
    // grid takes them on its first row of values, not on its captions.
    QWidget* first = FirstField(frameTourney[mintCurrentPage]);
    if (!first)
        return;
    // For a grid whose current row is still among its fixed rows, focus moves to the first data
    // row and at least the first non-fixed column. For example, FixedRows 1, Row 0 and Rows 5
    // gives row 1. A grid with no data rows is left as it is.
    if (auto* grid = qobject_cast<FlexGrid*>(first);
        grid && grid->Row() < grid->FixedRows() && grid->Rows() > grid->FixedRows()) {
        grid->setRow(grid->FixedRows());
        grid->setCol(std::max(grid->Col(), grid->FixedCols()));
    }
    first->setFocus(Qt::TabFocusReason);
}

void frmAddEditTournament::cmdNext_Click() { ShowWizardPage(mintCurrentPage + 1); }

void frmAddEditTournament::cmdPrevious_Click() { ShowWizardPage(mintCurrentPage - 1); }

void frmAddEditTournament::LoadData(bool bNewTourney)
{
    OpenTournament& t = mTourney;
    mbNewTourney = bNewTourney;
    // A new tournament gets today's date, and the Add Players box is shown, checked only when the
    // setting reads 1. A stored one keeps its name locked.
    if (bNewTourney) {
        txtDate->setText(WizardDateText(QDate::currentDate()));
        chkAddPlayers->setVisible(true);
        chkAddPlayers->setChecked(ReadLongSetting(ShowWebTrialKey) == 1);
    } else {
        txtName->setEnabled(false);
        chkAddPlayers->setVisible(false);
        chkAddPlayers->setChecked(false);
    }
    mbLoading = true;
    // A stored choice outside a list selects nothing.
    auto position
        = [](QComboBox* c, long value) { c->setCurrentIndex(value >= 0 && value < c->count() ? int(value) : -1); };
    txtName->setText(t.gstrTournamentName);
    // A stored tournament always shows its own date. A new one keeps today's date unless it
    // already carries one.
    if (!bNewTourney || !t.gvarTournamentDate.isNull())
        txtDate->setText(WizardDateText(t.gvarTournamentDate));
    txtMaxPlayersPerTable->setText(QString::number(t.gintPlayersPerTable));
    position(cmbPresets, t.gintAutoDoubleBlind);
    txtMinutesPerSession->setText(QString::number(t.glngMinutesPerSession));
    txtLittleBlind->setText(PlainNumberText(t.gdblSmall));
    txtBigBlind->setText(PlainNumberText(t.gdblBig));
    txtSmallRaise->setText(PlainNumberText(t.gdblSmallRaise));
    txtBigRaise->setText(PlainNumberText(t.gdblBigRaise));
    txtAnte->setText(PlainNumberText(t.gdblAnte));
    txtBuyin->setText(PlainNumberText(t.gdblBuyin));

    // A zero blinds level is written back to the tournament as 1, so the level list and
    // mintLevelAtOpen start at the first level.
    if (t.gintBlindsLevel == 0)
        t.gintBlindsLevel = 1;
    // Twelve levels select index 11; zero levels give -1, and a count past the list selects its
    // last item.
    cmbNumLevels->setCurrentIndex(qBound(-1, Clamped<int>(t.gdblNumberLevels) - 1, cmbNumLevels->count() - 1));
    // Level 5 selects index 4 when the list has at least 5 items, else nothing.
    cmbLevel->setCurrentIndex(t.gintBlindsLevel - 1 < cmbLevel->count() ? t.gintBlindsLevel - 1 : -1);
    mintLevelAtOpen = t.gintBlindsLevel;

    cmbNumPaid->setCurrentIndex(qBound(-1, int(t.gintNumberPaid) - 1, cmbNumPaid->count() - 1));
    SelectComboText(cmbRound, QString::number(t.gintRoundTo));
    position(cmbPayoutType, t.gintPayAsPercentages);
    loadChipRows();

    txtEstNumPlayers->setText(QString::number(t.gintEstNumberofPlayers));
    txtEstNumRebuys->setText(QString::number(t.gintEstNumberofRebuys));
    txtEstNumAddons->setText(QString::number(t.gintEstNumberofAddons));
    // SplitDuration gives the stored duration as separate hour and minute texts for the two boxes.
    const DurationParts duration = SplitDuration(t.gintEstDurationOfTournament);
    txtEstDurationHour->setText(duration.Hours);
    txtEstDurationMin->setText(duration.Minutes);
    txtEstTimeforBreaks->setText(QString::number(t.gintEstTimeForBreaks));
    txtEstNumBreaks->setText(QString::number(t.gintEstNumberofBreaks));
    position(cmbTATableNotify, t.glngNotifyWhenTablesCanBeReduced);

    // setChecked emits no clicked signal, and no toggled one when the state is unchanged. The
    // handlers are called directly so the dependent fields follow the loaded values.
    chkAllowRebuys->setChecked(t.gintAllowRebuys == 1);
    chkAllowAddon->setChecked(t.gintAllowAddons == 1);
    chkAllowRebuys_Click();
    chkAllowAddon_Click();
    txtBuyinChipValue->setText(PlainNumberText(t.gdblBuyinChipValue));
    txtRebuy->setText(PlainNumberText(t.gdblRebuyAmount));
    txtRebuyChipValue->setText(PlainNumberText(t.gdblRebuyChipValue));
    position(cmbNumRebuysAllowed, t.gintNumberRebuys);
    position(cmbRebuyLevel, t.gintRebuyUntilLevel);
    txtAddonAmount->setText(PlainNumberText(t.gdblAddonAmount));
    txtAddonChipValue->setText(PlainNumberText(t.gdblAddonChipValue));
    position(cmbAddonNumAllowed, t.gintNumberAddons);
    position(cmbAddonLevel1, t.gintAddonLevel1);
    position(cmbAddonLevel2, t.gintAddonLevel2);
    txtTakeAmount->setText(PlainNumberText(t.gdblHouseTakeAmount));

    // Rules and message have no field of their own on the pages; they live in these members until
    // saved.
    mstrRules = t.gstrRules;
    mstrCustomMessage = t.gstrCustomMessage;
    position(cmbCustomPictureType, t.gintCustomPictureType);
    txtFile->setText(t.gstrCustomPictureLocation);

    chkPointsAllPlayers->setChecked(t.gintUseAutoPointsAll == 1);
    chkPointsAllPlayers_Click();
    chkPointsByPosition->setChecked(t.gintUseAutoPointsbyPosition == 1);
    chkPointsByPosition_Click();
    txtPointsAllPlayers->setText(PlainNumberText(t.gdblAutoPointsAllPlayers));
    txtPointsByPosition->setText(PlainNumberText(t.gdblAutoPointsByPositionFactor));
    position(cmbBountyAll, t.gintAutoBountyType);
    cmbBountyAll_Click();
    txtBountyAllDollars->setText(PlainNumberText(t.gdblAutoBountyDollars));
    txtBountyAllPoints->setText(PlainNumberText(t.gdblAutoBountyPoints));

    // The grids are filled after the combos above are positioned.
    LoadPayoutGrid(true);
    loadAwards();
    LoadlevelsGrid();
    LoadlevelsGridData();

    // Estimates are worked out once, with every field loaded, after the loading phase ends.
    mbLoading = false;
    CalcEstimates();
    // Taken after the level grid is filled, so Undo returns to the table as loaded.
    takeLevelBackup();
    keysToFirstField(); // the name of a stored tournament takes none
}

bool ShowTournamentWizard(int startPage)
{
    // Works on the open tournament as a stored one and reaches startPage by pressing Next. At most
    // PageCount-1 presses are made, so 3 opens Levels, and 0 or a negative page opens Basics.
    frmAddEditTournament wizard(openTournament(), QApplication::activeWindow());
    wizard.LoadData(false);
    for (int k = 0; k < startPage && k < frmAddEditTournament::PageCount - 1; ++k)
        wizard.cmdNext_Click();
    wizard.exec();
    return wizard.mbOKed;
}
