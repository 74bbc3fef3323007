/*
 * Collects one bounty or special award for the tournament wizard's award grid. The constructor
 * builds the form, fills the player list from the league and checks Bounty. That check runs
 * showKind through the toggle handler, which enables either the player controls or the description
 * controls. Entry() reads every field as raw text, whichever kind is chosen. cmdOK_Click runs
 * three checks in order: ValidateAward against the other grid rows, then AwardsPastCeiling, then
 * an optional yes/no question from mClaims. It sets mbOKed and accepts only when none of them
 * refuses. It reads gridParent, mlngIgnoreRowForBountyCheck and mClaims; a null gridParent or
 * mClaims skips the part that needs it.
 */
#include "gui/setup/frmAddEditAward.h"

#include "gui/controls/Named.h"

#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/store/MoneyClaims.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/ListFillers.h"
#include "gui/controls/SelectAllText.h"
#include "gui/controls/ctlDataEntryGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmAddEditAward::frmAddEditAward(Long LeagueID, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddEditAward"));
    setWindowTitle(QStringLiteral("Award"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("What type of special award would you like to create?"), this));
    optBounty = named(new QRadioButton(QStringLiteral("Bounty"), this), "optBounty");
    optAward = named(new QRadioButton(QStringLiteral("Special Award"), this), "optAward");
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(optBounty);
    kinds->addWidget(optAward);
    kinds->addStretch(1);
    root->addLayout(kinds);
    lblBounty = named(new QLabel(QStringLiteral("Which player will the bounty be on?"), this), "lblBounty");
    cmbPlayer = named(new QComboBox(this), "cmbPlayer");
    lblAward = named(new QLabel(QStringLiteral("Award  (Select from list or enter your own)"), this), "lblAward");
    cmbDescription = named(new QComboBox(this), "cmbDescription");
    cmbDescription->setEditable(true);
    cmbDescription->addItems({"High Hand", "Worst Bad Beat", "First Out", "Top Loser", "1st Straight Flush",
                              "1st 4 of a Kind", "1st Full House", "Most Kills", "Most Rebuys", "Most Obnoxious Player",
                              "Best Chip Trick"});
    // Starts with no description chosen, so currentText() stays empty until one is picked or
    // typed.
    cmbDescription->setCurrentIndex(-1);
    for (QWidget* w : {static_cast<QWidget*>(lblBounty), static_cast<QWidget*>(cmbPlayer),
                       static_cast<QWidget*>(lblAward), static_cast<QWidget*>(cmbDescription)})
        root->addWidget(w);
    root->addWidget(new QLabel(QStringLiteral("What is the amount of the award or bounty?"), this));
    auto* amounts = new QGridLayout;
    txtDollars = named(new QLineEdit(this), "txtDollars");
    txtPoints = named(new QLineEdit(this), "txtPoints");
    amounts->addWidget(new QLabel(WinningsCaption(programSettings().gstrCurrencySymbol), this), 0, 0);
    amounts->addWidget(txtDollars, 0, 1);
    amounts->addWidget(new QLabel(QStringLiteral("Player Points"), this), 1, 0);
    amounts->addWidget(txtPoints, 1, 1);
    root->addLayout(amounts);
    auto* note = new QLabel(QStringLiteral("Special awards can be allocated to a player at any time during the "
                                           "tournament.  For bounties, you will be notified when the player is "
                                           "eliminated to award the bounty."),
                            this);
    note->setWordWrap(true);
    root->addWidget(note);
    cmdOK = CommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), true);
    cmdCancel = CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    // toggled fires for the button going off as well as the one going on; acting only on "on"
    // makes each change of kind call showKind once.
    connect(optBounty, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optBounty_Click();
    });
    connect(optAward, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optAward_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmAddEditAward::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Form_Load: the league's players, the first chosen.
    ListControl(cmbPlayer).fill(LeagueMemberItems(gobjDatabase(), LeagueID));
    // With an empty league the index stays -1, and cmdOK_Click passes false as "a player is
    // chosen" to ValidateAward.
    if (cmbPlayer->count() > 0)
        cmbPlayer->setCurrentIndex(0);
    // Checked after the connections above, so toggled(true) reaches optBounty_Click and the
    // enabled states are set for a bounty from the start.
    optBounty->setChecked(true);
    setMinimumWidth(380);
}

void frmAddEditAward::optBounty_Click() { showKind(true); }

void frmAddEditAward::optAward_Click() { showKind(false); }

void frmAddEditAward::showKind(bool bounty)
{
    // Only the enabled state changes; the values of the disabled controls are kept and still read
    // by Entry().
    cmbPlayer->setEnabled(bounty);
    lblBounty->setEnabled(bounty);
    lblAward->setEnabled(!bounty);
    cmbDescription->setEnabled(!bounty);
}

// Amounts go out as the text typed; PlayerID is the key of the selected player item, and
// PlayerName is its visible text.
AwardEntry frmAddEditAward::Entry() const
{
    AwardEntry e;
    e.IsBounty = optBounty->isChecked();
    e.PlayerID = SelectedKey(cmbPlayer);
    e.PlayerName = cmbPlayer->currentText();
    e.Description = cmbDescription->currentText();
    e.Dollars = txtDollars->text();
    e.Points = txtPoints->text();
    return e;
}

void frmAddEditAward::cmdOK_Click()
{
    // Gathers column 2 of grid rows from 1 up, leaving out the row numbered
    // mlngIgnoreRowForBountyCheck. For example, with Rows() 4 and that row 2, rows 1 and 3 are
    // gathered.
    QStringList others;
    if (gridParent)
        for (long i = 1; i < gridParent->Rows(); ++i)
            if (i != mlngIgnoreRowForBountyCheck)
                others << gridParent->TextMatrix(i, 2);
    std::optional<AwardFault> fault = ValidateAward(Entry(), cmbPlayer->currentIndex() >= 0, others);
    // The ceiling check runs only when validation found nothing; without mClaims it is given 0.0
    // as the others' amount.
    if (!fault)
        fault = AwardsPastCeiling(Entry(), mClaims ? mClaims->Others : 0.0, programSettings().gstrMoneyFormat);
    if (fault) {
        prompter().message(fault->Message);
        // Indexed by fault->Focus, so this order must match its values: 0 no widget, 1 player, 2
        // description, 3 dollars, 4 points.
        QWidget* focus[] = {nullptr, cmbPlayer, cmbDescription, txtDollars, txtPoints};
        FocusRefused(focus[int(fault->Focus)]);
        return;
    }
    // Asked only when mClaims is set. Any answer but Yes (the default is No) keeps the dialog open
    // with the dollars box focused.
    if (const std::optional<QString> question
        = mClaims ? AwardQuestion(*mClaims, Entry(), programSettings().gstrMoneyFormat) : std::nullopt;
        question && prompter().askYesNoDefaultNo(*question) != Prompter::Answer::Yes) {
        FocusRefused(txtDollars);
        return;
    }
    // Set before accept() so a caller reading mbOKed after exec() sees true only for this path.
    mbOKed = true;
    accept();
}
