// The web window after login: what it fills at login, posting tournaments
// to the league home page and removing them, and the league details.

#include "core/platform/Database.h"
#include "core/platform/SoapDescription.h"
#include "core/web/PostedMatch.h"
#include "core/web/PostedRecord.h"
#include "gui/controls/ListFillers.h"
#include "gui/platform/BusyPointer.h"
#include "gui/web/WebPageWidgets.h"
#include "gui/web/frmWebResultsManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>

using namespace webpage;

namespace {

// Multi-selection lets one Post or Delete walk act on several entries. Clicking toggles an entry
// without clearing the others.
QListWidget* tournamentList(QWidget* parent, const QString& name)
{
    auto* list = named(new QListWidget(parent), name);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setMinimumHeight(160);
    return list;
}

// The integer under UserRole is the local tournament id in the not-posted list and the web number
// in the posted list.
Long itemData(const QListWidgetItem* item) { return item->data(Qt::UserRole).toInt(); }

// On a posted entry: the local tournament it stands for, 0 when none.
constexpr int LocalTournamentRole = Qt::UserRole + 1;

// Returns an item with no list; the caller inserts it.
QListWidgetItem* listEntry(const QString& text, Long data)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, data);
    return item;
}

// Makes the first entry current without selecting it: what is posted or
// removed is what the director picked.
void makeFirstCurrent(QListWidget* list)
{
    if (list->count() > 0)
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

} // namespace

// The page has two multi-select lists side by side, available on the left and posted on the right,
// with each list's command button below it. The page is built hidden.
void frmWebResultsManager::buildPostPage(QWidget* pages)
{
    framePost = page(pages, QStringLiteral("framePost"));
    lblWebLeagueName = label(framePost, QStringLiteral("lblWebLeagueName"), QString());
    QFont bold = lblWebLeagueName->font();
    bold.setBold(true);
    lblWebLeagueName->setFont(bold);
    column(framePost)->addWidget(lblWebLeagueName);
    auto* grid = new QGridLayout;
    lstTournamentsNotPosted = tournamentList(framePost, QStringLiteral("lstTournamentsNotPosted"));
    lstTournamentsPosted = tournamentList(framePost, QStringLiteral("lstTournamentsPosted"));
    cmdPost = CommandButton(framePost, QStringLiteral("cmdPost"),
                            QStringLiteral("Post Selected Tournaments To League Home Page"));
    cmdRemove = CommandButton(framePost, QStringLiteral("cmdRemove"),
                              QStringLiteral("Delete Selected Tournaments From League Home Page"));
    grid->addWidget(label(framePost, QStringLiteral("lblNotPosted"),
                          QStringLiteral("Available Tournaments to Post on League Home Page")),
                    0, 0);
    grid->addWidget(
        label(framePost, QStringLiteral("lblPosted"), QStringLiteral("Tournaments Posted on League Home Page")), 0, 1);
    grid->addWidget(lstTournamentsNotPosted, 1, 0);
    grid->addWidget(lstTournamentsPosted, 1, 1);
    grid->addWidget(cmdPost, 2, 0);
    grid->addWidget(cmdRemove, 2, 1);
    column(framePost)->addLayout(grid);
    pages->layout()->addWidget(framePost);
    framePost->hide();
}

