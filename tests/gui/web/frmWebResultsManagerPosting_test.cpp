/*
 * Tests of the web window's Post, Remove and league-details pages, driving the real window through
 * its widgets against the fake results service. Each test builds tournaments in the test database
 * with the fixture, logs in, clicks buttons with QTest, and then checks four things: the lines
 * added to the log box, what the two tournament lists and the e-mail combo hold (their texts and
 * item data), the questions and messages the fixture's prompter recorded, and the calls and
 * account state the fake kept. Per operation, fake.script makes a call be refused, lost, garbled
 * or stored late, and clearScripts puts the fake back before the next step. Table-driven tests
 * reset the scripts, the recorded prompts and the home page's tournaments at the top of each
 * round, because the fake and often the window live across rounds.
 */
#include "frmWebResultsManagerFixture.h"

#include "gui/platform/MessagePrompter.h"

#include <QCheckBox>
#include <QMessageBox>
#include <functional>

// One click posts Mar, Feb and Jan while the fake refuses Feb by name. The walk must go on past
// the refusal, post the other two with every result, and deliver all thirteen fields of one result
// in their order.
TEST_F(WebPostingWindow, ThreeSelectedWithTheSecondRefusedPostTheOthersWithEveryResult)
{
    // Jan's local number is kept to check the item data behind the e-mail combo.
    const Long jan = tournament(QStringLiteral("Jan"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    tournament(QStringLiteral("Feb"), QStringLiteral("2026-02-09 00:00:00"), {QStringLiteral("Bob")});
    // Mar is built by hand rather than with tournament() so that its entries can carry points and
    // an eliminator.
    const Long mar = addTournament(league, QStringLiteral("Mar"), QStringLiteral("2026-03-09 00:00:00"));
    const Long cy = addPlayer(QStringLiteral("Cy"), {league});
    const Long di = addPlayer(QStringLiteral("Di"), {league});
    // Cy wins with 12.5 points and no eliminator, so Cy's result goes out with an empty first
    // field and 12 points.
    addEntry(mar, cy, 1, 12.5);
    // Di is second with 13.5 points, eliminated by Cy, so Di's result names Cy first and sends 14
    // points.
    addEntry(mar, di, 2, 13.5, cy);
    // Every field of Di's result its own value, so that no two can trade
    // places unseen.
    db.execute(QStringLiteral("UPDATE tblTournamentXPlayer SET Payout = 25.5, TotalBuyin = 20.25, TotalRebuy = 10.5, "
                              "TotalAddon = 5.75, NumRebuys = 3, NumAddons = 5, Kills = 7 WHERE PlayerID = ?"),
               {di});
    // Di's entry row number, which the service is expected to get as the twelfth field of Di's
    // result.
    const Long diEntry
        = db.query(QStringLiteral("SELECT rowid FROM tblTournamentXPlayer WHERE PlayerID = ?"), {di}).value(0).toInt();
    // Only the refused names are changed; the rest of the account, including its league fields,
    // stays as the fake had it.
    FakeResultsService::Account a = fake.account();
    a.refusedTournaments = {QStringLiteral("Feb")};
    fake.setAccount(a);

    loggedIn();
    // The list to post is newest first: Mar (03/09) above Feb (02/09) above Jan (01/09).
    EXPECT_EQ(EntryTexts(window->lstTournamentsNotPosted),
              (QStringList {QStringLiteral("Mar"), QStringLiteral("Feb"), QStringLiteral("Jan")}));
    EXPECT_TRUE(window->lstTournamentsPosted->count() == 0);
    // The web league name comes from the league details the window reads at login, not from the
    // local league "Wednesday".
    EXPECT_EQ(window->lblWebLeagueName->text(), QStringLiteral("Wednesday Poker"));
    // Marks how many log lines exist before the Post, so that newLogLines returns only the lines
    // of this walk.
    qsizetype seen = logLines().size();

    // The e-mail page lists the league meanwhile and keeps doing so.
    window->optEmailLeague->setChecked(true);
    // Selects every entry by its own text, so all three tournaments go in one walk.
    select(window->lstTournamentsNotPosted, EntryTexts(window->lstTournamentsNotPosted));
    QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    // The league e-mail list holds the league's four players (Ann, Bob, Cy, Di), both before and
    // after the Post.
    EXPECT_EQ(window->lstPlayers->count(), 4);
    // The tournament option fills lstPlayers with the players of the combo's current tournament.
    window->optEmailTourney->setChecked(true);
    // Feb, refused, stays unposted; Jan and Mar move to the posted list.
    EXPECT_EQ(EntryTexts(window->lstTournamentsPosted), (QStringList {QStringLiteral("Jan"), QStringLiteral("Mar")}));
    // The posted entries carry web numbers, not local ones: Mar, stored first, holds 100 and Jan
    // holds 101.
    EXPECT_EQ(data(window->lstTournamentsPosted), (QList<int> {101, 100}));
    EXPECT_EQ(EntryTexts(window->lstTournamentsNotPosted), QStringList {QStringLiteral("Feb")});
    // The combo lists only local tournaments that have a copy on the home page, with Mar first and
    // current.
    EXPECT_EQ(EntryTexts(window->cmbTournament), (QStringList {QStringLiteral("Mar"), QStringLiteral("Jan")}));
    EXPECT_EQ(window->cmbTournament->itemData(1).toInt(), jan);
    EXPECT_EQ(window->cmbTournament->currentText(), QStringLiteral("Mar"));
    // The players of Mar have no e-mail address in the database, so each is tagged "(NO EMAIL)".
    EXPECT_EQ(EntryTexts(window->lstPlayers),
              (QStringList {QStringLiteral("Cy (NO EMAIL)"), QStringLiteral("Di (NO EMAIL)")}));
    // Each tournament logs its upload and outcome, and its results follow only once the tournament
    // is stored. Feb's refusal skips its results, and the tally counts 2 of 3.
    EXPECT_EQ(
        newLogLines(seen),
        (QStringList {QStringLiteral("Uploading tournament Mar..."), QStringLiteral("Tournament uploaded."),
                      QStringLiteral("Uploading player result for Cy..."), QStringLiteral("Player result uploaded."),
                      QStringLiteral("Uploading player result for Di..."), QStringLiteral("Player result uploaded."),
                      QStringLiteral("Uploading tournament Feb..."), QStringLiteral("The tournament was refused."),
                      QStringLiteral("Uploading tournament Jan..."), QStringLiteral("Tournament uploaded."),
                      QStringLiteral("Uploading player result for Ann..."), QStringLiteral("Player result uploaded."),
                      QStringLiteral("2 of 3 selected tournaments posted.")}));
    // One refusal is enough to leave the error image showing, and the window is enabled again
    // after the walk.
    EXPECT_TRUE(window->imgError->isVisible());
    EXPECT_TRUE(window->isEnabled());

    // The second result, field by field: eliminated by Cy, kills, the web
    // tournament, name, finish, payout, buy-in, rebuy and add-on totals, their
    // counts, the entry and 13.5 points as 14.
    const FakeResultsService::Account after = fake.account();
    // Three results were stored: Cy's and Di's for Mar, then Ann's for Jan.
    ASSERT_EQ(after.results.size(), 3);
    // The third field, "100", is Mar's web number, not its local number, so results are tied to
    // the copy the service made.
    EXPECT_EQ(after.results[1],
              (QStringList {QStringLiteral("Cy"), QStringLiteral("7"), QStringLiteral("100"), QStringLiteral("Di"),
                            QStringLiteral("2"), QStringLiteral("25.5"), QStringLiteral("20.25"),
                            QStringLiteral("10.5"), QStringLiteral("5.75"), QStringLiteral("3"), QStringLiteral("5"),
                            QString::number(diEntry), QStringLiteral("14")}));
    // diEntry is checked against every other number in the expected row, so a field sent in the
    // wrong place cannot match by chance.
    EXPECT_FALSE((QList<Long> {2, 3, 5, 7, 14, 100}).contains(diEntry));
    // Cy's 12.5 goes out as 12 while Di's 13.5 goes out as 14: a half is rounded to the even whole
    // number.
    EXPECT_EQ(after.results[0].value(12), QStringLiteral("12"));
    // A player eliminated by no one (eliminatedBy 0) is sent with an empty eliminator name.
    EXPECT_EQ(after.results[0].value(0), QString());
    const auto calls = fake.calls();
    // The first InsertWebTournament call is Mar's, the first in the list to post.
    const auto insert = std::find_if(calls.begin(), calls.end(), [](const FakeResultsService::Call& c) {
        return c.operation == QLatin1String("InsertWebTournament");
    });
    ASSERT_NE(insert, calls.end());
    // From the fourth argument on, the tournament's name, its local number and its date as
    // MM/dd/yyyy.
    EXPECT_EQ(insert->arguments.mid(3),
              (QStringList {QStringLiteral("Mar"), QString::number(mar), QStringLiteral("03/09/2026")}));
}

// Each round posts one tournament alone, with the player-result call scripted for that round. The
// round checks where the walk stops, which log lines and box it gives, and whether anything was
// sent at all.
TEST_F(WebPostingWindow, RefusedRowsLostAnswersNoPlayersAndBadNamesEachStopWhereTheyShouldAndLogWhy)
{
    // Bob's results are refused (see refusedPlayers), so Ann's are stored, Cy's are never sent,
    // and the log counts 1 of 3.
    tournament(QStringLiteral("Rows"), QStringLiteral("2026-01-01 00:00:00"),
               {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    // Di's result gets no answer at all, so the walk stops there and Gus is not sent.
    tournament(QStringLiteral("Lost"), QStringLiteral("2026-02-01 00:00:00"),
               {QStringLiteral("Di"), QStringLiteral("Gus")});
    // Hal's result is stored and then answered with HTTP 500, so it may be on the home page
    // although the window counts it as not uploaded.
    tournament(QStringLiteral("Garbled"), QStringLiteral("2026-02-15 00:00:00"), {QStringLiteral("Hal")});
    // A tournament without entrants, refused before any call.
    tournament(QStringLiteral("Empty"), QStringLiteral("2026-03-01 00:00:00"), {});
    // The name holds the list separator ",,,~~~" whole.
    tournament(QStringLiteral("A,,,~~~B"), QStringLiteral("2026-04-01 00:00:00"), {QStringLiteral("Ed")});
    // Control characters the site could not be sent: in the name of the
    // tournament, or of one of its players.
    const QString hidden = QStringLiteral("C,,,") + QChar(0x1) + QStringLiteral("~~~D");
    // U+0001 splits the separator, so this name is refused for the control character and not for
    // the separator; the message quotes the name without the character.
    tournament(hidden, QStringLiteral("2026-05-01 00:00:00"), {QStringLiteral("Flo")});
    // The tournament name is plain but one player's name holds U+001F, quoted as "Joe" in the
    // message.
    tournament(QStringLiteral("Names"), QStringLiteral("2026-06-01 00:00:00"),
               {QStringLiteral("Ida"), QStringLiteral("Jo") + QChar(0x1F) + QStringLiteral("e")});
    // Winnings stored below 0 before payouts were kept from going there.
    tournament(QStringLiteral("Owed"), QStringLiteral("2026-07-01 00:00:00"),
               {QStringLiteral("Kim"), QStringLiteral("Lee Ray")});
    // Sets Lee Ray's payout to -180, which the check words as -$180 using the money format set in
    // SetUp.
    db.execute(QStringLiteral("UPDATE tblTournamentXPlayer SET Payout = -180 WHERE PlayerID = "
                              "(SELECT PlayerID FROM tblPlayer WHERE PlayerName = 'Lee Ray')"));
    // Refusing Bob only affects the Rows round; no other round has a player of that name.
    FakeResultsService::Account a = fake.account();
    a.refusedPlayers = {QStringLiteral("Bob")};
    fake.setAccount(a);
    loggedIn();

    // Copied once so that the lost and garbled texts below can append it.
    const QString mayHaveArrived = MayHaveArrivedTail;
    // The tally when the tournament was stored but some of its results were not.
    const QString missing
        = QStringLiteral("1 of 1 selected tournaments posted, 1 of them with player results missing.");
    // The tally when the one selected tournament was not posted.
    const QString none = QStringLiteral("0 of 1 selected tournaments posted.");
    // One row per tournament: the script for its results, whether it ends posted, the log lines
    // the Post adds, and the box text (empty when no box is expected).
    struct Case {
        QString name;
        FakeResultsService::Script playerResults;
        bool posted;
        QStringList lines; // the log's new lines
        QString message; // the message box, if any
    };
    const QString lost = QStringLiteral("127.0.0.1 closed the connection without answering.") + mayHaveArrived;
    // The 500 comes after the fake stored the result, which is why the may-have-arrived tail is
    // added.
    const QString garbled
        = QStringLiteral("The web service answered InsertWebPlayerResult4 with HTTP status 500.") + mayHaveArrived;
    // The refusal names the Unicode code point, so the director can find a character that cannot
    // be seen.
    const QString badName = QStringLiteral("The name of the tournament \"C,,,~~~D\" holds a character that cannot be "
                                           "sent to the results web site (U+0001).  Nothing was sent.  Please take "
                                           "that character out and try again.");
    const QString badPlayer = QStringLiteral("The name of the player \"Joe\" holds a character that cannot be sent to "
                                             "the results web site (U+001F).  Nothing was sent.  Please take that "
                                             "character out and try again.");
    const QString separator = QStringLiteral("The name of the tournament \"A,,,~~~B\" holds \",,,~~~\", which the "
                                             "results web site uses to separate the items of its lists.  Nothing was "
                                             "sent.  Please take \",,,~~~\" out and try again.");
    // The message walks the director through the screens that set the winnings, since the refusal
    // happens before any call.
    const QString owed = QStringLiteral("The winnings of the player \"Lee Ray\" are below 0 (-$180).  Nothing was "
                                        "sent.  Please open the tournament and mend them on the players screen: "
                                        "select the player, click More... and choose Manually Adjust "
                                        "Payout/Points..., then type the player's winnings in \"Assign Bounty\"; "
                                        "then try again.");
    // Rows, Lost and Garbled end posted with results missing. Empty, the separator, the two
    // control characters and Owed end unposted and send nothing.
    const Case cases[] = {
        {QStringLiteral("Rows"),
         {},
         true,
         {QStringLiteral("Uploading tournament Rows..."), QStringLiteral("Tournament uploaded."),
          QStringLiteral("Uploading player result for Ann..."), QStringLiteral("Player result uploaded."),
          QStringLiteral("Uploading player result for Bob..."), QStringLiteral("The player result was refused."),
          QStringLiteral("1 of 3 player results of Rows were uploaded. Delete it from the league home page and post "
                         "it again."),
          missing},
         {}},
        // The first result's answer was lost, or was no answer: it may be
        // on the home page.
        {QStringLiteral("Lost"),
         {Behaviour::Close, {}},
         true,
         {QStringLiteral("Uploading tournament Lost..."), QStringLiteral("Tournament uploaded."),
          QStringLiteral("Uploading player result for Di..."), lost,
          QStringLiteral("0 of 2 player results of Lost were uploaded; the result of Di may have arrived as well. "
                         "Delete it from the league home page and post it again."),
          missing},
         lost},
        {QStringLiteral("Garbled"),
         {Behaviour::StoreThenServerError, {}},
         true,
         {QStringLiteral("Uploading tournament Garbled..."), QStringLiteral("Tournament uploaded."),
          QStringLiteral("Uploading player result for Hal..."), garbled,
          QStringLiteral("0 of 1 player results of Garbled were uploaded; the result of Hal may have arrived as "
                         "well. Delete it from the league home page and post it again."),
          missing},
         garbled},
        {QStringLiteral("Empty"),
         {},
         false,
         {none},
         QStringLiteral("A tournament you selected does not contain any players to upload.")},
        {QStringLiteral("A,,,~~~B"),
         {},
         false,
         {QStringLiteral("Uploading tournament A,,,~~~B..."), separator, none},
         separator},
        {hidden,
         {},
         false,
         {QStringLiteral("Uploading tournament ") + hidden + QStringLiteral("..."), badName, none},
         badName},
        {QStringLiteral("Names"),
         {},
         false,
         {QStringLiteral("Uploading tournament Names..."), badPlayer, none},
         badPlayer},
        {QStringLiteral("Owed"), {}, false, {QStringLiteral("Uploading tournament Owed..."), owed, none}, owed},
    };
    // Kept across rounds, so that each round's newLogLines returns only that round's lines.
    qsizetype seen = logLines().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Clearing first means no round's script carries over into the next.
        fake.clearScripts();
        fake.script(QStringLiteral("InsertWebPlayerResult4"), c.playerResults);
        // Counted so that rounds that refuse before sending can be checked to make no call at all.
        const qsizetype callsBefore = fake.calls().size();
        prompts.messages.clear();
        select(window->lstTournamentsNotPosted, {c.name});
        QTest::mouseClick(window->cmdPost, Qt::LeftButton);
        EXPECT_EQ(newLogLines(seen), c.lines);
        // Each tournament must be in exactly one of the two lists after its round.
        EXPECT_EQ(EntryTexts(window->lstTournamentsPosted).contains(c.name), c.posted);
        EXPECT_EQ(EntryTexts(window->lstTournamentsNotPosted).contains(c.name), !c.posted);
        // Only Lost and Garbled among the posted rounds show a box; Rows reports its refusal in
        // the log alone.
        if (c.message.isEmpty())
            EXPECT_TRUE(prompts.messages.isEmpty());
        else
            EXPECT_EQ(prompts.messages, QStringList {c.message});
        // For the unposted rounds not even InsertWebTournament may go out: the checks of names,
        // players and winnings all run before the first call.
        if (!c.posted) {
            EXPECT_EQ(fake.calls().size(), callsBefore);
        }
        EXPECT_TRUE(window->isEnabled());
    }
}

// Two local tournaments named Final, with the record of posts tying home-page copy 7 to the newer.
// Checks that the copy stands for that one, and that removing a copy drops its own tournament from
// the e-mail combo.
TEST_F(WebPostingWindow, APostedCopyTakesTheTournamentItWasPostedFromAndRemovalItsEmailEntry)
{
    const Long older
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-01-01 00:00:00"), {QStringLiteral("Ann")});
    const Long newer
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-02-01 00:00:00"), {QStringLiteral("Bob")});
    postedOnTheWeb({{7, QStringLiteral("Final")}});
    // Records web number 7 as posted from newer on its own day (02/01).
    postedFromHere(7, newer);
    loggedIn();
    EXPECT_EQ(EntryTexts(window->lstTournamentsPosted), QStringList {QStringLiteral("Final")});
    // Only the older Final is offered to post; the newer counts as posted through copy 7.
    EXPECT_EQ(data(window->lstTournamentsNotPosted), QList<int> {older});
    // The first row is current but not selected, so nothing goes out until the director selects
    // it.
    EXPECT_EQ(window->lstTournamentsNotPosted->currentRow(), 0);
    EXPECT_TRUE(window->lstTournamentsNotPosted->selectedItems().isEmpty());
    EXPECT_EQ(EntryTexts(window->cmbTournament), QStringList {QStringLiteral("Final")});
    // The combo's one entry is the newer Final, the tournament the record ties copy 7 to.
    EXPECT_EQ(window->cmbTournament->currentData().toInt(), newer);

    select(window->lstTournamentsNotPosted, {QStringLiteral("Final")});
    QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    EXPECT_EQ(logLines().back(), QStringLiteral("Selected tournament(s) posted."));
    // The older Final's new copy is 100, listed above 7.
    EXPECT_EQ(data(window->lstTournamentsPosted), (QList<int> {100, 7}));
    // Both local Finals now have a copy, so both are in the combo.
    EXPECT_EQ(window->cmbTournament->count(), 2);

    // The web copy of the older one goes, and the older one leaves the
    // e-mail list with it, though another of its name comes first there.
    window->lstTournamentsPosted->item(0)->setSelected(true);
    // Item 0 is copy 100, the older Final's.
    QTest::mouseClick(window->cmdRemove, Qt::LeftButton);
    EXPECT_EQ(logLines().mid(logLines().size() - 3),
              (QStringList {QStringLiteral("Removing tournament from league home page..."),
                            QStringLiteral("Tournament removed."), QStringLiteral("Selected tournament(s) removed.")}));
    // Only copy 7 is left, and the combo keeps only newer, so the entry removed was matched by
    // tournament, not by name.
    EXPECT_EQ(data(window->lstTournamentsPosted), QList<int> {7});
    EXPECT_EQ(window->cmbTournament->count(), 1);
    EXPECT_EQ(window->cmbTournament->itemData(0).toInt(), newer);
    // The older Final is offered to post again.
    EXPECT_EQ(data(window->lstTournamentsNotPosted), QList<int> {older});

    // A refused removal is settled by the tournaments posted: still there,
    // the entry stays and the log says why.
    auto deleteFirst = [this] {
        window->lstTournamentsPosted->item(0)->setSelected(true);
        QTest::mouseClick(window->cmdRemove, Qt::LeftButton);
        return logLines().mid(logLines().size() - 4);
    };
    // An answer with code 1 and a text: the window logs the text and reads the list again to learn
    // what happened.
    fake.script(QStringLiteral("DeleteWebTournament"), {Behaviour::Reply, QStringLiteral("1|Not yours.")});
    EXPECT_EQ(deleteFirst(),
              (QStringList {QStringLiteral("Not yours."), QStringLiteral("Getting tournaments posted..."),
                            QStringLiteral("Final is still on the league home page."),
                            QStringLiteral("0 of 1 selected tournaments removed.")}));
    // The list read again still shows 7, so the entry stays.
    EXPECT_EQ(data(window->lstTournamentsPosted), QList<int> {7});

    // Removed by another program: the service refuses to delete it, and the
    // list of tournaments posted shows it gone, so it can be posted again.
    fake.clearScripts();
    // With copy 7 gone from the account, the Delete is refused as "No such tournament.", and the
    // re-read shows it gone.
    postedOnTheWeb({});
    EXPECT_EQ(deleteFirst(),
              (QStringList {QStringLiteral("No such tournament."), QStringLiteral("Getting tournaments posted..."),
                            QStringLiteral("Final is no longer on the league home page: it was removed."),
                            QStringLiteral("Selected tournament(s) removed.")}));
    EXPECT_EQ(window->lstTournamentsPosted->count(), 0);
    // Both Finals are back in the list to post, the newer first.
    EXPECT_EQ(data(window->lstTournamentsNotPosted), (QList<int> {newer, older}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// A Delete whose answer goes wrong is always followed by a re-read of the tournaments posted.
// Checks that this re-read decides whether Jan leaves the list, and that a second Delete then
// settles it.
TEST_F(WebPostingWindow, ARemovalWhoseAnswerIsLostIsSettledByTheListOfTournamentsPosted)
{
    const Long jan = tournament(QStringLiteral("Jan"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    // The line logged when the window reads the list of tournaments posted again.
    const QString reread = QStringLiteral("Getting tournaments posted...");
    const QString removed = QStringLiteral("Jan is no longer on the league home page: it was removed.");
    const QString stillThere = QStringLiteral(
        "Jan is still on the league home page: it has not been removed so far.  Delete it again to remove it.");
    // Used when the re-read itself fails: Jan stays listed and nothing is claimed about the page.
    const QString unknown = QStringLiteral("The tournaments posted could not be read again, so it is not known "
                                           "whether Jan is still on the league home page.  It stays listed as "
                                           "posted; delete it again to find out.");
    // One way a lost Delete can go. It holds the Delete's script, how the re-read is answered, the
    // verdict line, and the log of a second Delete when Jan stays listed (empty when Jan is gone
    // after the first).
    struct Case {
        FakeResultsService::Script remove;
        Behaviour list; // how the list is answered when read again
        QString says; // the last line before the walk's
        QStringList deletedAgain; // the log of a second Delete, when the first leaves Jan listed
        // The second copy is added after login, so the window's list shows only web number 7.
        bool copy = false; // a copy of Jan the list does not show is posted meanwhile
    };
    const QString anotherCopy = QStringLiteral("Jan is still on the league home page: another copy of it is there.  "
                                               "Delete it again to remove that one as well.");
    // The service refuses to delete what it no longer holds.
    const QStringList refusedButGone {QStringLiteral("No such tournament."), reread, removed,
                                      QStringLiteral("Selected tournament(s) removed.")};
    // Six rows. In the first two the fake deletes and the re-read shows Jan gone. In the third it
    // answers garbage without deleting, so the second Delete removes Jan. In the fourth the
    // re-read is garbage too. In the fifth the delete lands 1500 ms later, after the 500 ms wait
    // and the re-read. In the last, another Jan stays.
    const Case cases[] = {
        {{Behaviour::StoreThenGarbage, {}}, Behaviour::Account, removed, {}},
        {{Behaviour::StoreThenClose, {}}, Behaviour::Account, removed, {}},
        {{Behaviour::Garbage, {}},
         Behaviour::Account,
         stillThere,
         {QStringLiteral("Tournament removed."), QStringLiteral("Selected tournament(s) removed.")}},
        {{Behaviour::StoreThenGarbage, {}}, Behaviour::Garbage, unknown, refusedButGone},
        // Stored after the window gave up waiting, and after the list was
        // read again.
        {{Behaviour::StoreLater, QStringLiteral("1500")}, Behaviour::Account, stillThere, refusedButGone},
        // Its web number is gone, its name is not: the next Delete takes
        // the copy.
        {{Behaviour::StoreThenClose, {}},
         Behaviour::Account,
         anotherCopy,
         {QStringLiteral("Tournament removed."), QStringLiteral("Selected tournament(s) removed.")},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        // Each round starts with Jan on the home page as web number 7.
        postedOnTheWeb({{7, QStringLiteral("Jan")}});
        fake.clearScripts();
        const bool late = c.remove.behaviour == Behaviour::StoreLater;
        // Only the late round waits 500 ms, so its 1500 ms delay outlasts the window's wait; the
        // others keep five seconds.
        openLoggedIn(late ? ShortWait : std::chrono::seconds(5));
        ASSERT_TRUE(window->frameButtons->isVisible());
        ASSERT_EQ(EntryTexts(window->lstTournamentsPosted), QStringList {QStringLiteral("Jan")});
        ASSERT_EQ(window->lstTournamentsNotPosted->count(), 0);
        // Web number 8 arrives after login, so only the re-read sees it.
        if (c.copy)
            postedOnTheWeb({{7, QStringLiteral("Jan")}, {8, QStringLiteral("Jan")}});
        fake.script(QStringLiteral("DeleteWebTournament"), c.remove);
        // Account answers the re-read from the fake's account; Garbage gives an unreadable list.
        fake.script(QStringLiteral("GetWebTournaments"), {c.list, {}});
        prompts.messages.clear();
        qsizetype seen = logLines().size();
        select(window->lstTournamentsPosted, {QStringLiteral("Jan")});
        QTest::mouseClick(window->cmdRemove, Qt::LeftButton);
        const QStringList said = newLogLines(seen);
        // At least four lines: the Removing line, the lost answer, the re-read, the verdict and
        // then the tally.
        ASSERT_GE(said.size(), 4);
        EXPECT_EQ(said[0], QStringLiteral("Removing tournament from league home page..."));
        EXPECT_TRUE(said[1].endsWith(MayHaveArrivedTail)) << said[1].toStdString();
        EXPECT_EQ(said[2], reread);
        EXPECT_EQ(said[said.size() - 2], c.says);
        // Jan is gone after the first Delete exactly when no second Delete is expected.
        const bool gone = c.deletedAgain.isEmpty();
        EXPECT_EQ(said.back(),
                  gone ? QStringLiteral("Selected tournament(s) removed.")
                       : QStringLiteral("0 of 1 selected tournaments removed."));
        // The verdict appears as a box only when Jan stays listed.
        EXPECT_EQ(prompts.messages, gone ? QStringList {} : QStringList {c.says});
        EXPECT_EQ(EntryTexts(window->lstTournamentsPosted),
                  gone ? QStringList {} : QStringList {QStringLiteral("Jan")});
        // Jan returns to the list to post and leaves the combo only when gone.
        EXPECT_EQ(data(window->lstTournamentsNotPosted), gone ? QList<int> {jan} : QList<int> {});
        EXPECT_EQ(window->cmbTournament->count(), gone ? 0 : 1);
        if (gone)
            continue;

        fake.clearScripts();
        prompts.messages.clear();
        // Waits up to 5000 ms until the late delete is stored, so the second Delete meets a page
        // without Jan.
        if (late)
            QTRY_VERIFY_WITH_TIMEOUT(fake.account().tournaments.isEmpty(), 5000);
        select(window->lstTournamentsPosted, {QStringLiteral("Jan")});
        QTest::mouseClick(window->cmdRemove, Qt::LeftButton);
        // Drops the Removing line; the rest must match the row's expected second log.
        EXPECT_EQ(newLogLines(seen).mid(1), c.deletedAgain);
        EXPECT_TRUE(prompts.messages.isEmpty());
        EXPECT_EQ(window->lstTournamentsPosted->count(), 0);
        EXPECT_EQ(data(window->lstTournamentsNotPosted), QList<int> {jan});
        EXPECT_EQ(window->cmbTournament->count(), 0);
        EXPECT_TRUE(fake.account().tournaments.isEmpty());
    }
}

// An account with no tournaments shows empty lists. A list of tournaments answered with code 1
// then stops the login on the login page.
TEST_F(WebPostingWindow, AnEmptyLeagueListsNothingAndARefusedTournamentListKeepsTheLoginPage)
{
    loggedIn();
    EXPECT_EQ(window->lstTournamentsNotPosted->count(), 0);
    // With no entries, no row is current (-1).
    EXPECT_EQ(window->lstTournamentsNotPosted->currentRow(), -1);
    EXPECT_EQ(window->cmbTournament->count(), 0);
    // The tournament e-mail option is chosen by default.
    EXPECT_TRUE(window->optEmailTourney->isChecked());

    // Scripted before the second login, so the list of tournaments read at login is refused.
    fake.script(QStringLiteral("GetWebTournaments"), {Behaviour::Reply, QStringLiteral("1|Account suspended.")});
    // open() replaces the window, so this login starts from the login page.
    open();
    login(QStringLiteral("secret"));
    EXPECT_EQ(logLines().back(), QStringLiteral("Account suspended."));
    EXPECT_TRUE(window->frameLogin->isVisible());
    EXPECT_FALSE(window->frameButtons->isVisible());
    // The password stays typed after the failed login, unlike after a successful one.
    EXPECT_EQ(window->txtPassword->text(), QStringLiteral("secret"));
}

// Save sends thirteen arguments; Refresh reads eleven fields back into the boxes. A record of any
// other length is refused on Refresh and only reported at login.
TEST_F(WebPostingWindow, LeagueDetailsAreSavedWithThirteenArgumentsAndRefreshedFromElevenFields)
{
    loggedIn();
    EXPECT_EQ(window->txtLeagueName->text(), QStringLiteral("Wednesday Poker"));
    EXPECT_TRUE(window->chkDisplayManagerName->isChecked());
    EXPECT_FALSE(window->chkDisplayManagerEmail->isChecked());
    EXPECT_EQ(window->txtLeagueMessage->toPlainText(), QStringLiteral("Next game Friday"));
    // The viewer password is shown in clear text.
    EXPECT_EQ(window->txtViewerPassword->echoMode(), QLineEdit::Normal);

    window->optMessage->setChecked(true);
    type(window->txtCity, QStringLiteral("Shelbyville"));
    type(window->txtViewerPassword, QStringLiteral("open sesame"));
    window->chkDisplayManagerName->setChecked(false);
    window->chkDisplayManagerEmail->setChecked(true);
    window->txtLeagueMessage->setPlainText(QStringLiteral("Two\nlines"));
    // Save is on the message page chosen at 900.
    QTest::mouseClick(window->cmdUpdateLeagueMessage, Qt::LeftButton);
    EXPECT_EQ(logLines().back(), QStringLiteral("League details updated."));
    const FakeResultsService::Call save = fake.calls().back();
    EXPECT_EQ(save.operation, QStringLiteral("UpdateWebLeagueInfo3"));
    // In order: login, password, league number 42, city, state, country, message, the name flag
    // (0) and e-mail flag (1), the league name, the viewer password, then the first and last
    // names.
    EXPECT_EQ(save.arguments,
              (QStringList {QStringLiteral("director@example.com"), QStringLiteral("secret"), QStringLiteral("42"),
                            QStringLiteral("Shelbyville"), QStringLiteral("IL"), QStringLiteral("USA"),
                            QStringLiteral("Two\nlines"), QStringLiteral("0"), QStringLiteral("1"),
                            QStringLiteral("Wednesday Poker"), QStringLiteral("open sesame"), QStringLiteral("Pat"),
                            QStringLiteral("Jones")}));
    // The viewer password is sent but never written to the log.
    EXPECT_FALSE(window->rtbInfo->toPlainText().contains(QStringLiteral("open sesame")));

    type(window->txtCity, QStringLiteral("scratch"));
    QTest::mouseClick(window->cmdRefreshLeague, Qt::LeftButton);
    // Refresh puts back what Save stored, over the typed "scratch".
    EXPECT_EQ(window->txtCity->text(), QStringLiteral("Shelbyville"));
    EXPECT_EQ(window->txtViewerPassword->text(), QStringLiteral("open sesame"));
    EXPECT_TRUE(window->chkDisplayManagerEmail->isChecked());

    // A record of ten or twelve fields (a field that held the separator)
    // cannot be read; no box changes.
    type(window->txtCity, QStringLiteral("kept"));
    // The stored record has eleven fields; with "soon" inserted at index 6 it has twelve. Taking
    // the first 10 gives a short record and all 12 a long one.
    for (qsizetype fields : {10, 12}) {
        SCOPED_TRACE(fields);
        QStringList record = fake.account().leagueFields;
        record.insert(6, QStringLiteral("soon"));
        // The reply is code 0, a bar, and the fields joined with the list separator.
        fake.script(QStringLiteral("GetWebLeague3"),
                    {Behaviour::Reply, QStringLiteral("0|") + record.mid(0, fields).join(ListSeparator)});
        prompts.messages.clear();
        QTest::mouseClick(window->cmdRefreshLeague, Qt::LeftButton);
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("cannot be read")));
        // On a refused record no box changes, including those the short record would still hold.
        EXPECT_EQ(window->txtCity->text(), QStringLiteral("kept"));
        EXPECT_EQ(window->txtFirstName->text(), QStringLiteral("Pat"));
        EXPECT_EQ(window->txtViewerPassword->text(), QStringLiteral("open sesame"));
        EXPECT_NE(logLines().back(), QStringLiteral("League details retrieved."));
        EXPECT_TRUE(window->isEnabled());
    }

    // At login the same record is only reported: the boxes stay empty and the
    // login goes on, so that Save can put the record right.
    tournament(QStringLiteral("Jan"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    prompts.messages.clear();
    open();
    login(QStringLiteral("secret"));
    // At login an unreadable record is logged, with no box.
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
    EXPECT_TRUE(window->frameButtons->isVisible());
    // A successful login clears the typed password.
    EXPECT_TRUE(window->txtPassword->text().isEmpty());
    EXPECT_EQ(EntryTexts(window->lstTournamentsNotPosted), QStringList {QStringLiteral("Jan")});
    const QStringList lines = logLines();
    // Right after "Getting league details..." comes the note that it cannot be read, and the login
    // goes on to read the tournaments.
    EXPECT_EQ(lines.mid(lines.indexOf(QStringLiteral("Getting league details...")) + 1, 2),
              (QStringList {QStringLiteral("The results web site sent league details that cannot be read."),
                            QStringLiteral("Getting tournaments posted...")}));
    // No box is filled from the refused record, so all start empty.
    EXPECT_TRUE(window->lblWebLeagueName->text().isEmpty());
    for (const QLineEdit* box :
         {window->txtLeagueName, window->txtCity, window->txtViewerPassword, window->txtFirstName, window->txtLastName})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(window->txtLeagueMessage->toPlainText().isEmpty());
    EXPECT_FALSE(window->chkDisplayManagerName->isChecked());

    // Without the script, the league details are answered from the account, which the Save below
    // rewrites.
    fake.clearScripts();
    window->optMessage->setChecked(true);
    // The Save sends the boxes as they are, empty but for the league name typed here.
    type(window->txtLeagueName, QStringLiteral("Wednesday Poker"));
    QTest::mouseClick(window->cmdUpdateLeagueMessage, Qt::LeftButton);
    QTest::mouseClick(window->cmdRefreshLeague, Qt::LeftButton);
    EXPECT_EQ(logLines().back(), QStringLiteral("League details retrieved."));
    // The refreshed record now reads, and the label shows the league name.
    EXPECT_EQ(window->lblWebLeagueName->text(), QStringLiteral("Wednesday Poker"));
}

// Each of eight league-detail boxes takes each of two refused texts in turn. Save must name the
// box and what it holds, send nothing, and keep the stored details.
TEST_F(WebPostingWindow, ALeagueDetailHoldingTheListSeparatorOrAControlCharacterIsRefusedNamingItsBox)
{
    loggedIn();
    window->optMessage->setChecked(true);
    // The separator as typed, and pasted with a control character inside,
    // which cannot be sent either.
    const QList<QPair<QString, QString>> refusals {
        {QStringLiteral("see you,,,~~~soon"), QStringLiteral("holds \",,,~~~\"")},
        {QStringLiteral("see you,,,") + QChar(0x1) + QStringLiteral("~~~soon"),
         QStringLiteral("holds a character that cannot be sent to the results web site (U+0001)")}};
    struct Case {
        QString box;
        QWidget* control;
    };
    const Case cases[] = {
        {QStringLiteral("League Name"), window->txtLeagueName},
        {QStringLiteral("City/Region"), window->txtCity},
        {QStringLiteral("State"), window->txtState},
        {QStringLiteral("Country"), window->txtCountry},
        {QStringLiteral("League Message"), window->txtLeagueMessage},
        {QStringLiteral("League Homepage Password"), window->txtViewerPassword},
        {QStringLiteral("Manager First"), window->txtFirstName},
        {QStringLiteral("Manager Last"), window->txtLastName},
    };
    // Fills a line edit as a paste would, or a text edit through setPlainText.
    auto set = [](QWidget* control, const QString& text) {
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            line->clear();
            line->insert(text); // what a paste does
        } else {
            qobject_cast<QTextEdit*>(control)->setPlainText(text);
        }
    };
    // The stored details to compare after each refusal.
    const QStringList stored = fake.account().leagueFields;
    for (const Case& c : cases) {
        for (const auto& [text, holds] : refusals) {
            // The trace adds the text's length to tell the two refusals apart: 17 for the typed
            // separator, 18 with U+0001 inside.
            SCOPED_TRACE(c.box.toStdString() + " " + QString::number(text.size()).toStdString());
            set(c.control, text);
            const qsizetype callsBefore = fake.calls().size();
            prompts.messages.clear();
            QTest::mouseClick(window->cmdUpdateLeagueMessage, Qt::LeftButton);
            // Exactly one box per refusal, though only one box holds a bad text at a time.
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("The %1 box %2").arg(c.box, holds)))
                << prompts.messages[0].toStdString();
            EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("Nothing was sent.")));
            // The "Updating league details..." line is ended by the refusal.
            EXPECT_EQ(logLines().back(), prompts.messages[0]);
            EXPECT_TRUE(window->imgError->isVisible());
            // No call went out, so the refusal came before sending.
            EXPECT_EQ(fake.calls().size(), callsBefore);
            EXPECT_EQ(fake.account().leagueFields, stored);
            EXPECT_TRUE(window->isEnabled());
        }
        set(c.control, QStringLiteral("see you soon"));
    }
    // Each box was set back to "see you soon", so this Save goes through.
    QTest::mouseClick(window->cmdUpdateLeagueMessage, Qt::LeftButton);
    EXPECT_EQ(logLines().back(), QStringLiteral("League details updated."));
}

// Nine ways the service can store InsertWebTournament and then give no usable answer. In each, the
// call goes out once and the tournament stays offered. At the next login the Post finds the copy
// by name and sends only its results.
TEST_F(WebPostingWindow, ACallStoredByTheServiceWhoseAnswerIsLostIsSentOnceAndTheNextPostFindsItByItsName)
{
    struct Case {
        Behaviour behaviour;
        QString says;
        QString reply = {};
    };
    // Formats the message for a reply with no number after code 0, or no code at all.
    auto unreadable = [](const QString& reply) {
        return QStringLiteral("The results web site sent a reply to InsertWebTournament that cannot be read: \"%1\".")
            .arg(reply);
    };
    // The call went out whole, and what came back was no SOAP answer: the
    // connection dropped, no answer within the time-out, bytes that are no
    // XML, an HTML error page or an answer too large to be one. Or it was
    // one that says stored without the number, or has no result code, or a
    // fault that came after the service had stored it.
    const Case cases[] = {
        {Behaviour::StoreThenFault,
         QStringLiteral("The web service reported a fault in InsertWebTournament: Timeout expired."),
         QStringLiteral("Timeout expired.")},
        {Behaviour::StoreThenClose, QStringLiteral("127.0.0.1 closed the connection without answering.")},
        {Behaviour::StoreThenSilent, QStringLiteral("127.0.0.1 did not answer within 1 seconds.")},
        {Behaviour::StoreThenGarbage, QStringLiteral("The reply to InsertWebTournament is not readable XML")},
        {Behaviour::StoreThenServerError,
         QStringLiteral("The web service answered InsertWebTournament with HTTP status 500.")},
        {Behaviour::StoreThenOversize, QStringLiteral("127.0.0.1 sent a reply too large to be the web service's."),
         QStringLiteral("100000")},
        {Behaviour::StoreThenReply, unreadable(QStringLiteral("0|abc")), QStringLiteral("0|abc")},
        {Behaviour::StoreThenReply, unreadable(QStringLiteral("0")), QStringLiteral("0")},
        {Behaviour::StoreThenReply, unreadable(QStringLiteral("Server busy")), QStringLiteral("Server busy")},
    };
    tournament(QStringLiteral("Jan"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        // Each round starts with an empty home page and no scripts.
        postedOnTheWeb({});
        fake.clearScripts();
        WriteSetting(ShowWebTrialKey, 0);
        open();
        // A one-second time-out, so StoreThenSilent ends quickly, and a 64 KiB answer limit that
        // the 100000-byte reply exceeds.
        window->transferLimits = {std::chrono::seconds(1), 64 * 1024};
        login(QStringLiteral("secret"));
        ASSERT_TRUE(window->frameButtons->isVisible());
        fake.script(QStringLiteral("InsertWebTournament"), {c.behaviour, c.reply});
        prompts.messages.clear();
        const qsizetype before = fake.calls().size();
        auto called = [&] { return fake.operationsCalled().mid(before); };
        select(window->lstTournamentsNotPosted, {QStringLiteral("Jan")});
        QTest::mouseClick(window->cmdPost, Qt::LeftButton);

        // The window did not send the call again after the lost answer.
        EXPECT_EQ(called(), QStringList {QStringLiteral("InsertWebTournament")});
        EXPECT_EQ(fake.account().tournaments.size(), 1);
        ASSERT_EQ(prompts.messages.size(), 1);
        // The message begins with the round's reason and ends with the may-have-arrived tail.
        EXPECT_TRUE(prompts.messages[0].startsWith(c.says)) << prompts.messages[0].toStdString();
        EXPECT_TRUE(prompts.messages[0].endsWith(MayHaveArrivedTail)) << prompts.messages[0].toStdString();
        EXPECT_EQ(EntryTexts(window->lstTournamentsNotPosted), QStringList {QStringLiteral("Jan")});
        EXPECT_EQ(window->lstTournamentsPosted->count(), 0);
        // The message is logged as well, followed by the 0 of 1 tally.
        EXPECT_EQ(logLines().mid(logLines().size() - 2),
                  (QStringList {prompts.messages[0], QStringLiteral("0 of 1 selected tournaments posted.")}));

        // At the next login, after a restart too, nothing of the post is
        // held in memory: the copy is not taken for the whole post.
        fake.clearScripts();
        // A new window, as after a restart: the lost post must be found through the home page, not
        // through the window's state.
        window.reset();
        open();
        login(QStringLiteral("secret"));
        ASSERT_EQ(EntryTexts(window->lstTournamentsNotPosted), QStringList {QStringLiteral("Jan")});

        // Posting it again finds it on the home page, and its results go to
        // that copy: no second one, no question.
        prompts.messages.clear();
        const qsizetype calledBefore = fake.calls().size();
        auto calledNow = [&] { return fake.operationsCalled().mid(calledBefore); };
        qsizetype seen = logLines().size();
        select(window->lstTournamentsNotPosted, {QStringLiteral("Jan")});
        QTest::mouseClick(window->cmdPost, Qt::LeftButton);
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
        // The second Post reads the list first, finds the copy by name and inserts no tournament,
        // only Ann's result.
        EXPECT_EQ(calledNow(),
                  (QStringList {QStringLiteral("GetWebTournaments"), QStringLiteral("InsertWebPlayerResult4")}));
        EXPECT_EQ(newLogLines(seen),
                  (QStringList {QStringLiteral("Getting tournaments posted..."), LateCopyText(QStringLiteral("Jan")),
                                QStringLiteral("Uploading player result for Ann..."),
                                QStringLiteral("Player result uploaded."),
                                QStringLiteral("Selected tournament(s) posted.")}));
        const FakeResultsService::Account after = fake.account();
        ASSERT_EQ(after.tournaments.size(), 1);
        ASSERT_EQ(after.results.size(), 1);
        // The result goes to the copy the first call stored.
        EXPECT_EQ(after.results[0].value(2), QString::number(after.tournaments[0].first));
        EXPECT_EQ(EntryTexts(window->lstTournamentsPosted), QStringList {QStringLiteral("Jan")});
        EXPECT_EQ(data(window->lstTournamentsPosted), QList<int> {after.tournaments[0].first});
        EXPECT_EQ(window->lstTournamentsNotPosted->count(), 0);
        // The results are cleared so the next round counts its own. The next round's
        // postedOnTheWeb({}) replaces only the tournaments.
        FakeResultsService::Account cleared = after;
        cleared.results.clear();
        fake.setAccount(cleared);
    }
}

// An insert stored three seconds after a 500 ms wait. Until the list shows it, a Post asks first;
// once it is there, the next Post sends the results to it. This holds even after the window has
// been reopened.
TEST_F(WebPostingWindow, APostStoredAfterTheTimeOutIsAskedAboutUntilTheListShowsItAndThenGetsItsResults)
{
    const Long jan = tournament(QStringLiteral("Jan"), QStringLiteral("2026-01-09 00:00:00"),
                                {QStringLiteral("Ann"), QStringLiteral("Bob")});
    openLoggedIn(ShortWait);
    ASSERT_TRUE(window->frameButtons->isVisible());
    // Stored well after the window gave up waiting, and after the next Post
    // has read the list of tournaments posted.
    fake.script(QStringLiteral("InsertWebTournament"), {Behaviour::StoreLater, QStringLiteral("3000")});
    auto post = [this] {
        select(window->lstTournamentsNotPosted, {QStringLiteral("Jan")});
        QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    };
    // The first Post gives up after 500 ms, and the fake stores it later.
    post();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].endsWith(MayHaveArrivedTail)) << prompts.messages[0].toStdString();
    fake.clearScripts();

    // Not on the home page yet: it may still arrive, so the director is
    // asked, No the default.
    prompts.messages.clear();
    qsizetype seen = logLines().size();
    const qsizetype before = fake.calls().size();
    // The list is read again but Jan is not there yet, so the director is asked and the default No
    // sends nothing.
    post();
    ASSERT_EQ(prompts.safeDefault.size(), 1);
    EXPECT_TRUE(prompts.safeDefault[0].startsWith(QStringLiteral("The league home page may already have Jan of "
                                                                 "01/09/2026")))
        << prompts.safeDefault[0].toStdString();
    // Only the list was read; no insert went out.
    EXPECT_EQ(fake.operationsCalled().mid(before), QStringList {QStringLiteral("GetWebTournaments")});
    EXPECT_EQ(newLogLines(seen),
              (QStringList {QStringLiteral("Getting tournaments posted..."), QStringLiteral("Jan was not sent."),
                            QStringLiteral("0 of 1 selected tournaments posted.")}));

    // Once the service has stored it, the next Post finds it by its name and
    // sends the results to it: one copy, whole.
    QTRY_COMPARE_WITH_TIMEOUT(fake.account().tournaments.size(), 1, 20000);
    // The copy's web number, which the results must name.
    const qint32 number = fake.account().tournaments[0].first;

    // With another copy of its name there too, which one is this is not
    // known: the director is asked rather than the first taken.
    FakeResultsService::Account two = fake.account();
    two.tournaments.prepend({55, QStringLiteral("Jan")});
    fake.setAccount(two);
    prompts.safeDefault.clear();
    // With two copies of the name the window asks rather than take the first, and no result goes
    // out.
    post();
    EXPECT_EQ(prompts.safeDefault.size(), 1);
    EXPECT_TRUE(fake.account().results.isEmpty());
    // Only the real copy is left for the rest of the test.
    two.tournaments.removeFirst();
    fake.setAccount(two);

    // The window closed and opened again meanwhile: the post is remembered
    // while ZRV runs, so Jan is still offered, and its results go to the copy.
    window.reset();
    // The same wait as before, in a new window.
    openLoggedIn(ShortWait);
    ASSERT_EQ(EntryTexts(window->lstTournamentsNotPosted), QStringList {QStringLiteral("Jan")});
    seen = logLines().size();

    prompts.safeDefault.clear();
    prompts.messages.clear();
    post();
    // With one copy of the name there is no question.
    EXPECT_TRUE(prompts.safeDefault.isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
    EXPECT_EQ(
        newLogLines(seen),
        (QStringList {QStringLiteral("Getting tournaments posted..."), LateCopyText(QStringLiteral("Jan")),
                      QStringLiteral("Uploading player result for Ann..."), QStringLiteral("Player result uploaded."),
                      QStringLiteral("Uploading player result for Bob..."), QStringLiteral("Player result uploaded."),
                      QStringLiteral("Selected tournament(s) posted.")}));
    const FakeResultsService::Account after = fake.account();
    EXPECT_EQ(after.tournaments.size(), 1);
    ASSERT_EQ(after.results.size(), 2);
    for (const QStringList& result : after.results)
        EXPECT_EQ(result.value(2), QString::number(number));
    EXPECT_EQ(data(window->lstTournamentsPosted), QList<int> {number});
    EXPECT_EQ(window->lstTournamentsPosted->item(0)->text(), QStringLiteral("Jan"));
    EXPECT_EQ(window->lstTournamentsNotPosted->count(), 0);
    // The combo names the local Jan, now tied to the copy.
    EXPECT_EQ(window->cmbTournament->currentData().toInt(), jan);
}

// A local tournament whose name and day match a copy on the home page is sent only after the
// director says yes. In a real message box, Return counts as No.
TEST_F(WebPostingWindow, ATournamentOfTheNameAndDayOfOneOnTheHomePageIsSentOnlyWhenTheDirectorSaysSo)
{
    // Two local tournaments of one name and day, the home page holding one:
    // the second is listed to post, and would be a second copy.
    const Long first
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    const Long second
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Bob")});
    const Long other
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-02-09 00:00:00"), {QStringLiteral("Cy")});
    // Copy 7 is recorded as the second's and copy 8 as the other's, of 02/09. The first is
    // unrecorded, and its day equals the second's.
    postedOnTheWeb({{7, QStringLiteral("Final")}, {8, QStringLiteral("Final")}});
    postedFromHere(7, second);
    postedFromHere(8, other);
    loggedIn();
    // The first is offered to post.
    ASSERT_EQ(data(window->lstTournamentsNotPosted), QList<int> {first});

    select(window->lstTournamentsNotPosted, {QStringLiteral("Final")});
    // The fixture's prompter answers with its default, so nothing is sent.
    QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("The league home page may already have Final of "
                                                              "01/09/2026")));
    EXPECT_FALSE(fake.operationsCalled().contains(QStringLiteral("InsertWebTournament")));
    EXPECT_EQ(data(window->lstTournamentsNotPosted), QList<int> {first});

    // In the program's own question box, Enter pressed out of habit is No.
    MessagePrompter boxes;
    setPrompter(&boxes);
    QString asked;
    // Presses Return in the next box, which must choose No.
    OnNextDialog<QMessageBox>([&asked](QMessageBox& box) {
        asked = box.text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    // The recording prompter is put back for the checks that follow and for TearDown.
    setPrompter(&prompts);
    EXPECT_TRUE(asked.startsWith(QStringLiteral("The league home page may already have Final"))) << asked.toStdString();
    EXPECT_FALSE(fake.operationsCalled().contains(QStringLiteral("InsertWebTournament")));
    EXPECT_EQ(logLines().back(), QStringLiteral("0 of 1 selected tournaments posted."));
}

// A weekly game of one name posts each week once, with that week's results and date. When a copy
// of unknown origin is on the page, both weeks are offered and either post is asked about.
TEST_F(WebPostingWindow, AWeeklyGameOfOneNamePostsEachWeekOnceWithItsOwnResultsAndDate)
{
    const Long lastWeek = tournament(QStringLiteral("Friday Game"), QStringLiteral("2026-12-04 00:00:00"),
                                     {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    auto postFriday = [this] {
        select(window->lstTournamentsNotPosted, {QStringLiteral("Friday Game")});
        QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    };
    // What the service was sent: per tournament posted, its local number
    // and date, and the number of results that went to its web copy.
    auto sent = [this] {
        QStringList posts;
        for (const FakeResultsService::Call& call : fake.calls())
            if (call.operation == QLatin1String("InsertWebTournament"))
                posts << call.arguments.value(4) + u' ' + call.arguments.value(5);
        QList<int> results;
        // A result belongs to the copy whose number is its third field.
        for (const auto& [number, name] : fake.account().tournaments)
            results << int(std::count_if(fake.account().results.cbegin(), fake.account().results.cend(),
                                         [&](const QStringList& r) { return r.value(2) == QString::number(number); }));
        return std::pair {posts, results};
    };
    loggedIn();
    postFriday();
    window.reset();

    // A week later: last week's game is on the home page, this week's not.
    const Long thisWeek = tournament(QStringLiteral("Friday Game"), QStringLiteral("2026-12-11 00:00:00"),
                                     {QStringLiteral("Di"), QStringLiteral("Ed")});
    loggedIn();
    EXPECT_EQ(data(window->lstTournamentsNotPosted), QList<int> {thisWeek});
    // Last week's game is in the combo, as it is posted.
    EXPECT_EQ(window->cmbTournament->currentData().toInt(), lastWeek) << "the e-mail list: what is posted";
    postFriday();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
    const QString lastPost = QStringLiteral("%1 12/04/2026").arg(lastWeek);
    const QString thisPost = QStringLiteral("%1 12/11/2026").arg(thisWeek);
    // Last week went out on 12/04 with three results to its copy, and this week on 12/11 with two
    // to its own.
    EXPECT_EQ(sent(), std::pair(QStringList {lastPost, thisPost}, QList<int> {3, 2}));
    window.reset();
    loggedIn();
    EXPECT_EQ(window->lstTournamentsNotPosted->count(), 0);
    // Web numbers 100 and 101 in the order posted.
    EXPECT_EQ(data(window->lstTournamentsPosted), (QList<int> {100, 101}));
    window.reset();

    // Last week's copy put there by another program: which of the two it is
    // cannot be told, so both are offered and a post of either is asked
    // about; No sends nothing, Yes posts it once.
    fake.setAccount({});
    postedOnTheWeb({{7, QStringLiteral("Friday Game")}});
    loggedIn();
    // This week's game comes first, so item(0) below is the 12/11 game.
    EXPECT_EQ(data(window->lstTournamentsNotPosted), (QList<int> {thisWeek, lastWeek}));
    EXPECT_EQ(data(window->cmbTournament), (QList<int> {thisWeek, lastWeek})) << "either may be the one posted";
    // No then Yes. Both ask, and only Yes posts.
    for (Prompter::Answer answer : {Prompter::Answer::No, Prompter::Answer::Yes}) {
        prompts.messages.clear();
        prompts.answers = {answer};
        window->lstTournamentsNotPosted->item(0)->setSelected(true);
        QTest::mouseClick(window->cmdPost, Qt::LeftButton);
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].startsWith(
            QStringLiteral("The league home page may already have Friday Game of 12/11/2026")));
    }
    // Copy 7 still has no results, and the new copy has this week's two.
    EXPECT_EQ(sent().second, (QList<int> {0, 2}));
    window.reset();
    loggedIn();
    // Copy 7 now counts for last week's game, so nothing is offered.
    EXPECT_EQ(window->lstTournamentsNotPosted->count(), 0) << "each copy stands for one of them now";
}

// A player-result answer with code 2 is taken as stored. All three results are sent and logged as
// uploaded, with no error shown.
TEST_F(WebPostingWindow, PlayerResultsAnsweredWithCodeTwoAreAllSentAndReportedStored)
{
    tournament(QStringLiteral("Jan"), QStringLiteral("2026-01-09 00:00:00"),
               {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    loggedIn();
    fake.script(QStringLiteral("InsertWebPlayerResult4"), {Behaviour::Reply, QStringLiteral("2|stored")});
    qsizetype seen = logLines().size();
    select(window->lstTournamentsNotPosted, {QStringLiteral("Jan")});
    QTest::mouseClick(window->cmdPost, Qt::LeftButton);

    QStringList sent;
    for (const FakeResultsService::Call& c : fake.calls())
        if (c.operation == QLatin1String("InsertWebPlayerResult4"))
            sent << c.arguments.value(5);
    EXPECT_EQ(sent, (QStringList {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}));
    EXPECT_EQ(
        newLogLines(seen),
        (QStringList {QStringLiteral("Uploading tournament Jan..."), QStringLiteral("Tournament uploaded."),
                      QStringLiteral("Uploading player result for Ann..."), QStringLiteral("Player result uploaded."),
                      QStringLiteral("Uploading player result for Bob..."), QStringLiteral("Player result uploaded."),
                      QStringLiteral("Uploading player result for Cy..."), QStringLiteral("Player result uploaded."),
                      QStringLiteral("Selected tournament(s) posted.")}));
    EXPECT_EQ(EntryTexts(window->lstTournamentsPosted), QStringList {QStringLiteral("Jan")});
    // No error image, since code 2 counts as success.
    EXPECT_FALSE(window->imgError->isVisible());
}
