/*
 * Adds a player to the current league, either as a new name with optional details or as an
 * existing player from another league, or renames a player. Form_Load reads mbNewPlayer, so the
 * caller must set mbNewPlayer (and mlngCurPlayerID for a rename) before calling Form_Load. For a
 * rename, Form_Load hides the add choices. setDetails fills the boxes and Details reads them back,
 * with detailBoxes fixing the order that maps the boxes to PlayerDetails::Details. OK checks the
 * name when the new-player option is chosen, or otherwise requires a player to be picked, and sets
 * mbOKed before accepting.
 */
#include "gui/shared/frmAddEditPlayer.h"

#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/NameValidation.h"
#include "core/store/OpenTournament.h"
#include "gui/controls/ListFillers.h"
#include "gui/controls/TypedLength.h"
#include "gui/shared/HomeWidgets.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmAddEditPlayer::frmAddEditPlayer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddEditPlayer"));
    setWindowTitle(QStringLiteral("Add Player"));
    auto* layout = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("Add New Player to League"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* outer = new QVBoxLayout(Frame1);
    optNew = new QRadioButton(QStringLiteral("Create  New Player"), Frame1);
    optNew->setObjectName(QStringLiteral("optNew"));
    optNew->setChecked(true);
    optAdd = new QRadioButton(QStringLiteral("Add from another league"), Frame1);
    optAdd->setObjectName(QStringLiteral("optAdd"));
    cmbPlayer = new QComboBox(Frame1);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer->setEnabled(false);
    cmbPlayer->setMinimumWidth(160);
    auto* choice = new QHBoxLayout;
    choice->addWidget(optNew);
    choice->addWidget(optAdd);
    choice->addWidget(cmbPlayer, 1);
    outer->addLayout(choice);

    frameDetails = new QGroupBox(Frame1);
    frameDetails->setObjectName(QStringLiteral("frameDetails"));
    frameDetails->setFlat(true);
    auto* grid = new QGridLayout(frameDetails);
    // The box field is a reference to a member pointer, so assigning f.box in the loop below
    // creates the dialog's own member boxes.
    struct Field {
        QLineEdit*& box;
        const char* name;
        const char* label;
        int maxLength;
    };
    const Field fields[] = {
        {txtPlayer, "txtPlayer", "Screen Name", 100},  {txtFirstName, "txtFirstName", "First Name", 50},
        {txtLastName, "txtLastName", "Last Name", 50}, {txtPhone, "txtPhone", "Phone", 20},
        {txtEmail, "txtEmail", "Email", 50},           {txtAddress, "txtAddress", "Address", 50},
        {txtAddress2, "txtAddress2", "Apt/Suite", 50}, {txtCity, "txtCity", "City", 50},
        {txtState, "txtState", "State", 20},           {txtZip, "txtZip", "Postal Code", 20},
        {txtCountry, "txtCountry", "Country", 50},
    };
    int row = 0;
    QWidget* previous = cmbPlayer;
    for (const Field& f : fields) {
        const QString name = QString::fromLatin1(f.name);
        f.box = new QLineEdit(frameDetails);
        f.box->setObjectName(name);
        // The typed-length limits are 100 for the screen name and 50 or 20 for the detail fields.
        SetTypedMaxLength(f.box, f.maxLength);
        auto* caption = new QLabel(QString::fromLatin1(f.label), frameDetails);
        // The caption's name swaps the three-letter prefix for "lbl": txtFirstName gives
        // lblFirstName.
        caption->setObjectName(QStringLiteral("lbl") + name.mid(3));
        caption->setBuddy(f.box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(f.box, row, 1);
        ++row;
        // The "Optional Player Details" heading goes under the screen name: the screen name is on
        // row 0, the heading on row 1, and First Name on row 2.
        if (f.box == txtPlayer) {
            lblPlayer = caption;
            lblDetails = new QLabel(QStringLiteral("Optional Player Details "), frameDetails);
            lblDetails->setObjectName(QStringLiteral("lblDetails"));
            grid->addWidget(lblDetails, row++, 0, 1, 2);
        }
        // Tab runs from the player list through the boxes in list order, then on to OK and Cancel.
        setTabOrder(previous, f.box);
        previous = f.box;
    }
    outer->addWidget(frameDetails);
    outer->addStretch(1); // the choice stays at the top while the details are hidden
    layout->addWidget(Frame1);

    layout->addLayout(OkCancelRow(this, cmdOK, QStringLiteral("OK"), cmdCancel));
    setTabOrder(optNew, optAdd);
    setTabOrder(optAdd, cmbPlayer);
    setTabOrder(previous, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    // The filter below catches the last-name box losing focus, so that an empty screen name can be
    // filled in.
    txtLastName->installEventFilter(this);
    connect(optNew, &QRadioButton::clicked, this, &frmAddEditPlayer::optNew_Click);
    connect(optAdd, &QRadioButton::clicked, this, &frmAddEditPlayer::optAdd_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAddEditPlayer::cmdOK_Click);
    setMinimumWidth(460);
}

void frmAddEditPlayer::Form_Load()
{
    // The name takes the keys as the dialog opens, so that a name typed and
    // Return add the player.
    txtPlayer->setFocus();
    if (mbNewPlayer)
        return;
    setWindowTitle(QStringLiteral("Rename Player"));
    optAdd->hide();
    cmbPlayer->hide();
    optNew->hide();
    Frame1->setTitle(QStringLiteral("New Player Name"));
    frameDetails->show();
}

void frmAddEditPlayer::optAdd_Click()
{
    cmbPlayer->setEnabled(true);
    txtPlayer->setEnabled(false);
    // The other leagues' players are listed only once, the first time this option is chosen. The
    // flag is set before the fill, so a failed fill is not retried.
    if (!mPlayersFilled) {
        mPlayersFilled = true;
        ReportFailures([this] {
            FillPlayersNotInLeague(cmbPlayer, openTournament().glngCurrentLeagueID);
            if (cmbPlayer->count() > 0)
                cmbPlayer->setCurrentIndex(0);
        });
    }
    // The details are hidden because only the chosen player is needed.
    frameDetails->hide();
}

void frmAddEditPlayer::optNew_Click()
{
    cmbPlayer->setEnabled(false);
    txtPlayer->setEnabled(true);
    frameDetails->show();
}

bool frmAddEditPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtLastName && event->type() == QEvent::FocusOut)
        txtLastName_LostFocus();
    // The event is passed on to the base class, so the box still handles its focus change
    // normally.
    return QDialog::eventFilter(watched, event);
}