// The page holds the league details form, a location group, the league message and a security
// group with the viewer password. The same password goes into the results e-mail body.
void frmWebResultsManager::buildMessagePage(QWidget* pages)
{
    frameMessage = page(pages, QStringLiteral("frameMessage"));
    auto* form = new QFormLayout;
    txtLeagueName = textBox(frameMessage, QStringLiteral("txtLeagueName"));
    form->addRow(QStringLiteral("League Name"), txtLeagueName);
    chkDisplayManagerName
        = named(new QCheckBox(QStringLiteral("Display Manager Name on League Home Page"), frameMessage),
                QStringLiteral("chkDisplayManagerName"));
    chkDisplayManagerEmail
        = named(new QCheckBox(QStringLiteral("Display Manager Email on League Home Page"), frameMessage),
                QStringLiteral("chkDisplayManagerEmail"));
    txtFirstName = textBox(frameMessage, QStringLiteral("txtFirstName"));
    txtLastName = textBox(frameMessage, QStringLiteral("txtLastName"));
    txtFirstName->setMinimumWidth(120);
    txtLastName->setMinimumWidth(120);
    auto* manager = new QHBoxLayout;
    manager->addWidget(txtFirstName);
    manager->addWidget(new QLabel(QStringLiteral("Last"), frameMessage));
    manager->addWidget(txtLastName);
    form->addRow(QStringLiteral("Manager First"), manager);
    form->addRow(QString(), chkDisplayManagerName);
    form->addRow(QString(), chkDisplayManagerEmail);
    column(frameMessage)->addLayout(form);

    auto* location
        = named(new QGroupBox(QStringLiteral("League Location"), frameMessage), QStringLiteral("frameLocation"));
    auto* where = new QFormLayout(location);
    txtCity = textBox(location, QStringLiteral("txtCity"));
    txtState = textBox(location, QStringLiteral("txtState"));
    txtCountry = textBox(location, QStringLiteral("txtCountry"));
    where->addRow(QStringLiteral("City/Region"), txtCity);
    where->addRow(QStringLiteral("State"), txtState);
    where->addRow(QStringLiteral("Country"), txtCountry);
    column(frameMessage)->addWidget(location);

    column(frameMessage)
        ->addWidget(label(frameMessage, QStringLiteral("lblLeagueMessage"), QStringLiteral("League Message")));
    column(frameMessage)
        ->addWidget(label(frameMessage, QStringLiteral("lblMessageHint"),
                          QStringLiteral("Enter your league message here to let players know about upcoming "
                                         "tournaments or to advertise:")));
    txtLeagueMessage = named(new QTextEdit(frameMessage), QStringLiteral("txtLeagueMessage"));
    txtLeagueMessage->setAcceptRichText(false);
    // Tab moves focus onward instead of typing a tab into the message.
    txtLeagueMessage->setTabChangesFocus(true);
    txtLeagueMessage->setFixedHeight(70);
    column(frameMessage)->addWidget(txtLeagueMessage);

    auto* security
        = named(new QGroupBox(QStringLiteral("League Security"), frameMessage), QStringLiteral("frameSecurity"));
    auto* guard = new QVBoxLayout(security);
    guard->addWidget(label(security, QStringLiteral("lblPasswordHint"),
                           QStringLiteral("You can optionally require a password to access your league home page "
                                          "online.  If you specify a password, you will have to provide the password "
                                          "to anyone you want to be able to access your league home page.  Leave "
                                          "blank for no password required.")));
    auto* password = new QHBoxLayout;
    txtViewerPassword = textBox(security, QStringLiteral("txtViewerPassword"));
    password->addWidget(new QLabel(QStringLiteral("League Homepage Password"), security));
    password->addWidget(txtViewerPassword, 1);
    guard->addLayout(password);
    column(frameMessage)->addWidget(security);
    auto* buttons = new QHBoxLayout;
    cmdUpdateLeagueMessage
        = CommandButton(frameMessage, QStringLiteral("cmdUpdateLeagueMessage"), QStringLiteral("Save League Details"));
    cmdRefreshLeague
        = CommandButton(frameMessage, QStringLiteral("cmdRefreshLeague"), QStringLiteral("Refresh League Details"));
    buttons->addWidget(cmdUpdateLeagueMessage);
    buttons->addWidget(cmdRefreshLeague);
    buttons->addStretch(1);
    column(frameMessage)->addLayout(buttons);
    pages->layout()->addWidget(frameMessage);
    frameMessage->hide();
}

