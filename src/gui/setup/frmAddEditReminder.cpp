/*
 * Edits one reminder: a text picked from a standard list or typed, and whether the game pauses
 * until it is OK'd. The static edit() seeds a modal instance with the caller's values and writes
 * them back only when OK closes it.
 */
#include "gui/setup/frmAddEditReminder.h"
#include "gui/controls/CommandButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAddEditReminder::frmAddEditReminder(QWidget* parent)
    : QDialog(parent)
    , lblAward(new QLabel(QStringLiteral("Select a standard reminder or enter your own."), this))
    , cmbReminder(new QComboBox(this))
    , chkPause(new QCheckBox(QStringLiteral("Pause Game Until Reminder is OK'd"), this))
    , cmdOK(CommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), true))
    , cmdCancel(CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")))
{
    setObjectName(QStringLiteral("frmAddEditReminder"));
    setWindowTitle(QStringLiteral("Add/Edit Reminder"));
    lblAward->setObjectName(QStringLiteral("lblAward"));
    cmbReminder->setObjectName(QStringLiteral("cmbReminder"));
    chkPause->setObjectName(QStringLiteral("chkPause"));
    cmbReminder->setEditable(true);
    // Typed text is not added to the list, but currentText() still returns it, so edit() gets what
    // was typed.
    cmbReminder->setInsertPolicy(QComboBox::NoInsert);
    cmbReminder->addItems({QStringLiteral("Change Card Decks"), QStringLiteral("Rotate Dealers"),
                           QStringLiteral("Serve Snacks"), QStringLiteral("Chip Color Up"),
                           QStringLiteral("Special Announcement"), QStringLiteral("Open Concessions"),
                           QStringLiteral("Close Concessions")});
    cmbReminder->setMinimumWidth(260);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAward);
    layout->addWidget(cmbReminder);
    layout->addWidget(chkPause);
    layout->addLayout(buttons);

    // OK accepts with no checks, so an empty reminder text is returned as it is.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmAddEditReminder::edit(QWidget* parent, QString& reminder, bool& pause)
{
    frmAddEditReminder editor(parent);
    // setEditText shows the stored text even when it is not one of the standard items.
    editor.cmbReminder->setEditText(reminder);
    editor.chkPause->setChecked(pause);
    // On Cancel or close, reminder and pause are left untouched and false is returned.
    if (editor.exec() != QDialog::Accepted)
        return false;
    reminder = editor.cmbReminder->currentText();
    pause = editor.chkPause->isChecked();
    return true;
}
