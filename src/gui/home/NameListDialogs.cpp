/*
 * Two reusable naming dialogs: a prompt with one text box, and a list with Rename, Delete and
 * Close buttons. NamePromptDialog trims what was typed, accepts only when validate approves the
 * text, and records that in mbOKed. NameListDialog::renameSelected loads the selected row's text
 * into such a prompt, runs it modally and reports the row back only when the prompt was confirmed.
 */
#include "gui/home/NameListDialogs.h"

#include "core/platform/ReportFailures.h"
#include "gui/controls/CommandButton.h"
#include "gui/shared/HomeWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

NamePromptDialog::NamePromptDialog(const QString& name, const QString& caption, const QString& label, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    // When the label text carries a mnemonic, the buddy link sends focus to the text box.
    Label1->setBuddy(txtName);
    layout->addWidget(Label1);
    layout->addWidget(txtName);
    layout->addLayout(OkCancelRow(this, cmdOK, QStringLiteral("OK"), cmdCancel));
    connect(cmdOK, &QPushButton::clicked, this, &NamePromptDialog::cmdOK_Click);
    setMinimumWidth(340);
}

void NamePromptDialog::cmdOK_Click()
{
    // Written back trimmed, so validation and the caller read the same text: "  Friday  " becomes
    // "Friday".
    txtName->setText(txtName->text().trimmed());
    // mbOKed and accept() are reached only when validate returns true; otherwise the dialog stays
    // open for another try.
    ReportFailures([this] {
        if (validate(txtName->text())) {
            mbOKed = true;
            accept();
        }
    });
}

NameListDialog::NameListDialog(const QString& name, const QString& caption, const QString& listName, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QHBoxLayout(this);
    mList = new QListWidget(this);
    mList->setObjectName(listName);
    layout->addWidget(mList, 1);
    auto* buttons = new QVBoxLayout;
    cmdRename = CommandButton(this, QStringLiteral("cmdRename"), QStringLiteral("Rename"));
    cmdDelete = CommandButton(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    cmdCancel = CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Close"));
    buttons->addWidget(cmdRename);
    buttons->addWidget(cmdDelete);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdRename, &QPushButton::clicked, this, [this] { cmdRename_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    // Close rejects the dialog, so it ends like Esc with no change.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 300);
}

// Returns the selected row when the prompt ends with OK, and -1 when no row is selected or the
// prompt is cancelled; the caller does the renaming.
int NameListDialog::renameSelected(NamePromptDialog& prompt)
{
    const int row = mList->currentRow();
    if (row < 0)
        return -1;
    prompt.txtName->setText(mList->item(row)->text());
    prompt.txtName->selectAll(); // the new name is typed over the old one
    // exec() blocks until the prompt closes; mbOKed then tells OK from Cancel.
    prompt.exec();
    return prompt.mbOKed ? row : -1;
}