void frmAddEditPlayer::txtLastName_LostFocus()
{
    // The screen name is built only while it is blank. "Ann" and "Lee" give "Ann Lee"; a blank
    // first name gives "Lee" after trimming.
    if (txtPlayer->text().trimmed().isEmpty())
        SetTextWhole(txtPlayer, (txtFirstName->text() + QLatin1Char(' ') + txtLastName->text()).trimmed());
}

void frmAddEditPlayer::cmdOK_Click()
{
    // The name is trimmed before it is checked, so the saved name has no surrounding spaces.
    txtPlayer->setText(txtPlayer->text().trimmed());
    if (optNew->isChecked()) {
        bool valid = false;
        // A new player passes -1 and a rename passes the player's own id. If the check itself
        // fails, valid stays false and the dialog stays open.
        ReportFailures([&] { valid = ValidatePlayerName(txtPlayer->text(), mbNewPlayer ? -1 : mlngCurPlayerID); });
        if (!valid)
            return;
    } else if (cmbPlayer->currentIndex() < 0) {
        prompter().message(QStringLiteral("No player selected."));
        return;
    }
    mbOKed = true;
    accept();
}

// The box order must match the index order of PlayerDetails::Details. The array's size,
// PlayerDetailColumns.size(), must equal the ten boxes listed.
std::array<QLineEdit*, PlayerDetailColumns.size()> frmAddEditPlayer::detailBoxes() const
{
    return {txtFirstName, txtLastName, txtPhone, txtEmail, txtAddress,
            txtAddress2,  txtCity,     txtState, txtZip,   txtCountry};
}

PlayerDetails frmAddEditPlayer::Details() const
{
    PlayerDetails player;
    player.PlayerName = txtPlayer->text();
    const auto boxes = detailBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        player.Details[i] = boxes[i]->text();
    return player;
}

void frmAddEditPlayer::setDetails(const PlayerDetails& player)
{
    SetTextWhole(txtPlayer, player.PlayerName);
    const auto boxes = detailBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        SetTextWhole(boxes[i], player.Details[i]);
    txtPlayer->selectAll(); // a rename types over the old name
}
