/*
 * A modal list dialog whose object names, captions, heading, note and nothing-chosen message come
 * from a Texts record. Three fixed records set up the table, open-seat and player pickers.
 * PickFrom runs one picker modally and returns the chosen row only after OK was accepted with a
 * row chosen. Cancel or closing the dialog gives nullopt. OK or a double-click with no row chosen
 * shows the record's message and leaves the dialog open.
 */
#include "gui/floor/SeatPickers.h"

#include "core/platform/Prompter.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/PickList.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

const SeatPicker::Texts frmTables {
    "frmTables",
    "Tables",
    "Select Table to Eliminate/Condense.",
    "lstTables",
    "",
    "Players at this table will be assigned new seats at other tables with available seats.",
    "OK",
    "Please select a table."};
const SeatPicker::Texts frmOpenSeats {"frmOpenSeats",
                                      "Open Seats",
                                      "Move Player to Open Seat",
                                      "lstSeats",
                                      "Table-Seat",
                                      "",
                                      "Move Player",
                                      "Please select an available seat."};
const SeatPicker::Texts frmPlayerList {
    "frmPlayerList",          "Select Player", "Move Player to Open Seat", "lstPlayers", "", "", "OK",
    "Please select a player."};

namespace {

QLabel* label(const char* text, QWidget* parent)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The caller's item order is the row order, so a returned index maps straight back into the
// caller's list.
SeatPicker::SeatPicker(const Texts& texts, const QStringList& items, QWidget* parent)
    : QDialog(parent)
    , list(new QListWidget(this))
    , mNothing(QString::fromUtf8(texts.Nothing))
{
    setObjectName(QString::fromLatin1(texts.Name));
    setWindowTitle(QString::fromUtf8(texts.Caption));
    setModal(true);
    list->setObjectName(QString::fromLatin1(texts.ListName));
    list->addItems(items);
    // ListIndex reads the row through ChosenRow; a negative row counts as nothing chosen.
    OpenWithNoneChosen(list);

    auto* ok = CommandButton(this, QStringLiteral("cmdOK"), QString::fromUtf8(texts.OkCaption), true);
    auto* cancel = CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &SeatPicker::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click goes through the same check as OK rather than accepting at once.
    connect(list, &QListWidget::itemDoubleClicked, this, &SeatPicker::cmdOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(texts.Heading, this));
    // Only the first character is read, so an empty text skips the label, but the pointer must not
    // be null.
    if (*texts.ListHeading)
        layout->addWidget(label(texts.ListHeading, this));
    layout->addWidget(list);
    if (*texts.Note)
        layout->addWidget(label(texts.Note, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

int SeatPicker::ListIndex() const { return ChosenRow(list); }

void SeatPicker::cmdOK_Click()
{
    if (ListIndex() < 0) {
        prompter().message(mNothing);
        return;
    }
    // The only place mbOKed is set; PickFrom reads it instead of exec's result.
    mbOKed = true;
    accept();
}

std::optional<int> PickFrom(const SeatPicker::Texts& texts, const QStringList& items, QWidget* parent)
{
    // The picker lives on the stack, so its row is read after exec returns and before it is
    // destroyed.
    SeatPicker picker(texts, items, parent);
    picker.exec();
    if (!picker.mbOKed)
        return std::nullopt;
    return picker.ListIndex();
}
