/*
 * Builds the three modal dialogs behind the special-award and bounty commands: a hand-typed payout
 * and points, a choice of player, and a choice of award. Each dialog sets mbOKed only when its OK
 * passes its checks. Callers read the public fields after exec returns. The two helpers in the
 * anonymous namespace create the named buttons and put them in a row aligned to the right.
 */
#include "gui/floor/AwardDialogs.h"

#include "core/floor/AwardsGrid.h"
#include "core/platform/Prompter.h"
#include "core/setup/WizardAwards.h"
#include "core/store/MoneyClaims.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/AwardsGrid.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/KeyFilter.h"
#include "gui/controls/PickList.h"
#include "gui/controls/SelectAllText.h"
#include "gui/controls/ctlDataEntryGrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* button(QDialog* parent, const char* name, const char* caption)
{
    // The object name is read as Latin-1 and the caption as UTF-8.
    return CommandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption));
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch pushes every button to the right end of the row.
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace

frmManualAdjust::frmManualAdjust(QWidget* parent)
    : QDialog(parent)
    , txtDollars(new QLineEdit(this))
    , txtPoints(new QLineEdit(this))
    , cmdOK(button(this, "cmdOK", "OK"))
    , cmdCancel(button(this, "cmdCancel", "Cancel"))
{
    setObjectName(QStringLiteral("frmManualAdjust"));
    setWindowTitle(QStringLiteral("Assign Bounty"));
    txtDollars->setObjectName(QStringLiteral("txtDollars"));
    txtPoints->setObjectName(QStringLiteral("txtPoints"));
    // As the default button, OK is pressed by Return in either field.
    cmdOK->setDefault(true);
    auto* form = new QFormLayout;
    // The caption of the winnings row is built from the configured currency symbol.
    form->addRow(WinningsCaption(programSettings().gstrCurrencySymbol), txtDollars);
    form->addRow(QStringLiteral("Player Points"), txtPoints);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({cmdOK, cmdCancel}));
    connect(cmdOK, &QPushButton::clicked, this, &frmManualAdjust::cmdOK_Click);
    // Cancel goes straight to reject, so mbOKed stays false.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    SelectAllOnFocus(txtDollars);
    SelectAllOnFocus(txtPoints);
}

void frmManualAdjust::cmdOK_Click()
{
    // ValidateAdjustment returns a fault that holds a message and the field to blame. Focus goes
    // back to that field, and the dialog stays open.
    if (const auto fault = ValidateAdjustment(txtDollars->text(), txtPoints->text())) {
        prompter().message(fault->Message);
        FocusRefused(fault->Focus == AwardFocus::Points ? txtPoints : txtDollars);
        return;
    }
    // The question is weighed only when mTournament is set. When WinningsQuestion returns a
    // question, any answer but Yes keeps the dialog open with focus on the winnings.
    if (const std::optional<QString> question = mTournament
            ? WinningsQuestion(*mTournament, mPlayerIndex, txtDollars->text(), programSettings().gstrMoneyFormat)
            : std::nullopt;
        question && prompter().askYesNoDefaultNo(*question) != Prompter::Answer::Yes) {
        FocusRefused(txtDollars);
        return;
    }
    mbOKed = true;
    accept();
}

