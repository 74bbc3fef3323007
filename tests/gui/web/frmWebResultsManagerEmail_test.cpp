/*
 * These tests drive the e-mail page of the web results manager window against a fixture that
 * supplies a fake results service, a recorder for opened links and prompts, the settings store and
 * the log. SetUp builds one league with one tournament posted on the web, two entrants and one
 * member who did not play. loggedIn reopens the window with a chosen viewer password, logs in and
 * switches to the e-mail page. Each test then works the widgets with QTest and checks the mailto
 * link, the e-mails the fake service stored, the log lines, the prompts and the saved settings.
 */
#include "frmWebResultsManagerFixture.h"

#include "WindowTestHelpers.h"
#include "gui/shared/frmAddEditPlayer.h"

#include <QRadioButton>
#include <QScreen>
#include <QUrlQuery>

namespace {

class WebEmailWindow : public frmWebResultsManagerTest {
protected:
    // "March" is on the home page; Amy and Bo (a 4-character address) played
    // it; Cy is a member only.
    void SetUp() override
    {
        // The base set-up runs before anything is added, because the league and the helpers used
        // below come from it.
        frmWebResultsManagerTest::SetUp();
        march = addTournament(league, QStringLiteral("March"), QStringLiteral("2026-03-07 00:00:00"));
        amy = addPlayerWithEmail(QStringLiteral("Amy"), QStringLiteral("amy@x.io"));
        bo = addPlayerWithEmail(QStringLiteral("Bo"), QStringLiteral("b@x."));
        addPlayerWithEmail(QStringLiteral("Cy"), QStringLiteral("cy@x.io"));
        addEntry(march, amy);
        addEntry(march, bo, 2);
        // Only a tournament marked as posted appears in the tournament box on the e-mail page, so
        // this line is what makes March selectable.
        postedOnTheWeb({{5, QStringLiteral("March")}});
        WriteSetting(ShowWebTrialKey, 0);
    }

    // Because ASSERT_TRUE sits in a void helper, a failure here returns only from this helper, and
    // the calling test carries on.
    void loggedIn(const QString& viewerPassword = {})
    {
        FakeResultsService::Account a = fake.account();
        // Field 8 of the league row holds the viewer password, which the results body is expected
        // to carry; the default empty string gives the body without a password.
        a.leagueFields[8] = viewerPassword;
        fake.setAccount(a);
        open();
        login(QStringLiteral("secret"));
        ASSERT_TRUE(window->frameButtons->isVisible());
        window->optEmail->setChecked(true);
    }

    // In each stored e-mail, item 0 holds the recipients, followed by the reply address, the
    // subject and the body, as the sends below show.
    QList<QStringList> emailsSent() const { return fake.account().emails; }

    // Cy's id is not kept: the tests find Cy only by name or by address.
    Long march = 0, amy = 0, bo = 0;
};

} // namespace

