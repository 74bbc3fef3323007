/*
 * Builds a small preview dialog: a boxed 120 by 120 frame above a 120 by 120 picture label, both
 * centred over an OK button that accepts.
 */
#include "gui/setup/frmChipPreview.h"
#include "gui/controls/CommandButton.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmChipPreview::frmChipPreview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChipPreview"));
    setWindowTitle(QStringLiteral("Chip Preview"));
    auto* column = new QVBoxLayout(this);
    shpChip = new QFrame(this);
    shpChip->setObjectName(QStringLiteral("shpChip"));
    shpChip->setFrameShape(QFrame::Box);
    // With auto-fill on, a background colour set in the frame's palette paints the whole square.
    shpChip->setAutoFillBackground(true);
    shpChip->setFixedSize(120, 120);
    imgChip = new QLabel(this);
    imgChip->setObjectName(QStringLiteral("imgChip"));
    imgChip->setFixedSize(120, 120);
    // Any picture given to the label is stretched to fill the 120 by 120 square.
    imgChip->setScaledContents(true);
    cmdOK = CommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    column->addWidget(shpChip, 0, Qt::AlignHCenter);
    column->addWidget(imgChip, 0, Qt::AlignHCenter);
    column->addWidget(cmdOK, 0, Qt::AlignHCenter);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}
