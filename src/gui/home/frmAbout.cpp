/*
 * One frameless dialog serves as both the startup splash and the About box. ShowAsSplash starts a
 * two-second single-shot timer and runs the dialog modally, while ShowAsAbout stops that timer so
 * the box waits for the user. A mouse press on the dialog or on any of its labels, Esc, or the
 * timer firing all go through closeWindow, which stops the timer and closes the dialog.
 * VersionText builds the version line from the application's version string, or from a build-time
 * constant when that string is empty.
 */
#include "gui/home/frmAbout.h"

#include "core/platform/ProgramTitle.h"
#include "gui/controls/Artwork.h"
#include "gui/controls/CommandButton.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace {

// Each label is centred, word-wrapped, given an object name so it can be looked up, and added to
// the layout in call order.
QLabel* addLabel(QWidget* parent, QLayout* layout, const char* name, const QString& text, int pointSize,
                 bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setBold(bold);
    label->setFont(font);
    layout->addWidget(label);
    return label;
}

} // namespace

QString VersionText()
{
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion().isEmpty()
                                                            ? QStringLiteral(ZRV_VERSION)
                                                            : QCoreApplication::applicationVersion());
    return QStringLiteral("Version %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(ProgramTitle());
    // The window has no frame, so this border is its only visible edge.
    setStyleSheet(QStringLiteral("frmAbout { background: white; border: 2px solid #1f4e79; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 24);
    layout->setSpacing(10);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Scaled to fit inside 220 by 158 pixels while keeping its proportions.
    Image1->setPixmap(LogoPicture().scaled(220, 158, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1);

    addLabel(this, layout, "lblTitle", ProgramTitle(), 22, true);
    addLabel(this, layout, "lblVersion", VersionText(), 11);

    auto* Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(CardsPicture());
    Image2->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image2);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);

    addLabel(this, layout, "Label1",
             QStringLiteral("Warning: this program is protected by copyright law. Reproducing or "
                            "distributing it, or any part of it, without permission is not allowed."),
             8);
    addLabel(this, layout, "lblOwnership",
             QStringLiteral("Copyright \u00a9 the %1 developers. All rights reserved.").arg(ProgramTitle()), 8);

    // Kept just outside the visible area: it is the window's cancel button,
    // so Esc closes the window.
    cmdCancel = CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdCancel->resize(cmdCancel->sizeHint());
    cmdCancel->move(-cmdCancel->width(), 0);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAbout::closeWindow);

    tmrStartup = new QTimer(this);
    tmrStartup->setObjectName(QStringLiteral("tmrStartup"));
    tmrStartup->setInterval(2000);
    tmrStartup->setSingleShot(true);
    connect(tmrStartup, &QTimer::timeout, this, &frmAbout::closeWindow);

    // Only the labels that exist at this point get the filter; a press on one of them closes the
    // window just as a press on the background does.
    for (QLabel* label : findChildren<QLabel*>())
        label->installEventFilter(this);

    // Fixed size: the height comes from the layout and the width is never less than 420.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void frmAbout::ShowAsSplash()
{
    // A single shot: the splash closes 2000 ms after it opens unless it is clicked first.
    tmrStartup->start();
    exec();
}

void frmAbout::ShowAsAbout()
{
    // The timer is stopped so the About box stays open until it is dismissed.
    tmrStartup->stop();
    exec();
}

// Esc and the hidden Cancel button both go through closeWindow, so the timer is always stopped as
// well.
void frmAbout::reject() { closeWindow(); }

void frmAbout::closeWindow()
{
    tmrStartup->stop();
    // Only a shown dialog is rejected, which ends its exec() loop; when it is already hidden, a
    // late call only hides it again.
    if (isVisible())
        QDialog::reject();
    else
        hide();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        closeWindow();
        // The press is consumed, so the label does not handle it too.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    closeWindow();
}

frmAbout& aboutWindow()
{
    // The same dialog object is reused for both the splash and every later About.
    static frmAbout* window = new frmAbout;
    return *window;
}