void frmWebResultsManager::connectPostHandlers()
{
    connect(cmdPost, &QPushButton::clicked, this, &frmWebResultsManager::cmdPost_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmWebResultsManager::cmdRemove_Click);
    connect(cmdUpdateLeagueMessage, &QPushButton::clicked, this, &frmWebResultsManager::cmdUpdateLeagueMessage_Click);
    connect(cmdRefreshLeague, &QPushButton::clicked, this, &frmWebResultsManager::cmdRefreshLeague_Click);
}

// The order matters. League details are read with atLogin true, so a bad record is shown instead
// of thrown. The posted list is filled before the not-posted list, because CheckRemoveTournaments
// matches the two and sets LocalTournamentRole and mUnsure. The e-mail combo is filled after that,
// from those results. If the service refuses the posted list, the window stays on the login frames
// and false is returned.
bool frmWebResultsManager::LoginSuccessful()
{
    BusyPointer busy;
    btnWeb->setCaption(homePageAddress());
    LoadLeagueDetails(/*atLogin=*/true);
    ShowMessage(QStringLiteral("Getting tournaments posted..."), false);
    const QString reply = WebService::GetWebTournaments(client(), account());
    if (refused(reply))
        return false;
    const QList<WebTournament> posted = ReadTournamentList(reply);
    ShowMessage(QStringLiteral("Tournaments retrieved."), false);
    lstTournamentsPosted->clear();
    for (const WebTournament& t : posted)
        lstTournamentsPosted->addItem(listEntry(t.name, t.number));
    FillTournamentCombo(lstTournamentsNotPosted, mlngLocalLeagueId, true);
    // The e-mail list names what the posted ones stand for.
    CheckRemoveTournaments();
    // An unreadable record cannot place copies already on the home page, so the director is warned
    // that earlier posts may be offered again.
    if (const std::optional<QString> why = PostedRecord(homePageAddress()).Unreadable())
        ShowMessage(QStringLiteral("%1 could not be read (%2), so which tournament a copy on the league home page was "
                                   "posted from may not be known: tournaments posted before may be offered to post "
                                   "again.  Look on the league home page before posting them.")
                        .arg(PostedRecord::FileName(), *why),
                    true);
    LoadTournamentListForEmail(cmbTournament, mlngLocalLeagueId, true);
    // If the combo has nothing current, its last entry is made current.
    if (cmbTournament->currentIndex() < 0)
        makeLastComboEntryCurrent();
    makeFirstCurrent(lstTournamentsNotPosted);

    frameLoginButtons->hide();
    frameLogin->hide();
    frameButtons->show();
    optPost->setChecked(true);
    // setChecked on a button that is already checked changes nothing, so the handler is called
    // directly to load the e-mail page.
    if (optEmailTourney->isChecked())
        optEmailTourney_Click();
    else
        optEmailTourney->setChecked(true);
    return true;
}

// One entry per posted row, in list order, pairing the web number under UserRole with the shown
// name.
QList<WebTournament> frmWebResultsManager::postedEntries() const
{
    QList<WebTournament> posted;
    for (int i = 0; i < lstTournamentsPosted->count(); ++i)
        posted.append({itemData(lstTournamentsPosted->item(i)), lstTournamentsPosted->item(i)->text()});
    return posted;
}

// The local tournament id stored on each posted row, in row order; 0 for rows that stand for none.
QList<Long> frmWebResultsManager::postedLocalIds() const
{
    QList<Long> ids;
    for (int i = 0; i < lstTournamentsPosted->count(); ++i)
        ids << lstTournamentsPosted->item(i)->data(LocalTournamentRole).toInt();
    return ids;
}

// Ids of local tournaments whose post answer was lost, as the record for this home page address
// lists them.
QList<Long> frmWebResultsManager::lostPostsHere() const
{
    QList<Long> ids;
    for (const LostPost& post : PostedRecord(homePageAddress()).LostPosts())
        ids << post.TournamentID;
    return ids;
}

