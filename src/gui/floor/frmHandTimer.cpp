/*
 * A modal hand-timer dialog whose countdown state lives in mTimer. The buttons call StartPause and
 * Reset with the minutes read from the program settings at each press. A QTimer every 100 ms
 * passes the steady clock's milliseconds to Tick. After every change, showState updates the label
 * and the button caption, and starts or stops the QTimer to match mTimer.running(). One instance
 * is shared through handTimerWindow.
 */
#include "gui/floor/frmHandTimer.h"

#include "core/platform/SteadyClock.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/CommandButton.h"
#include "gui/display/frmAppearance.h"
#include "gui/floor/FloorCommands.h"
#include "gui/floor/frmMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* addButton(QWidget* parent, QLayout* row, const char* name, const QString& caption)
{
    auto* button = CommandButton(parent, QString::fromLatin1(name), caption);
    row->addWidget(button);
    return button;
}

// Read afresh at each call, so a changed setting applies at the next start or reset.
int handTimerMinutes() { return programSettings().gintHandTimer; }

} // namespace

frmHandTimer::frmHandTimer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHandTimer"));
    setWindowTitle(QStringLiteral("Hand Timer"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* Label1 = new QLabel(QStringLiteral("Hand Timer"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    layout->addWidget(Label1);

    lblTimer = new QLabel(this);
    lblTimer->setObjectName(QStringLiteral("lblTimer"));
    lblTimer->setAlignment(Qt::AlignCenter);
    lblTimer->setFont(QFont(QStringLiteral("Arial"), 48, QFont::Bold));
    // Wide enough for "000:00" in the 48-point font, so the label keeps its width as the digits
    // change.
    lblTimer->setMinimumWidth(lblTimer->fontMetrics().horizontalAdvance(QStringLiteral("000:00")));
    layout->addWidget(lblTimer);

    auto* row = new QHBoxLayout;
    cmdStartPause = addButton(this, row, "cmdStartPause", QStringLiteral("Start"));
    cmdReset = addButton(this, row, "cmdReset", QStringLiteral("Reset"));
    cmdSettings = addButton(this, row, "cmdSettings", QStringLiteral("Settings..."));
    cmdClose = addButton(this, row, "cmdClose", QStringLiteral("Close"));
    layout->addLayout(row);
    cmdStartPause->setDefault(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 100 ms between ticks; the displayed time comes from the clock reading passed to Tick, not
    // from counting timeouts.
    Timer1->setInterval(100);

    connect(cmdStartPause, &QPushButton::clicked, this, &frmHandTimer::cmdStartPause_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmHandTimer::cmdReset_Click);
    connect(cmdSettings, &QPushButton::clicked, this, &frmHandTimer::cmdSettings_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmHandTimer::cmdClose_Click);
    connect(Timer1, &QTimer::timeout, this, &frmHandTimer::Timer1_Timer);

    // Resets once here; ShowModal resets again, so each showing starts from the current setting.
    Form_Load();
}

void frmHandTimer::Form_Load() { cmdReset_Click(); }

void frmHandTimer::ShowModal()
{
    Form_Load();
    exec();
}

void frmHandTimer::cmdStartPause_Click()
{
    mTimer.StartPause(steadyClock().nowMs(), handTimerMinutes());
    showState();
}

void frmHandTimer::cmdReset_Click()
{
    mTimer.Reset(handTimerMinutes());
    showState();
}

void frmHandTimer::cmdSettings_Click()
{
    // Goes through the main window's appearance command when one exists; otherwise it shows its
    // own appearance dialog.
    if (frmMain* w = mainWindow()) {
        w->ShowAppearance();
    } else {
        frmAppearance dialog(this);
        dialog.exec();
    }
}

void frmHandTimer::cmdClose_Click()
{
    // Closing resets the timer and, through showState, stops the QTimer before the dialog ends.
    mTimer.Reset(handTimerMinutes());
    showState();
    QDialog::reject();
}

// Escape and the close box take the same reset path as Close.
void frmHandTimer::reject() { cmdClose_Click(); }

void frmHandTimer::Timer1_Timer()
{
    mTimer.Tick(steadyClock().nowMs());
    showState();
}

void frmHandTimer::showState()
{
    lblTimer->setText(mTimer.text());
    cmdStartPause->setText(mTimer.startPauseCaption());
    // The QTimer runs only while mTimer runs; it is started only when inactive, so a running
    // interval is not restarted.
    if (!mTimer.running())
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

frmHandTimer& handTimerWindow()
{
    // Created on first call without a parent and never deleted; later calls return the same
    // dialog.
    static frmHandTimer* window = new frmHandTimer;
    return *window;
}
