// The web window's e-mail page: the entrants of a posted tournament or the
// whole league, sent through the user's own mail program or the results
// service.

#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/OpenFileOrLink.h"
#include "core/store/ProgramSettings.h"
#include "core/store/SettingsKeys.h"
#include "core/web/LostAnswers.h"
#include "core/web/PostedMatch.h"
#include "gui/controls/ListFillers.h"
#include "gui/controls/SelectAllText.h"
#include "gui/controls/TabOrder.h"
#include "gui/platform/BusyPointer.h"
#include "gui/shared/EditPlayerDetails.h"
#include "gui/web/WebPageWidgets.h"
#include "gui/web/frmWebResultsManager.h"

#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextEdit>

using namespace webpage;

namespace {

// Returns a named container whose vertical layout has no margins and 2-pixel spacing, so a set of
// radio options can sit in one cell of the page grid.
QWidget* optionGroup(QWidget* parent, const QString& name)
{
    auto* group = named(new QWidget(parent), name);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return group;
}

// A named list at least 110 pixels high. The players list and the address list both use it, so the
// two stay the same height side by side.
QListWidget* recipientList(QWidget* parent, const QString& name)
{
    auto* list = named(new QListWidget(parent), name);
    list->setMinimumHeight(110);
    return list;
}

} // namespace

// Lays the page out on a six-row grid. Row 0 holds the recipient options and the tournament combo.
// Row 1 holds the players list beside the address list; row i of one and row i of the other always
// describe the same player. Below come the edit button, the send modes, the To, Reply to, Subject
// and Message boxes, and the Send button. The page is built hidden, and the pages container is
// expected to already have a layout.
void frmWebResultsManager::buildEmailPage(QWidget* pages)
{
    frameEmail = page(pages, QStringLiteral("frameEmail"));
    auto* grid = new QGridLayout;
    QWidget* recipients = optionGroup(frameEmail, QStringLiteral("frameRecipients"));
    optEmailTourney
        = option(recipients, QStringLiteral("optEmailTourney"), QStringLiteral("Email Participants from a Tourney"));
    optEmailLeague
        = option(recipients, QStringLiteral("optEmailLeague"), QStringLiteral("Email All Players in League"));
    cmbTournament = named(new QComboBox(frameEmail), QStringLiteral("cmbTournament"));
    cmbTournament->setMinimumWidth(220);
    grid->addWidget(recipients, 0, 0);
    grid->addWidget(cmbTournament, 0, 1, Qt::AlignTop);

    lstPlayers = recipientList(frameEmail, QStringLiteral("lstPlayers"));
    lstPlayerEmails = recipientList(frameEmail, QStringLiteral("lstPlayerEmails"));
    grid->addWidget(lstPlayers, 1, 0);
    grid->addWidget(lstPlayerEmails, 1, 1);
    cmdEditPlayer = CommandButton(frameEmail, QStringLiteral("cmdEditPlayer"), QStringLiteral("Edit Player"));
    grid->addWidget(cmdEditPlayer, 2, 0, Qt::AlignLeft);

    QWidget* modes = optionGroup(frameEmail, QStringLiteral("frameSendMode"));
    optCopyOnly = option(modes, QStringLiteral("optCopyOnly"),
                         QStringLiteral("Send Email Using My Own Email Program (Recommended)"));
    optEmailIndividual
        = option(modes, QStringLiteral("optEmailIndividual"),
                 QStringLiteral("Send Separate Emails To Each Player via ZRV Emailer (one email address in To box)"));
    optEmailGroup
        = option(modes, QStringLiteral("optEmailGroup"),
                 QStringLiteral("Send One Email to Group via ZRV Emailer (all email addresses visible in To box)"));
    grid->addWidget(modes, 3, 0, 1, 2);

    auto* boxes = new QGridLayout;
    lblTo = label(frameEmail, QStringLiteral("lblTo"), QStringLiteral("To"));
    txtTo = textBox(frameEmail, QStringLiteral("txtTo"));
    lblReturnAddress = label(frameEmail, QStringLiteral("lblReturnAddress"), QStringLiteral("Reply to Address"));
    txtFrom = textBox(frameEmail, QStringLiteral("txtFrom"));
    lblSubject = label(frameEmail, QStringLiteral("lblSubject"), QStringLiteral("Subject"));
    txtSubject = textBox(frameEmail, QStringLiteral("txtSubject"));
    // The column keeps its width when the To and Reply to rows trade places.
    boxes->setColumnMinimumWidth(0, lblReturnAddress->sizeHint().width());
    boxes->addWidget(lblTo, 0, 0);
    boxes->addWidget(txtTo, 0, 1);
    boxes->addWidget(lblReturnAddress, 1, 0);
    boxes->addWidget(txtFrom, 1, 1);
    boxes->addWidget(lblSubject, 2, 0);
    boxes->addWidget(txtSubject, 2, 1);
    boxes->addWidget(label(frameEmail, QStringLiteral("lblMessage"), QStringLiteral("Message")), 3, 0, Qt::AlignTop);
    rtbBody = named(new QTextEdit(frameEmail), QStringLiteral("rtbBody"));
    // The body is read back with toPlainText for both the mailto link and the service, so pasted
    // formatting is refused rather than silently dropped.
    rtbBody->setAcceptRichText(false);
    rtbBody->setMinimumHeight(90);
    LeftByCtrlTab(rtbBody);
    boxes->addWidget(rtbBody, 3, 1);
    grid->addLayout(boxes, 4, 0, 1, 2);
    cmdEmail = CommandButton(frameEmail, QStringLiteral("cmdEmail"), QStringLiteral("Send Email"));
    grid->addWidget(cmdEmail, 5, 1, Qt::AlignRight);
    column(frameEmail)->addLayout(grid);
    pages->layout()->addWidget(frameEmail);
    frameEmail->hide();
}

