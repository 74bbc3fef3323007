/*
 * Asks whether a new tournament should copy the settings of an earlier one or start from defaults.
 * On OK it leaves the result in prepared and sets bOked. The constructor lists every league's
 * tournaments, and the first showing preselects the newest one with Yes. OK loads the chosen
 * tournament and builds a copy of it, or builds a blank tournament. Cancel rejects without
 * touching prepared or bOked.
 */
#include "gui/setup/frmNewTourney.h"

#include "core/platform/Database.h"
#include "core/platform/ReportFailures.h"
#include "core/setup/NewTournament.h"
#include "core/store/TournamentStore.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/ListFillers.h"
#include "gui/platform/BusyPointer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmNewTourney::frmNewTourney(QWidget* parent)
    : QDialog(parent)
    , Label2(new QLabel(QStringLiteral("Would you like to use the settings from a previous tournament?"), this))
    , optYes(new QRadioButton(QStringLiteral("Yes"), this))
    , cmbTourney(new QComboBox(this))
    , optNo(new QRadioButton(QStringLiteral("No, just use the defaults."), this))
    , cmdOK(CommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("Create"), true))
    , cmdCancel(CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")))
{
    setObjectName(QStringLiteral("frmNewTourney"));
    setWindowTitle(QStringLiteral("New Tournament"));
    Label2->setObjectName(QStringLiteral("Label2"));
    optYes->setObjectName(QStringLiteral("optYes"));
    cmbTourney->setObjectName(QStringLiteral("cmbTourney"));
    optNo->setObjectName(QStringLiteral("optNo"));
    // The dialog starts on No with the list disabled. The toggled connection below keeps the list
    // enabled only while Yes is checked.
    optNo->setChecked(true);
    cmbTourney->setEnabled(false);

    auto* copy = new QHBoxLayout;
    copy->addWidget(optYes);
    copy->addWidget(cmbTourney, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(copy);
    layout->addWidget(optNo);
    layout->addLayout(buttons);

    // Every league's tournaments, oldest first.
    ReportFailures([this] { FillTournamentCombo(cmbTourney, 0, false); });
    connect(optYes, &QRadioButton::toggled, cmbTourney, &QWidget::setEnabled);
    connect(cmdOK, &QPushButton::clicked, this, &frmNewTourney::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// True only when the combo got at least one tournament, so there is something to copy.
bool frmNewTourney::hasTournaments() const { return cmbTourney->count() > 0; }

void frmNewTourney::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs again each time the dialog is shown. The flag confines the preselection to
    // the first showing, so a later showing does not overwrite the user's choice.
    if (mActivated)
        return;
    mActivated = true;
    // The tournament made last is the likeliest model for the next.
    if (hasTournaments()) {
        // The list is oldest first, so the last index is the newest tournament.
        cmbTourney->setCurrentIndex(cmbTourney->count() - 1);
        optYes->setChecked(true);
    }
}

void frmNewTourney::cmdOK_Click()
{
    BusyPointer busy;
    // Yes with an empty list, where the index is -1, falls through to a blank tournament.
    if (optYes->isChecked() && cmbTourney->currentIndex() >= 0) {
        OpenTournament source;
        // Each combo item's data holds the tournament's id.
        const Long id = cmbTourney->currentData().toInt();
        // If loading fails, the failure is reported and the dialog stays open with bOked unset.
        if (!ReportFailures([&] { LoadTournament(gobjDatabase(), source, id, false); }))
            return;
        prepared = prepareCopy(source, today);
    } else {
        prepared = makeBlankTournament(today);
    }
    // bOked is set only after prepared has been filled.
    bOked = true;
    accept();
}
