/*
 * Shows a checklist in an editable plain-text box and lets the user copy it to the clipboard or
 * save it as a text file. The constructor fills the box and lays out the buttons, and Close
 * accepts the dialog. Copy and Save As both read the box's current text, so any edits made in the
 * dialog go out with it.
 */
#include "gui/setup/frmChecklist.h"

#include "core/platform/AppPaths.h"
#include "core/platform/Prompter.h"
#include "core/store/ExportFormats.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/TabOrder.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

frmChecklist::frmChecklist(const QString& checklist, QWidget* parent)
    : QDialog(parent)
    , rtbChecklist(new QTextEdit(this))
    , cmdCopy(CommandButton(this, QStringLiteral("cmdCopy"), QStringLiteral("Copy")))
    , cmdSaveAs(CommandButton(this, QStringLiteral("cmdSaveAs"), QStringLiteral("Save As...")))
    , cmdClose(CommandButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close")))
{
    setObjectName(QStringLiteral("frmChecklist"));
    setWindowTitle(QStringLiteral("Tournament Preparation Checklist"));
    rtbChecklist->setObjectName(QStringLiteral("rtbChecklist"));
    // Rich text is refused so that pasted formatting cannot enter. What is copied or saved is
    // always the plain text.
    rtbChecklist->setAcceptRichText(false);
    rtbChecklist->setPlainText(checklist);
    // Ctrl+Tab, not Tab, moves the focus out of the text, as in the rules editor.
    LeftByCtrlTab(rtbChecklist);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdSaveAs);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rtbChecklist, 1);
    layout->addLayout(buttons);
    resize(520, 560);

    connect(cmdCopy, &QPushButton::clicked, this, &frmChecklist::cmdCopy_Click);
    connect(cmdSaveAs, &QPushButton::clicked, this, &frmChecklist::cmdSaveAs_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmChecklist::cmdCopy_Click() { QApplication::clipboard()->setText(rtbChecklist->toPlainText()); }

void frmChecklist::cmdSaveAs_Click()
{
    // Offers a default file name in the program's data folder, limited to text files.
    const std::optional<QString> name = prompter().saveFileName(
        QStringLiteral("Text Files (*.txt)"), QStringLiteral("Tournament Checklist.txt"), AppPaths::dataFolder());
    // A cancelled file dialog gives no name, and nothing is written.
    if (!name)
        return;
    QString reason;
    // The file holds the plain text with CR LF line ends.
    if (!WriteExportFile(*name, TextFileText(rtbChecklist->toPlainText()), &reason))
        prompter().message(QStringLiteral("The checklist could not be saved: %1.").arg(reason));
}