void frmWebResultsManager::connectEmailHandlers()
{
    // Binds each radio option to its handler through onSelected, so that each registration is a
    // single line.
    auto onSelect = [this](QRadioButton* o, void (frmWebResultsManager::*handler)()) { onSelected(o, this, handler); };
    onSelect(optEmailTourney, &frmWebResultsManager::optEmailTourney_Click);
    onSelect(optEmailLeague, &frmWebResultsManager::optEmailLeague_Click);
    onSelect(optCopyOnly, &frmWebResultsManager::optCopyOnly_Click);
    onSelect(optEmailIndividual, &frmWebResultsManager::optEmailIndividual_Click);
    onSelect(optEmailGroup, &frmWebResultsManager::optEmailGroup_Click);
    // Only in tournament mode: a tournament posted while the whole league is
    // listed must not replace the league's players with its entrants.
    connect(cmbTournament, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && optEmailTourney->isChecked())
            cmbTournament_Click();
    });
    // Ticking or unticking a player fires itemChanged and rebuilds the To box. clearRecipients,
    // addRecipients and the rename in cmdEditPlayer_Click block this signal so that filling or
    // relabelling rows does not rebuild the box once per row.
    connect(lstPlayers, &QListWidget::itemChanged, this, &frmWebResultsManager::LoadEmailAddresses);
    // The two lists are one list of players: one current row.
    connect(lstPlayers, &QListWidget::currentRowChanged, lstPlayerEmails,
            [this](int row) { lstPlayerEmails->setCurrentRow(row); });
    connect(lstPlayerEmails, &QListWidget::currentRowChanged, lstPlayers,
            [this](int row) { lstPlayers->setCurrentRow(row); });
    // Double-clicking an address opens the same player editor as the button, acting on the row
    // just made current in both lists.
    connect(lstPlayerEmails, &QListWidget::itemDoubleClicked, this, &frmWebResultsManager::cmdEditPlayer_Click);
    connect(cmdEditPlayer, &QPushButton::clicked, this, &frmWebResultsManager::cmdEditPlayer_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmWebResultsManager::cmdEmail_Click);
}

// Fills the combo from postedLocalIds() and mUnsure. Both are set by CheckRemoveTournaments, so
// this must run after it, as LoginSuccessful does.
void frmWebResultsManager::LoadTournamentListForEmail(QComboBox* combo, Long lngLeagueID, bool bSortbyDateDesc)
{
    ListControl(combo).fill(
        PostedLocalTournaments(gobjDatabase(), lngLeagueID, bSortbyDateDesc, postedLocalIds(), mUnsure));
}