// Records the web number, local tournament and day. Only if that succeeds is any lost-post entry
// for the tournament dropped. A failure is queued in mUnkept rather than shown, and endWalk
// reports it after the walk.
void frmWebResultsManager::notePost(const QString& name, Long webNumber, Long TournamentID, const QDate& day)
{
    PostedRecord record(homePageAddress());
    std::optional<QString> failed = record.Note(webNumber, TournamentID, day);
    if (!failed)
        failed = record.ForgetLost(TournamentID);
    if (failed)
        mUnkept << QStringLiteral("Which tournament %1 on the league home page is could not be kept in %2 (%3), so at "
                                  "the next login you may be asked about it.")
                       .arg(name, PostedRecord::FileName(), *failed);
}

void frmWebResultsManager::noteGone(const QString& name, Long webNumber, Long TournamentID)
{
    PostedRecord record(homePageAddress());
    // A copy the record does not place stood for a lost post: gone, that
    // post is settled.
    const bool lostPostsCopy = !record.PostedFrom({{webNumber, name}}).contains(webNumber);
    std::optional<QString> failed = record.Forget(webNumber);
    // A row that stands for no local tournament (0) has no lost post to settle.
    if (!failed && TournamentID != 0 && lostPostsCopy)
        failed = record.ForgetLost(TournamentID);
    if (failed)
        mUnkept << QStringLiteral("That %1 has left the league home page could not be kept in %2 (%3).")
                       .arg(name, PostedRecord::FileName(), *failed);
}

// Stores the tournament id with the web numbers of posted rows already listed under the same name,
// taken before the post's outcome is known. A failure to store it is queued in mUnkept.
void frmWebResultsManager::noteLostPost(const QString& name, Long TournamentID)
{
    LostPost post {TournamentID, {}};
    for (int i = 0; i < lstTournamentsPosted->count(); ++i)
        if (lstTournamentsPosted->item(i)->text() == name)
            post.Before << itemData(lstTournamentsPosted->item(i));
    if (const std::optional<QString> failed = PostedRecord(homePageAddress()).NoteLost(post))
        mUnkept << QStringLiteral("That %1 may be on the league home page without its player results could not be kept "
                                  "in %2 (%3), so once ZRV has been closed it may be listed as posted without them.")
                       .arg(name, PostedRecord::FileName(), *failed);
}

// Shows the walk summary first, then every queued record failure as an error. The queue is cleared
// so the next walk starts empty.
void frmWebResultsManager::endWalk(const WalkLine& line)
{
    ShowMessage(line.text, line.error);
    for (const QString& unkept : std::as_const(mUnkept))
        ShowMessage(unkept, true);
    mUnkept.clear();
}

// The not-posted list must have been freshly filled with all local tournaments, as LoginSuccessful
// and cmdRemove_Click do, because it is read as the local side and then replaced by
// match.notPosted. Running it twice without refilling would match against an already reduced list.
void frmWebResultsManager::CheckRemoveTournaments()
{
    QList<ListItem> local;
    for (int i = 0; i < lstTournamentsNotPosted->count(); ++i)
        local.append({lstTournamentsNotPosted->item(i)->text(), itemData(lstTournamentsNotPosted->item(i))});
    const QList<WebTournament> posted = postedEntries();
    const PostedRecord record(homePageAddress());
    const PostedMatch match
        = MatchPosted(local, StoredTournaments(gobjDatabase()), posted, record.PostedFrom(posted), record.LostPosts());
    for (int i = 0; i < lstTournamentsPosted->count(); ++i)
        lstTournamentsPosted->item(i)->setData(LocalTournamentRole, static_cast<int>(match.standsFor.value(i)));
    mUnsure = match.unsure;
    ListControl(lstTournamentsNotPosted).fill(match.notPosted);
}

