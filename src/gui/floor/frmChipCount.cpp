/*
 * A chip-count dialog with one line edit. OK checks the text through ChipCountFault; on a fault it
 * shows the message, puts the focus back on the edit and stays open. Otherwise it sets mbOKed and
 * hides. Cancel only hides, so mbOKed stays false, and the caller reads mbOKed and the text after
 * exec.
 */
#include "gui/floor/frmChipCount.h"

#include "core/floor/FloorEntries.h"
#include "core/platform/Prompter.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/SelectAllText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmChipCount::frmChipCount(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChipCount"));
    setWindowTitle(QStringLiteral("Chip Count"));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* caption = new QLabel(QStringLiteral("Current Chip Count"), frame);
    caption->setObjectName(QStringLiteral("Label1"));
    txtChipCount = new QLineEdit(frame);
    txtChipCount->setObjectName(QStringLiteral("txtChipCount"));
    auto* inFrame = new QHBoxLayout(frame);
    inFrame->addWidget(caption);
    inFrame->addWidget(txtChipCount);
    cmdOK = CommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), true);
    cmdCancel = CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmChipCount::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChipCount::cmdCancel_Click);
}

void frmChipCount::cmdOK_Click()
{
    // ChipCountFault gives a message only when the text is refused; no message means the count is
    // accepted.
    if (const auto fault = ChipCountFault(txtChipCount->text())) {
        prompter().message(*fault);
        FocusRefused(txtChipCount);
        return;
    }
    // Set only when the text passed the check.
    mbOKed = true;
    hide();
}

// Leaves mbOKed false, so the caller treats the entry as cancelled.
void frmChipCount::cmdCancel_Click() { hide(); }