void frmWebResultsManager::clearRecipients()
{
    // Both lists are emptied together so their rows stay paired. Only lstPlayers carries
    // itemChanged, so only it needs blocking.
    const QSignalBlocker quiet(lstPlayers);
    lstPlayers->clear();
    lstPlayerEmails->clear();
}

// Appends one row to each list per recipient, at the same index. The player row keeps the player
// id under UserRole and is checkable, ticked only when HasEmailAddress accepts the address. The
// address row shows RecipientAddressText but keeps the raw address under UserRole, which is what
// storedAddresses reads. Callers refresh the To box themselves afterwards.
void frmWebResultsManager::addRecipients(const QList<EmailRecipient>& recipients)
{
    const QSignalBlocker quiet(lstPlayers);
    for (const EmailRecipient& r : recipients) {
        auto* player = new QListWidgetItem(RecipientListText(r), lstPlayers);
        player->setData(Qt::UserRole, static_cast<int>(r.playerId));
        player->setFlags(player->flags() | Qt::ItemIsUserCheckable);
        player->setCheckState(HasEmailAddress(r.email) ? Qt::Checked : Qt::Unchecked);
        auto* address = new QListWidgetItem(RecipientAddressText(r.email), lstPlayerEmails);
        address->setData(Qt::UserRole, r.email);
    }
}

// One entry per player row, in row order. Entry i pairs with entry i of storedAddresses().
QList<bool> frmWebResultsManager::tickedPlayers() const
{
    QList<bool> ticked;
    for (int i = 0; i < lstPlayers->count(); ++i)
        ticked << (lstPlayers->item(i)->checkState() == Qt::Checked);
    return ticked;
}

// Reads the raw address from UserRole, not the displayed text, so a row shown with a placeholder
// still yields the stored value (possibly empty).
QStringList frmWebResultsManager::storedAddresses() const
{
    QStringList addresses;
    for (int i = 0; i < lstPlayerEmails->count(); ++i)
        addresses << lstPlayerEmails->item(i)->data(Qt::UserRole).toString();
    return addresses;
}

void frmWebResultsManager::LoadEmailAddresses()
{
    // Ticks and stored addresses are paired by row, and TickedAddresses keeps the addresses of
    // ticked rows. For example, ticks {true,false,true} with addresses {a,b,""} leave a and
    // whatever TickedAddresses does with the empty third.
    txtTo->setText(ToText(TickedAddresses(tickedPlayers(), storedAddresses())));
}

void frmWebResultsManager::clearTournamentEmail()
{
    clearRecipients();
    rtbBody->clear();
    txtSubject->clear();
    txtTo->clear();
}

// With no posted tournament to choose, the page is emptied rather than left showing league or
// earlier recipients.
void frmWebResultsManager::optEmailTourney_Click()
{
    cmbTournament->show();
    if (cmbTournament->count() == 0)
        clearTournamentEmail();
    else
        cmbTournament_Click();
}

void frmWebResultsManager::cmbTournament_Click()
{
    // Recipients are cleared before the current index is checked, so an empty combo leaves an
    // empty list.
    clearRecipients();
    if (cmbTournament->currentIndex() < 0)
        return;
    const Long id = cmbTournament->currentData().toInt();
    ReportFailures([&] {
        BusyPointer busy;
        const QList<EmailRecipient> recipients = TournamentRecipients(gobjDatabase(), id);
        // A tournament with no recipients empties the body and the To box but keeps the subject.
        if (recipients.isEmpty()) {
            rtbBody->clear();
            LoadEmailAddresses();
            return;
        }
        const QString date = WebDateText(TournamentDay(gobjDatabase(), id));
        addRecipients(recipients);
        LoadEmailAddresses();
        // The body is built from the combo's name, the tournament's day, the home page address
        // shown on btnWeb (set at login) and the viewer password currently in the league details.
        rtbBody->setPlainText(
            ResultsEmailBody(cmbTournament->currentText(), date, btnWeb->Caption(), txtViewerPassword->text()));
        txtSubject->setText(QStringLiteral("Tournament Results"));
    });
}