void frmWebResultsManager::makeLastComboEntryCurrent()
{
    // An empty combo is left alone. Otherwise the index change reaches cmbTournament_Click when
    // the tournament option is checked.
    if (cmbTournament->count() > 0)
        cmbTournament->setCurrentIndex(cmbTournament->count() - 1);
}

// A refused reply returns early and leaves every field as it was. A league record that cannot be
// read is shown and swallowed at login, so login continues. From Refresh it is rethrown to
// serviceCall.
void frmWebResultsManager::LoadLeagueDetails(bool atLogin)
{
    ShowMessage(QStringLiteral("Getting league details..."), false);
    const QString reply = WebService::GetWebLeague3(client(), account());
    if (refused(reply))
        return;
    WebLeagueRecord league;
    try {
        league = ReadLeagueRecord(StripResultCode(reply));
    } catch (const SoapError& e) {
        if (!atLogin)
            throw;
        ShowMessage(e.text(), true);
        return;
    }
    ShowMessage(QStringLiteral("League details retrieved."), false);
    lblWebLeagueName->setText(league.leagueName);
    txtLeagueName->setText(league.leagueName);
    chkDisplayManagerName->setChecked(league.showManagerName);
    chkDisplayManagerEmail->setChecked(league.showManagerEmail);
    txtCity->setText(league.city);
    txtState->setText(league.state);
    txtCountry->setText(league.country);
    txtLeagueMessage->setPlainText(league.message);
    txtViewerPassword->setText(league.viewerPassword);
    txtFirstName->setText(league.firstName);
    txtLastName->setText(league.lastName);
}

void frmWebResultsManager::cmdRefreshLeague_Click()
{
    serviceCall([&] { LoadLeagueDetails(/*atLogin=*/false); });
}

void frmWebResultsManager::cmdUpdateLeagueMessage_Click()
{
    // The whole record is rebuilt from the form and sent, so any field left blank here is sent
    // blank.
    serviceCall([&] {
        ShowMessage(QStringLiteral("Updating league details..."), false);
        WebLeagueRecord league;
        league.leagueName = txtLeagueName->text();
        league.showManagerName = chkDisplayManagerName->isChecked();
        league.showManagerEmail = chkDisplayManagerEmail->isChecked();
        league.city = txtCity->text();
        league.state = txtState->text();
        league.country = txtCountry->text();
        league.message = txtLeagueMessage->toPlainText();
        league.viewerPassword = txtViewerPassword->text();
        league.firstName = txtFirstName->text();
        league.lastName = txtLastName->text();
        if (!refused(WebService::UpdateWebLeagueInfo3(client(), account(), league)))
            ShowMessage(QStringLiteral("League details updated."), false);
    });
}

void frmWebResultsManager::cmdPost_Click()
{
    // The screen stays disabled until the summary has been shown. Count and selection are asked
    // through functions because each successful PostTournament takes its row out of the list.
    ScreenDisabled<frmWebResultsManager> disabled(*this);
    const SelectedWalk walk
        = WalkSelectedEntries([this] { return lstTournamentsNotPosted->count(); },
                              [this](int i) { return lstTournamentsNotPosted->item(i)->isSelected(); },
                              [this](int i) { return PostTournament(i); });
    endWalk(WalkSummary(walk, QStringLiteral("Selected tournament(s) posted."), QStringLiteral("posted"),
                        QStringLiteral("with player results missing")));
}