TEST_F(WebEmailWindow, TheEntrantsOfAPostedTournamentGetTheResultsBodyThroughAMailtoLink)
{
    // A stored subject is written first to show that the tournament page ignores it and offers its
    // own "Tournament Results".
    WriteSetting(SubjectKey, QStringLiteral("Old subject"));
    // The window is reopened on each pass, once with no viewer password and once with one
    // containing a space, so the body is checked both ways.
    for (const QString& password : {QString(), QStringLiteral("pw 7")}) {
        loggedIn(password);
        EXPECT_TRUE(window->optCopyOnly->isChecked());
        EXPECT_TRUE(window->txtTo->isVisible());
        EXPECT_FALSE(window->txtFrom->isVisible());
        EXPECT_TRUE(window->optEmailTourney->isChecked());
        EXPECT_EQ(EntryTexts(window->cmbTournament), QStringList {QStringLiteral("March")});
        // A player without an address is listed with the NO EMAIL mark and left unticked, while
        // players who have one start ticked.
        EXPECT_EQ(EntryTexts(window->lstPlayers),
                  (QStringList {QStringLiteral("Amy"), QStringLiteral("Bo (NO EMAIL)")}));
        EXPECT_EQ(window->lstPlayers->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(window->lstPlayers->item(1)->checkState(), Qt::Unchecked);
        EXPECT_EQ(data(window->lstPlayers), (QList<int> {amy, bo}));
        EXPECT_EQ(EntryTexts(window->lstPlayerEmails),
                  (QStringList {QStringLiteral("amy@x.io"), QStringLiteral("unknown email")}));
        // The To box holds only the ticked players who have an address, so Bo's "unknown email"
        // never reaches it.
        EXPECT_EQ(window->txtTo->text(), QStringLiteral("amy@x.io"));
        EXPECT_EQ(window->txtSubject->text(), QStringLiteral("Tournament Results"));
        // The expected body takes the date reformatted from 2026-03-07 to 03/07/2026, along with
        // the caption of the web button.
        EXPECT_EQ(window->rtbBody->toPlainText(),
                  ResultsEmailBody(QStringLiteral("March"), QStringLiteral("03/07/2026"), window->btnWeb->Caption(),
                                   password));
    }

    // Ticking Bo, who has no address, leaves the To box as it is.
    window->lstPlayers->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(window->txtTo->text(), QStringLiteral("amy@x.io"));
    // The subject and body contain &, ?, # and %, which are reserved in URLs, so the decoded
    // checks below prove that they were escaped inside the query and did not split it.
    type(window->txtSubject, QStringLiteral("Results & more?"));
    window->rtbBody->setPlainText(QStringLiteral("Line 1 #\n100% done"));
    // With copy only chosen, the send opens a mailto link through the link recorder and does not
    // call the service.
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    ASSERT_EQ(links.opened.size(), 1);
    const QUrl mail = links.opened[0];
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(QUrl::FullyDecoded), QStringLiteral("amy@x.io"));
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Results & more?"));
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Line 1 #\r\n100% done"));
    // The subject is saved once the link has been opened, and the link itself is kept out of the
    // info box.
    EXPECT_EQ(ReadSetting(SubjectKey), QStringLiteral("Results & more?"));
    EXPECT_FALSE(window->rtbInfo->toPlainText().contains(QStringLiteral("mailto")));

    // On the league page every member is listed, and the To box joins the ticked addresses with ";
    // ".
    window->optEmailLeague->setChecked(true);
    EXPECT_FALSE(window->cmbTournament->isVisible());
    EXPECT_EQ(EntryTexts(window->lstPlayers),
              (QStringList {QStringLiteral("Amy"), QStringLiteral("Bo (NO EMAIL)"), QStringLiteral("Cy")}));
    EXPECT_EQ(window->txtTo->text(), QStringLiteral("amy@x.io; cy@x.io"));
    EXPECT_EQ(window->rtbBody->toPlainText(), QStringLiteral("  "));
    EXPECT_EQ(window->txtSubject->text(), QStringLiteral("  "));
}