void frmWebResultsManager::optEmailLeague_Click()
{
    // League mode hides the combo. Its index changes are ignored while it is hidden, because the
    // connection checks optEmailTourney.
    cmbTournament->hide();
    clearRecipients();
    ReportFailures([&] {
        BusyPointer busy;
        addRecipients(LeagueRecipients(gobjDatabase(), mlngLocalLeagueId));
        LoadEmailAddresses();
        rtbBody->setPlainText(QStringLiteral("  "));
        txtSubject->setText(QStringLiteral("  "));
    });
}

void frmWebResultsManager::ShowHideEmailCopy(bool bCopyOnly)
{
    // Only the own-mail-program mode uses the To box, whose text becomes the mailto recipients.
    // The service modes take recipients from the ticks and need a Reply to address instead.
    lblTo->setVisible(bCopyOnly);
    txtTo->setVisible(bCopyOnly);
    lblReturnAddress->setVisible(!bCopyOnly);
    txtFrom->setVisible(!bCopyOnly);
}

void frmWebResultsManager::optCopyOnly_Click() { ShowHideEmailCopy(true); }

void frmWebResultsManager::optEmailIndividual_Click() { ShowHideEmailCopy(false); }

void frmWebResultsManager::optEmailGroup_Click() { ShowHideEmailCopy(false); }

void frmWebResultsManager::cmdEditPlayer_Click()
{
    // Both lists share one current row, so the row of lstPlayers also indexes the address list.
    const int row = lstPlayers->currentRow();
    if (row < 0)
        return;
    QListWidgetItem* player = lstPlayers->item(row);
    // The no-address mark is split off so the editor sees the bare name, and it is put back with
    // EditedRecipientText.
    const ListedName listed = SplitNoEmailMark(player->text());
    QString newName;
    QString email;
    bool saved = false;
    ReportFailures(
        [&] { saved = EditPlayerDetails(player->data(Qt::UserRole).toInt(), listed.name, newName, email, this); });
    // A cancelled or failed edit leaves both rows and the To box unchanged.
    if (!saved)
        return;
    {
        // Blocked so that itemChanged does not rebuild the To box from the old address before the
        // address row is updated below.
        const QSignalBlocker quiet(lstPlayers);
        player->setText(EditedRecipientText(newName, email, listed.marked));
    }
    QListWidgetItem* address = lstPlayerEmails->item(row);
    address->setText(email);
    address->setData(Qt::UserRole, email);
    // The ticks stay as they were; the To box follows the new address.
    LoadEmailAddresses();
}