// Returns an empty step when nothing was placed on the home page. Otherwise it returns done, plus
// whether every player result arrived. Once a web number exists, the tournament is listed as
// posted even if a later step throws.
WalkStep frmWebResultsManager::PostTournament(int Index)
{
    const QListWidgetItem* entry = lstTournamentsNotPosted->item(Index);
    const QString name = entry->text();
    const Long id = itemData(entry);
    std::optional<Long> webNumber;
    qsizetype uploaded = 0;
    qsizetype total = 0;
    QString mayHaveArrived; // the player whose result's answer was lost
    try {
        WebTournamentUpload upload = ReadTournamentUpload(gobjDatabase(), id);
        // A tournament with no player results is never inserted.
        if (upload.results.isEmpty()) {
            messageWhileBusy(QStringLiteral("A tournament you selected does not contain any players to upload."));
            return {};
        }
        // A post whose answer was lost may have been stored since, even
        // after the window gave up waiting: its copy is on the home page.
        const QList<Long> lost = lostPostsHere();
        // A late copy is looked for only when this tournament's post answer was lost. When one is
        // found, no question is asked and no second copy is inserted.
        const std::optional<Long> lateCopy = lost.contains(id) ? lateCopyOf(id, name) : std::nullopt;
        const std::optional<QString> question = lateCopy
            ? std::nullopt
            : PostQuestion(gobjDatabase(), id, postedEntries(), postedLocalIds(), lost, mUnsure);
        if (question && !askWhileBusy(*question)) {
            ShowMessage(name + QStringLiteral(" was not sent."), false);
            return {};
        }
        BusyPointer busy;
        const QString uploading = QStringLiteral("Uploading tournament ") + name + QStringLiteral("...");
        ShowMessage(lateCopy ? LateCopyText(name) : uploading, false);
        // Every result is checked before the tournament is inserted, so a result that fails the
        // check stops the post before anything is sent.
        for (const WebPlayerResult& result : upload.results)
            CheckPlayerResult(result);
        if (lateCopy) {
            webNumber = *lateCopy;
        } else {
            // If the answer is lost, noteLostPost records the tournament before sentOnce ends the
            // step.
            const QString reply
                = sentOnce([&] { return WebService::InsertWebTournament(client(), account(), name, id, upload.day); },
                           [&] { noteLostPost(name, id); });
            if (refused(reply))
                return {};
            ShowMessage(QStringLiteral("Tournament uploaded."), false);
            webNumber = ReadWebNumber(StripResultCode(reply));
        }
        // The post is recorded before any player result is sent, so a failure in the results below
        // still leaves the copy placed in the record.
        notePost(name, *webNumber, id, upload.day);
        total = upload.results.size();
        for (WebPlayerResult& result : upload.results) {
            result.webTournament = *webNumber;
            ShowMessage(QStringLiteral("Uploading player result for ") + result.playerName + QStringLiteral("..."),
                        false);
            const QString stored
                = sentOnce([&] { return WebService::InsertWebPlayerResult4(client(), account(), result); },
                           [&] { mayHaveArrived = result.playerName; });
            // For player results any code but one counts as success. The first refusal stops the
            // remaining results. For example, with 10 results and the 7th refused, uploaded is 6
            // and total is 10.
            if (refused(stored, SuccessRule::AnyCodeButOne))
                break;
            ShowMessage(QStringLiteral("Player result uploaded."), false);
            ++uploaded;
        }
    } catch (const std::exception& e) {
        failedWhileBusy(QString::fromUtf8(e.what()));
    }
    // Without a web number nothing reached the home page, so the row stays in the not-posted list.
    if (!webNumber)
        return {};

    // The tournament is on the home page now, whole or not: listed as not
    // posted it would invite a second copy.
    if (uploaded < total)
        ShowMessage(PartialUploadText(int(uploaded), int(total), name, mayHaveArrived), true);
    // A late copy read at login is listed already, standing for nobody.
    const QList<Long> listed = listedWebNumbers();
    // A late copy may already have a row; that row is reused and now stands for this tournament.
    // Otherwise a new row is put at the top of the list.
    QListWidgetItem* posted = listed.contains(*webNumber) ? lstTournamentsPosted->item(int(listed.indexOf(*webNumber)))
                                                          : listEntry(name, *webNumber);
    posted->setData(LocalTournamentRole, static_cast<int>(id));
    if (!listed.contains(*webNumber))
        lstTournamentsPosted->insertItem(0, posted);
    // The combo gets the tournament only if its id is not already there. If the combo had nothing
    // current, its last entry is made current.
    if (cmbTournament->findData(static_cast<int>(id)) < 0)
        cmbTournament->addItem(name, id);
    if (cmbTournament->currentIndex() < 0)
        makeLastComboEntryCurrent();
    // The row is taken out last, after every use of Index above.
    delete lstTournamentsNotPosted->takeItem(Index);
    makeFirstCurrent(lstTournamentsNotPosted);
    return {true, uploaded == total};
}