frmAwardPlayer::frmAwardPlayer(const QString& message, const QList<long>& stillIn, const QList<long>& everyone,
                               const OpenTournament& t, QWidget* parent)
    : QDialog(parent)
    , lblMessage(new QLabel(message, this))
    , lstPlayers(new QListWidget(this))
    , chkShowAllPLayers(new QCheckBox(QStringLiteral("Show All Players"), this))
    , cmdOK(button(this, "cmdOK", "OK"))
    , cmdSkip(button(this, "cmdSkip", "Skip"))
    , cmdCancel(button(this, "cmdCancel", "Cancel"))
    , mTournament(t)
    , mEveryone(everyone)
{
    setObjectName(QStringLiteral("frmAwardPlayer"));
    setWindowTitle(QStringLiteral("Special Award"));
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lstPlayers->setObjectName(QStringLiteral("lstPlayers"));
    chkShowAllPLayers->setObjectName(QStringLiteral("chkShowAllPLayers"));
    cmdOK->setDefault(true);
    // The list opens with the stillIn players, and the checkbox can later swap them for everyone.
    fill(stillIn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(lstPlayers);
    layout->addWidget(chkShowAllPLayers);
    layout->addLayout(buttonRow({cmdOK, cmdSkip, cmdCancel}));

    // The checkbox works once: it is disabled after the first click, so the list cannot switch
    // back to stillIn.
    connect(chkShowAllPLayers, &QCheckBox::clicked, this, [this] {
        fill(mEveryone);
        chkShowAllPLayers->setEnabled(false);
    });
    // A double-click goes through the same check as OK, so a double-click that leaves no row
    // chosen is refused in the same way.
    connect(lstPlayers, &QListWidget::itemDoubleClicked, this, &frmAwardPlayer::cmdOK_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAwardPlayer::cmdOK_Click);
    // Skip closes with mbSkipped true and mbOKed false, which lets a caller tell Skip from Cancel.
    connect(cmdSkip, &QPushButton::clicked, this, [this] {
        mbSkipped = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAwardPlayer::fill(const QList<long>& players)
{
    lstPlayers->clear();
    for (const long i : players) {
        // gtypPlayers is indexed by player index, and the item keeps that index as its data.
        auto* item = new QListWidgetItem(mTournament.gtypPlayers[i].PlayerName, lstPlayers);
        item->setData(Qt::UserRole, qlonglong(i));
    }
    // OpenWithNoneChosen is applied after every fill, including the Show All Players one.
    OpenWithNoneChosen(lstPlayers);
}

long frmAwardPlayer::chosenPlayer() const
{
    const QListWidgetItem* item = lstPlayers->item(ChosenRow(lstPlayers));
    // The result is 0 when ChosenRow gives no item.
    return item ? long(item->data(Qt::UserRole).toLongLong()) : 0;
}

void frmAwardPlayer::cmdOK_Click()
{
    // A player index of 0 means no one is chosen, and OK then stays refused.
    if (chosenPlayer() == 0) {
        prompter().message(QStringLiteral("No one selected."));
        return;
    }
    mbOKed = true;
    accept();
}

frmAwardAward::frmAwardAward(const OpenTournament& t, QWidget* parent)
    : QDialog(parent)
    , gridAwards(new ctlDataEntryGrid(this))
    , cmdOK(button(this, "cmdOK", "OK"))
    , cmdCancel(button(this, "cmdCancel", "Cancel"))
{
    setObjectName(QStringLiteral("frmAwardAward"));
    setWindowTitle(QStringLiteral("Special Award"));
    gridAwards->setObjectName(QStringLiteral("gridAwards"));
    FormatAwardsGrid(*gridAwards);
    FillAwardsGrid(*gridAwards, true, t);
    // FillAwardsGrid and AwardsGridIndexes are given the same flag and tournament, so mRows lines
    // up with the data rows by position.
    mRows = AwardsGridIndexes(t, true);
    // Row 0 counts as no choice, both in cmdOK_Click and in chosenAward.
    gridAwards->setRow(0);
    cmdOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select which bounty/award to grant the player:"), this));
    layout->addWidget(gridAwards);
    layout->addLayout(buttonRow({cmdOK, cmdCancel}));
    resize(420, 300);
    // Return on the list takes the row it shows, as a double-click does; the
    // data-entry grid would move on to the next row instead.
    if (auto* rows = gridAwards->findChild<FlexGrid*>())
        OnReturn(rows, [this] { cmdOK_Click(); });
    connect(gridAwards, &ctlDataEntryGrid::DblClick, this, &frmAwardAward::cmdOK_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAwardAward::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

long frmAwardAward::chosenAward() const
{
    const long row = gridAwards->Row();
    // For example, with mRows {4, 7, 9}, Row 3 gives mRows[2], which is 9. Row 0, or a row beyond
    // 3, gives 0.
    return row >= 1 && row <= mRows.size() ? mRows[row - 1] : 0;
}

void frmAwardAward::cmdOK_Click()
{
    // Only a data row, 1 or above, lets OK through.
    if (gridAwards->Row() < 1) {
        prompter().message(QStringLiteral("Please select an award."));
        return;
    }
    mbOKed = true;
    accept();
}