void frmWebResultsManager::cmdEmail_Click()
{
    const QString body = rtbBody->toPlainText();
    // The own-program path checks no reply address and does not look at the ticks beyond what the
    // To box already holds.
    if (optCopyOnly->isChecked()) {
        OpenFileOrLink(MailtoAddress(txtTo->text(), txtSubject->text(), body));
    } else {
        // The service modes require only that the reply address contains an '@'.
        if (!txtFrom->text().contains(QLatin1Char('@'))) {
            prompter().message(QStringLiteral("Please specify a valid Reply To email address."));
            FocusRefused(txtFrom);
            return;
        }
        // Ticks and addresses are read once, so the no-address warnings, the sends and any record
        // of a lost answer all use the same snapshot.
        const QList<bool> ticked = tickedPlayers();
        const QStringList stored = storedAddresses();
        const QStringList addresses = TickedAddresses(ticked, stored);
        const QString subject = txtSubject->text();
        // The group e-mail whose answer was lost may have reached them.
        const QStringList again = MailedAgain(lostAnswers().GroupEmail, addresses, subject, body);
        if (!again.isEmpty()) {
            // The question defaults to No, so sending the same mail again needs an explicit Yes.
            if (prompter().askYesNoDefaultNo(SecondEmailQuestion(again.size())) != Prompter::Answer::Yes) {
                ShowMessage(EmailNotSentAgainText(), false);
                return;
            }
            // Once the director agrees to send again, the earlier lost-answer record is dropped. A
            // new one is written only if this send's answer is lost too.
            lostAnswers().GroupEmail.reset();
        }
        bool sent = false;
        serviceCall([&] {
            // Ticked players without an address cannot be mailed.
            for (int i = 0; i < ticked.size(); ++i)
                if (ticked[i] && !HasEmailAddress(stored.value(i)))
                    ShowMessage(SplitNoEmailMark(lstPlayers->item(i)->text()).name
                                    + QStringLiteral(" has no email address and is left out."),
                                false);
            auto send = [&](const QString& recipients) {
                return logReply(
                    WebService::EmailPlayer(client(), account(), recipients, txtFrom->text(), subject, body));
            };
            // Sends one mail per ticked player who has an address. sent is true only if no failure
            // stopped the walk.
            if (optEmailIndividual->isChecked()) {
                sent = sendOneEachTo(TickedWithAddress(ticked, stored), stored, send);
                return;
            }
            if (addresses.isEmpty()) {
                ShowMessage(
                    QStringLiteral("There is no recipient: no ticked player has an email address.  Nothing was sent."),
                    true);
                return;
            }
            ShowMessage(QStringLiteral("Sending email..."), false);
            // The second function stores the addresses, subject and body that MailedAgain compares
            // against on the next group send.
            sentOnce([&] { return send(GroupRecipients(addresses)); },
                     [&] {
                         lostAnswers().GroupEmail = PerhapsSentEmail {addresses, subject, body};
                     });
            // Reached only if sentOnce returns without throwing. A throw leaves sent false and
            // skips saving the settings.
            sent = true;
        });
        if (!sent)
            return;
    }
    // The reply address and subject are saved after every own-program send, and after a service
    // send only when it went through.
    WriteSetting(ReplyAddressKey, txtFrom->text());
    WriteSetting(SubjectKey, txtSubject->text());
}

// players holds row indexes into lstPlayers and into addresses. Sends go out in order. The first
// exception sets stopped, and no later player is sent, but names are still collected so
// EndOfEmailWalk sees every player, with unsent outcomes left NotSent. A false return from send
// marks Refused and the walk continues. For example, with players {0,2,5} and an exception on row
// 2, the outcomes are {Sent or Refused, MayHaveGone or NotSent, NotSent}. Returns true only when
// no exception occurred.
bool frmWebResultsManager::sendOneEachTo(const QList<int>& players, const QStringList& addresses,
                                         const std::function<bool(const QString&)>& send)
{
    QStringList names;
    QList<EmailOutcome> outcomes(players.size(), EmailOutcome::NotSent);
    QString stopped; // why the walk stopped
    for (int i = 0; i < players.size(); ++i) {
        names << SplitNoEmailMark(lstPlayers->item(players[i])->text()).name;
        if (!stopped.isEmpty())
            continue;
        const QString& address = addresses[players[i]];
        ShowMessage(QStringLiteral("Sending email to ") + address + QStringLiteral("..."), false);
        try {
            outcomes[i] = send(address) ? EmailOutcome::Sent : EmailOutcome::Refused;
        } catch (const std::exception& e) {
            const auto* soap = dynamic_cast<const SoapError*>(&e);
            // Only a SoapError that reports mayHaveArrived counts as possibly delivered. Any other
            // exception counts as not sent.
            outcomes[i] = soap && soap->mayHaveArrived() ? EmailOutcome::MayHaveGone : EmailOutcome::NotSent;
            stopped = QString::fromUtf8(e.what());
            ShowMessage(stopped, true);
        }
    }
    const EmailWalkEnd end = EndOfEmailWalk(names, outcomes);
    // end.untick holds positions in players, not list rows, so they are mapped back through
    // players before unticking.
    for (int i : end.untick)
        lstPlayers->item(players[i])->setCheckState(Qt::Unchecked);
    if (stopped.isEmpty())
        ShowMessage(QStringLiteral("Completed sending emails."), false);
    if (!end.text.isEmpty())
        ShowMessage(end.text, true);
    // A stopped walk also shows the reason and the summary together in a message while busy.
    if (!stopped.isEmpty())
        messageWhileBusy(stopped + QStringLiteral("\n\n") + end.text);
    return stopped.isEmpty();
}