void frmWebResultsManager::cmdRemove_Click()
{
    ScreenDisabled<frmWebResultsManager> disabled(*this);
    const SelectedWalk walk = WalkSelectedEntries([this] { return lstTournamentsPosted->count(); },
                                                  [this](int i) { return lstTournamentsPosted->item(i)->isSelected(); },
                                                  [this](int i) { return RemoveTournament(i); });
    endWalk(WalkSummary(walk, QStringLiteral("Selected tournament(s) removed."), QStringLiteral("removed")));
    // A removed tournament may be postable again, so the not-posted list is rebuilt from all local
    // tournaments and matched again. A failure here is shown instead of ending the handler.
    try {
        FillTournamentCombo(lstTournamentsNotPosted, mlngLocalLeagueId, true);
        CheckRemoveTournaments();
        makeFirstCurrent(lstTournamentsNotPosted);
    } catch (const std::exception& e) {
        messageWhileBusy(QString::fromUtf8(e.what()));
    }
}

// Returns an empty step when the entry stays listed, and a whole success when it left the home
// page. A plain failure changes nothing. A refusal or a lost answer is settled by reading the
// posted list again.
WalkStep frmWebResultsManager::RemoveTournament(int Index)
{
    const QString name = lstTournamentsPosted->item(Index)->text();
    const Long webNumber = itemData(lstTournamentsPosted->item(Index));
    bool lost = false; // the answer was lost after the call went out
    std::optional<RemovalDoubt> doubt; // only the service's list can tell whether it is gone
    try {
        BusyPointer busy;
        ShowMessage(QStringLiteral("Removing tournament from league home page..."), false);
        const QString reply = sentOnce([&] { return WebService::DeleteWebTournament(client(), account(), webNumber); },
                                       [&] { lost = true; });
        // A service that no longer holds it, removed late or by another
        // program, refuses to delete it.
        if (refused(reply, SuccessRule::AnyCodeButOne))
            doubt = RemovalDoubt::Refused;
        else
            ShowMessage(QStringLiteral("Tournament removed."), false);
    } catch (const std::exception& e) {
        // The call failed before any answer could be lost, so the entry stays listed and nothing
        // is recorded.
        if (!lost) {
            failedWhileBusy(QString::fromUtf8(e.what()));
            return {};
        }
        ShowMessage(QString::fromUtf8(e.what()), true);
        doubt = RemovalDoubt::AnswerLost;
    }
    // goneFromHomePage may point the row at another web number. In that case it returns false, so
    // this row is not used further.
    if (doubt && !goneFromHomePage(Index, *doubt))
        return {};
    // The tournament it stood for leaves the e-mail list; not known, the
    // first of its name.
    const Long local = lstTournamentsPosted->item(Index)->data(LocalTournamentRole).toInt();
    noteGone(name, webNumber, local);
    // Searches by local id when there is one. Otherwise it searches by exact, case-sensitive name,
    // and findText returns the first match.
    const int inCombo = local ? cmbTournament->findData(static_cast<int>(local))
                              : cmbTournament->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (inCombo >= 0) {
        // Removing the item and clearing the index are done with signals blocked, so the e-mail
        // page is not reloaded midway. makeLastComboEntryCurrent then reloads it once, for the new
        // current entry.
        const bool wasCurrent = inCombo == cmbTournament->currentIndex();
        {
            const QSignalBlocker quiet(cmbTournament);
            cmbTournament->removeItem(inCombo);
            if (wasCurrent)
                cmbTournament->setCurrentIndex(-1);
        }
        if (cmbTournament->currentIndex() < 0)
            makeLastComboEntryCurrent();
        // The last posted tournament is gone, and with it the e-mail about it.
        if (cmbTournament->currentIndex() < 0 && optEmailTourney->isChecked())
            clearTournamentEmail();
    }
    // The row goes last, after its data was read for the record and the combo.
    delete lstTournamentsPosted->takeItem(Index);
    return {true, true};
}