TEST_F(WebEmailWindow, EditingAPlayerSetsTheMarkAndTheAddressAndRebuildsTheToBox)
{
    loggedIn();
    // Each edit gives the row to edit, the address typed in the dialog, the name expected both in
    // the dialog and in the list afterwards, and the expected To box.
    struct Edit {
        int row;
        QString email;
        QString listed;
        QString to;
    };
    // The first edit gives Bo an address, but Bo stays unticked, so To keeps only Amy; the second
    // clears Amy's address, which leaves To empty.
    for (const Edit& e : {Edit {1, QStringLiteral("bo@x.io"), QStringLiteral("Bo"), QStringLiteral("amy@x.io")},
                          Edit {0, QString(), QStringLiteral("Amy"), QString()}}) {
        QString asked;
        OnNextDialog<frmAddEditPlayer>([&](frmAddEditPlayer& d) {
            asked = d.txtPlayer->text();
            d.txtEmail->setText(e.email);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        window->lstPlayers->setCurrentRow(e.row);
        QTest::mouseClick(window->cmdEditPlayer, Qt::LeftButton);
        EXPECT_EQ(asked, e.listed);
        EXPECT_EQ(window->lstPlayers->item(e.row)->text(), e.listed);
        // The address column shows exactly what was typed, including an empty string, rather than
        // "unknown email".
        EXPECT_EQ(window->lstPlayerEmails->item(e.row)->text(), e.email);
        EXPECT_EQ(window->txtTo->text(), e.to);
    }
    // The ticks stay: Bo was not ticked and is not now.
    EXPECT_EQ(window->lstPlayers->item(1)->checkState(), Qt::Unchecked);
    // The edit is written through to tblPlayer, not only to the lists.
    EXPECT_EQ(db.query(QStringLiteral("SELECT Email FROM tblPlayer WHERE PlayerID = ?"), {bo})
                  .value(QStringLiteral("Email"))
                  .toString(),
              QStringLiteral("bo@x.io"));

    // A marked player left without an address keeps the mark; the double
    // click edits the same player.
    window->optEmailLeague->setChecked(true);
    ASSERT_EQ(window->lstPlayers->item(0)->text(), QStringLiteral("Amy (NO EMAIL)"));
    OnNextDialog<frmAddEditPlayer>([&](frmAddEditPlayer& d) {
        d.txtPlayer->setText(QStringLiteral("Amyette"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    // Selecting a row in the address list moves the player list to the same row, so either list
    // can pick the player to edit.
    window->lstPlayerEmails->setCurrentRow(0);
    EXPECT_EQ(window->lstPlayers->currentRow(), 0);
    const QPoint onAmy = window->lstPlayerEmails->visualItemRect(window->lstPlayerEmails->item(0)).center();
    QTest::mousePress(window->lstPlayerEmails->viewport(), Qt::LeftButton, {}, onAmy);
    // Double-clicking Amy's address opens the editor; the rename appears in the player list and
    // keeps the mark.
    QTest::mouseDClick(window->lstPlayerEmails->viewport(), Qt::LeftButton, {}, onAmy);
    EXPECT_EQ(window->lstPlayers->item(0)->text(), QStringLiteral("Amyette (NO EMAIL)"));
}

TEST_F(WebEmailWindow, TheServiceSendsSeparatelyOrToTheGroupAndKeepsTheSettingsOnlyAfterASend)
{
    loggedIn();
    window->optEmailLeague->setChecked(true);
    // Bo is ticked on purpose: with no address, Bo must be skipped and logged rather than sent.
    window->lstPlayers->item(1)->setCheckState(Qt::Checked); // Bo, without an address
    type(window->txtSubject, QStringLiteral("Next game"));
    window->rtbBody->setPlainText(QStringLiteral("Friday at 8"));

    window->optEmailIndividual->setChecked(true);
    EXPECT_FALSE(window->txtTo->isVisible());
    EXPECT_TRUE(window->txtFrom->isVisible());
    // An address without an @ is refused by a prompt before anything is logged or sent, and the
    // stored subject keeps its default.
    type(window->txtFrom, QStringLiteral("director.example.com"));
    const qsizetype lines = logLines().size();
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    EXPECT_EQ(prompts.messages, QStringList {QStringLiteral("Please specify a valid Reply To email address.")});
    EXPECT_EQ(logLines().size(), lines);
    EXPECT_TRUE(emailsSent().isEmpty());
    EXPECT_EQ(ReadSetting(SubjectKey), QStringLiteral("Poker Tournament Results Available"));

    type(window->txtFrom, QStringLiteral("director@example.com"));
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    const QStringList reply {QStringLiteral("director@example.com"), QStringLiteral("Next game"),
                             QStringLiteral("Friday at 8")};
    // Sending separately stores one e-mail per ticked player with an address, each carrying the
    // same reply address, subject and body.
    EXPECT_EQ(emailsSent(),
              (QList<QStringList> {QStringList {QStringLiteral("amy@x.io")} + reply,
                                   QStringList {QStringLiteral("cy@x.io")} + reply}));
    EXPECT_EQ(logLines().mid(lines),
              (QStringList {QStringLiteral("Bo has no email address and is left out."),
                            QStringLiteral("Sending email to amy@x.io..."), QStringLiteral("Email sent."),
                            QStringLiteral("Sending email to cy@x.io..."), QStringLiteral("Email sent."),
                            QStringLiteral("Completed sending emails.")}));
    // The reply address and the subject are saved only after the sends succeed.
    EXPECT_EQ(ReadSetting(ReplyAddressKey), QStringLiteral("director@example.com"));
    EXPECT_EQ(ReadSetting(SubjectKey), QStringLiteral("Next game"));

    window->optEmailGroup->setChecked(true);
    type(window->txtSubject, QStringLiteral("To all"));
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    EXPECT_EQ(emailsSent().size(), 3);
    // A group send makes one e-mail whose recipients are joined by ";" with no space, unlike the
    // To box.
    EXPECT_EQ(emailsSent().back().value(0), QStringLiteral("amy@x.io;cy@x.io"));
    EXPECT_EQ(logLines().back(), QStringLiteral("Email sent."));
    EXPECT_EQ(ReadSetting(SubjectKey), QStringLiteral("To all"));

    // A lost connection: the message, and the settings as they were.
    fake.script(QStringLiteral("EmailPlayer"), {Behaviour::Close, {}});
    type(window->txtSubject, QStringLiteral("Lost"));
    prompts.messages.clear();
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("closed the connection without answering")));
    // After the failed send the subject "Lost" is not saved, and the window is enabled again.
    EXPECT_EQ(ReadSetting(SubjectKey), QStringLiteral("To all"));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(WebEmailWindow, AWalkCutShortSaysWhoWasNotMailedAndTheNextSendReachesOnlyThem)
{
    // Di is added before the window opens, so the league page lists four players.
    addPlayerWithEmail(QStringLiteral("Di"), QStringLiteral("di@x.io"));
    // Under ShortWait the lost answer below is reported as not answered within 0 seconds.
    openLoggedIn(ShortWait);
    ASSERT_TRUE(window->frameButtons->isVisible());
    window->optEmail->setChecked(true);
    window->optEmailLeague->setChecked(true);
    window->optEmailIndividual->setChecked(true);
    type(window->txtFrom, QStringLiteral("director@example.com"));
    type(window->txtSubject, QStringLiteral("Friday"));
    // Collects the names of the ticked rows in list order.
    auto ticked = [this] {
        QStringList names;
        for (int i = 0; i < window->lstPlayers->count(); ++i)
            if (window->lstPlayers->item(i)->checkState() == Qt::Checked)
                names << window->lstPlayers->item(i)->text();
        return names;
    };
    ASSERT_EQ(ticked(), (QStringList {QStringLiteral("Amy"), QStringLiteral("Cy"), QStringLiteral("Di")}));

    // The first player's e-mail goes out and its answer is lost.
    fake.script(QStringLiteral("EmailPlayer"), {Behaviour::StoreThenSilent, {}});
    const qsizetype seen = logLines().size();
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    const QString lost = QStringLiteral("127.0.0.1 did not answer within 0 seconds.  The email was not sent again: it "
                                        "may have gone out all the same.");
    const QString notMailed = QStringLiteral("Not every ticked player was mailed.  Not mailed: Cy, Di.  Perhaps "
                                             "mailed: Amy.  Only those not mailed stay ticked, so the next Send "
                                             "reaches only them.");
    // Cy and Di were never tried, so they are listed as not mailed, while Amy, whose answer was
    // lost, counts as perhaps mailed.
    EXPECT_EQ(logLines().mid(seen), (QStringList {QStringLiteral("Sending email to amy@x.io..."), lost, notMailed}));
    EXPECT_EQ(prompts.messages, QStringList {lost + QStringLiteral("\n\n") + notMailed});
    // Amy is unticked and the To box is rebuilt from the remaining ticks; the subject is not saved
    // because the send did not complete.
    EXPECT_EQ(ticked(), (QStringList {QStringLiteral("Cy"), QStringLiteral("Di")}));
    EXPECT_EQ(window->txtTo->text(), QStringLiteral("cy@x.io; di@x.io"));
    EXPECT_EQ(ReadSetting(SubjectKey), QStringLiteral("Poker Tournament Results Available"));
    EXPECT_TRUE(window->isEnabled());

    fake.clearScripts();
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    QStringList reached;
    for (const QStringList& email : emailsSent())
        reached << email.value(0);
    // Amy's address comes first only because the silent fake stored it earlier; the second send
    // reaches Cy and Di alone.
    EXPECT_EQ(reached,
              (QStringList {QStringLiteral("amy@x.io"), QStringLiteral("cy@x.io"), QStringLiteral("di@x.io")}));
    EXPECT_EQ(logLines().back(), QStringLiteral("Completed sending emails."));
    EXPECT_EQ(ReadSetting(SubjectKey), QStringLiteral("Friday"));

    // An e-mail the service refuses was not sent: the walk goes on, and the
    // player refused is named and stays ticked, alone.
    FakeResultsService::Account a = fake.account();
    // The fake refuses Cy's address, which is a clean failure rather than a lost answer, so the
    // walk goes on to Di.
    a.refusedAddresses = {QStringLiteral("cy@x.io")};
    fake.setAccount(a);
    for (int i = 0; i < window->lstPlayers->count(); ++i)
        window->lstPlayers->item(i)->setCheckState(i == 1 ? Qt::Unchecked : Qt::Checked); // Bo has no address
    const qsizetype before = logLines().size();
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    EXPECT_EQ(
        logLines().mid(before),
        (QStringList {QStringLiteral("Sending email to amy@x.io..."), QStringLiteral("Email sent."),
                      QStringLiteral("Sending email to cy@x.io..."), QStringLiteral("The email address was refused."),
                      QStringLiteral("Sending email to di@x.io..."), QStringLiteral("Email sent."),
                      QStringLiteral("Completed sending emails."),
                      QStringLiteral("Not every ticked player was mailed.  Not mailed: Cy.  Only those not "
                                     "mailed stay ticked, so the next Send reaches only them.")}));
    // Only the refused player stays ticked, and To shrinks to that address.
    EXPECT_EQ(ticked(), QStringList {QStringLiteral("Cy")});
    EXPECT_EQ(window->txtTo->text(), QStringLiteral("cy@x.io"));
}

TEST_F(WebEmailWindow, RemovingTheTournamentAnEmailWasBuiltFromClearsItsRecipientsAndTextAndSendsNothing)
{
    loggedIn();
    window->optEmailIndividual->setChecked(true);
    type(window->txtFrom, QStringLiteral("director@example.com"));
    ASSERT_EQ(EntryTexts(window->lstPlayers), (QStringList {QStringLiteral("Amy"), QStringLiteral("Bo (NO EMAIL)")}));

    // The tournament is removed from the posting page, and the e-mail page is checked afterwards.
    window->optPost->setChecked(true);
    select(window->lstTournamentsPosted, {QStringLiteral("March")});
    QTest::mouseClick(window->cmdRemove, Qt::LeftButton);
    ASSERT_EQ(logLines().back(), QStringLiteral("Selected tournament(s) removed."));

    window->optEmail->setChecked(true);
    EXPECT_EQ(window->cmbTournament->count(), 0);
    EXPECT_EQ(window->lstPlayers->count(), 0);
    EXPECT_EQ(window->lstPlayerEmails->count(), 0);
    EXPECT_TRUE(window->txtTo->text().isEmpty());
    EXPECT_TRUE(window->txtSubject->text().isEmpty());
    EXPECT_TRUE(window->rtbBody->toPlainText().isEmpty());
    // With no players left, a separate send calls nothing on the service but still logs that it
    // completed.
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    EXPECT_FALSE(fake.operationsCalled().contains(QStringLiteral("EmailPlayer")));
    EXPECT_EQ(logLines().back(), QStringLiteral("Completed sending emails."));

    // One e-mail to the group with its recipients cleared, or none ticked:
    // nothing is sent or kept, and the log says why.
    const QString subject = ReadSetting(SubjectKey);
    window->optEmailGroup->setChecked(true);
    // The first pass sends to the group on the empty tournament page; the second moves to the
    // league page and unticks everyone.
    for (bool league : {false, true}) {
        if (league) {
            window->optEmailLeague->setChecked(true);
            for (int i = 0; i < window->lstPlayers->count(); ++i)
                window->lstPlayers->item(i)->setCheckState(Qt::Unchecked);
        }
        type(window->txtSubject, QStringLiteral("Nobody"));
        QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
        EXPECT_FALSE(fake.operationsCalled().contains(QStringLiteral("EmailPlayer")));
        EXPECT_EQ(logLines().back(),
                  QStringLiteral("There is no recipient: no ticked player has an email address.  Nothing was sent."));
        // Both cases raise the error image in addition to logging why nothing was sent.
        EXPECT_TRUE(window->imgError->isVisible());
        EXPECT_EQ(ReadSetting(SubjectKey), subject);
    }
}

TEST_F(WebEmailWindow, AGroupEmailWhoseAnswerIsLostGoesOutAgainOnlyWhenTheDirectorSaysSo)
{
    // The window opened and logged in, with "Friday" for the whole league.
    auto emailTheLeague = [this] {
        // Reopening logs in again and puts back the league, group, reply and "Friday" choices that
        // a new window does not carry over.
        openLoggedIn(ShortWait);
        ASSERT_TRUE(window->frameButtons->isVisible());
        window->optEmail->setChecked(true);
        window->optEmailLeague->setChecked(true);
        window->optEmailGroup->setChecked(true);
        type(window->txtFrom, QStringLiteral("director@example.com"));
        type(window->txtSubject, QStringLiteral("Friday"));
    };
    emailTheLeague();
    fake.script(QStringLiteral("EmailPlayer"), {Behaviour::StoreThenSilent, {}});
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    // The silent fake stored the group e-mail, so one e-mail exists even though its answer was
    // lost.
    ASSERT_EQ(emailsSent().size(), 1);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].endsWith(QStringLiteral("it may have gone out all the same.")))
        << prompts.messages[0].toStdString();
    fake.clearScripts();

    // The count 2 is the number of players with an address, Amy and Cy, whom a resend could mail
    // twice.
    const QString question = SecondEmailQuestion(2);
    EXPECT_EQ(question,
              QStringLiteral("This email may already have gone out to the group: its answer was lost after it was "
                             "sent.  Sending it now can mail 2 players a second time.\n\nSend it anyway?"));
    struct Case {
        bool reopened; // the window closed, opened again and logged in
        // A pointer to the radio-button member, so each case can pick group or separate sending on
        // whatever window is current.
        QRadioButton* frmWebResultsManager::*mode;
        std::optional<Prompter::Answer> answer; // none: no question
        qsizetype emails; // sent so far
    };
    // Separately or to the group, in this window or one opened later, the
    // same message asks first; Yes sends it once, and the question has then
    // been answered.
    const Case cases[] = {
        {true, &frmWebResultsManager::optEmailGroup, Prompter::Answer::No, 1},
        {false, &frmWebResultsManager::optEmailIndividual, Prompter::Answer::No, 1},
        {false, &frmWebResultsManager::optEmailGroup, Prompter::Answer::Yes, 2},
        {false, &frmWebResultsManager::optEmailGroup, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emails);
        if (c.reopened) {
            window.reset();
            emailTheLeague();
        }
        ((*window).*c.mode)->setChecked(true);
        // Both the record of questions and the queued answers are cleared, so each case sees only
        // its own question.
        prompts.safeDefault.clear();
        prompts.answers.clear();
        if (c.answer)
            prompts.answers.push_back(*c.answer);
        QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
        // The question is asked through the safe-default prompt, and only in the cases that queue
        // an answer.
        EXPECT_EQ(prompts.safeDefault, c.answer ? QStringList {question} : QStringList {});
        EXPECT_EQ(emailsSent().size(), c.emails);
        EXPECT_EQ(emailsSent().back().value(0), QStringLiteral("amy@x.io;cy@x.io"));
        // The e-mail goes out when no question is asked or when Yes is given; a No logs the
        // not-sent-again text and leaves the subject unsaved.
        const bool sent = !c.answer || *c.answer == Prompter::Answer::Yes;
        EXPECT_EQ(logLines().back(), sent ? QStringLiteral("Email sent.") : EmailNotSentAgainText());
        EXPECT_EQ(ReadSetting(SubjectKey),
                  sent ? QStringLiteral("Friday") : QStringLiteral("Poker Tournament Results Available"));
    }

    // Another message is another e-mail: no question.
    type(window->txtSubject, QStringLiteral("Saturday"));
    // "Saturday" is lost the same way, giving the fourth stored e-mail.
    fake.script(QStringLiteral("EmailPlayer"), {Behaviour::StoreThenSilent, {}});
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    fake.clearScripts();
    type(window->txtSubject, QStringLiteral("Sunday"));
    prompts.safeDefault.clear();
    // "Sunday" is a different message from the lost one, so it is sent without a question, giving
    // five e-mails in all.
    QTest::mouseClick(window->cmdEmail, Qt::LeftButton);
    EXPECT_TRUE(prompts.safeDefault.isEmpty());
    EXPECT_EQ(emailsSent().size(), 5);
}

// The e-mail and league-message pages are the tallest: shown in a window
// that stands low on the screen, they move it up into the screen's room
// rather than grow it past its bottom edge, so Close stays in reach.
TEST_F(WebEmailWindow, TheTallestPagesKeepTheWindowAndItsCloseButtonOnTheScreen)
{
    loggedIn();
    // The available geometry leaves out any panels the system reserves, so it is the room the
    // window must fit in.
    const QRect room = window->screen()->availableGeometry();
    for (QRadioButton* page : {window->optMessage, window->optEmail}) {
        // Each pass starts from the posting page, so choosing the tall page makes the window
        // resize again.
        window->optPost->setChecked(true);
        // The window is placed a quarter of the screen height down, low enough that growing in
        // place could pass the bottom edge.
        window->move(room.topLeft() + QPoint(20, room.height() / 4));
        page->setChecked(true);
        // The Close button's rectangle in screen coordinates, compared against the same room as
        // the frame.
        const QRect close(window->cmdClose->mapToGlobal(QPoint(0, 0)), window->cmdClose->size());
        // The frame geometry includes the title bar, so the whole window must fit, not only its
        // contents.
        EXPECT_TRUE(room.contains(window->frameGeometry())) << page->objectName().toStdString();
        EXPECT_TRUE(room.contains(close)) << page->objectName().toStdString();
    }
}
