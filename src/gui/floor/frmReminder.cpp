/*
 * A single shared reminder dialog with a picture, a "Reminder To:" heading and a word-wrapped
 * message, closed with OK. ShowReminder sets the text and an optional callback and shows the
 * dialog without blocking. done() closes it and then runs that callback once, so the callback can
 * show the next reminder in the same window.
 */
#include "gui/floor/frmReminder.h"

#include "gui/controls/Artwork.h"
#include "gui/controls/CommandButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmReminder::frmReminder(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReminder"));
    setWindowTitle(QStringLiteral("Reminder"));
    // Application-modal with show() rather than exec(): the other windows take no input while it
    // is up, yet ShowReminder returns to its caller at once.
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QGridLayout(this);
    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ReminderPicture());
    Image1->setAlignment(Qt::AlignTop);
    layout->addWidget(Image1, 0, 0, 2, 1);

    auto* Label1 = new QLabel(QStringLiteral("Reminder To:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    layout->addWidget(Label1, 0, 1);

    lblReminder = new QLabel(this);
    lblReminder->setObjectName(QStringLiteral("lblReminder"));
    lblReminder->setFont(QFont(QStringLiteral("Arial"), 16));
    lblReminder->setWordWrap(true);
    lblReminder->setMinimumWidth(320);
    layout->addWidget(lblReminder, 1, 1);

    cmdOK = CommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), true);
    layout->addWidget(cmdOK, 2, 1, Qt::AlignRight);
    connect(cmdOK, &QPushButton::clicked, this, &frmReminder::cmdOK_Click);
}

// A callback still pending from an earlier showing is replaced here and never runs.
void frmReminder::ShowReminder(const QString& text, std::function<void()> onClosed)
{
    lblReminder->setText(text);
    mOnClosed = std::move(onClosed);
    // The size is fitted to each new text, so a long message grows the dialog and a short one
    // shrinks it.
    adjustSize();
    show();
    raise();
    activateWindow();
}

void frmReminder::cmdOK_Click() { accept(); }

void frmReminder::done(int result)
{
    // The dialog is hidden before the callback runs, so a callback that shows the next reminder
    // reopens this same window.
    QDialog::done(result);
    // Taken first: what runs may show the next reminder.
    if (auto onClosed = std::exchange(mOnClosed, nullptr))
        onClosed();
}

frmReminder& reminderWindow()
{
    // Made on first use and never deleted; with no parent it is a top-level window of its own.
    static frmReminder* window = new frmReminder;
    return *window;
}