QList<WebTournament> frmWebResultsManager::readPostedAgain()
{
    BusyPointer busy;
    ShowMessage(QStringLiteral("Getting tournaments posted..."), false);
    const QString reply = WebService::GetWebTournaments(client(), account());
    // A refusal is turned into a SoapError, so callers handle it with the same catch as a failed
    // call.
    if (refused(reply))
        throw SoapError(StripResultCode(reply));
    return ReadTournamentList(reply);
}

// Web numbers of every posted row except the row at except, in row order.
QList<Long> frmWebResultsManager::listedWebNumbers(int except) const
{
    QList<Long> numbers;
    for (int i = 0; i < lstTournamentsPosted->count(); ++i)
        if (i != except)
            numbers << itemData(lstTournamentsPosted->item(i));
    return numbers;
}

// Returns the web number of a copy already on the home page that stands for this tournament, has
// the same name and is not placed by the record. The local side is empty, so only the posted
// copies are matched. Any failure is shown and yields no copy, and the caller then asks the
// director as usual.
std::optional<Long> frmWebResultsManager::lateCopyOf(Long TournamentID, const QString& name)
{
    try {
        // Read again: it may have arrived since the list was read. Not a
        // copy the record places, which has its results.
        const QList<WebTournament> posted = readPostedAgain();
        const PostedRecord record(homePageAddress());
        const QMap<Long, PostOrigin> recorded = record.PostedFrom(posted);
        const PostedMatch match
            = MatchPosted({}, StoredTournaments(gobjDatabase()), posted, recorded, record.LostPosts());
        for (qsizetype i = 0; i < posted.size(); ++i)
            if (match.standsFor[i] == TournamentID && posted[i].name == name && !recorded.contains(posted[i].number))
                return posted[i].number;
    } catch (const std::exception& e) {
        // Not known: the director is asked, as for any post that may have
        // arrived.
        ShowMessage(QString::fromUtf8(e.what()), true);
    }
    return std::nullopt;
}

// Returns true only when a fresh read of the posted list shows the copy has gone. If the list
// cannot be read, the entry stays listed.
bool frmWebResultsManager::goneFromHomePage(int Index, RemovalDoubt doubt)
{
    QListWidgetItem* entry = lstTournamentsPosted->item(Index);
    const QString name = entry->text();
    QList<WebTournament> posted;
    try {
        posted = readPostedAgain();
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()), true);
        failedWhileBusy(QStringLiteral("The tournaments posted could not be read again, so it is not known whether %1 "
                                       "is still on the league home page.  It stays listed as posted; delete it again "
                                       "to find out.")
                            .arg(name));
        return false;
    }
    // The other rows' web numbers are passed, excluding this row.
    const RemovalLine line = RemovalSettled(posted, itemData(entry), name, doubt, listedWebNumbers(Index));
    if (line.gone) {
        ShowMessage(line.text, false);
        return true;
    }
    // The next Delete removes the copy that is there.
    entry->setData(Qt::UserRole, static_cast<int>(line.stays));
    // A refusal has said why already; a lost answer is told in a message.
    if (doubt == RemovalDoubt::AnswerLost)
        failedWhileBusy(line.text);
    else
        ShowMessage(line.text, false);
    return false;
}
