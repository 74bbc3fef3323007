// What the web window knows of each league home page: the posts whose
// answer was lost, and the record of posts, go with the home page they
// were made to.

#include "frmWebResultsManagerFixture.h"

#include "FileSizeLimit.h"

namespace {

class WebHomePages : public WebPostingWindow {
protected:
    void post(const QString& name)
    {
        select(window->lstTournamentsNotPosted, {name});
        QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    }

    // Another account of the service takes the place of the one there,
    // which is given back.
    FakeResultsService::Account swapAccount(const FakeResultsService::Account& other)
    {
        const FakeResultsService::Account was = fake.account();
        fake.setAccount(other);
        return was;
    }
};

} // namespace

TEST_F(WebHomePages, APostWhoseAnswerWasLostIsFinishedOnlyOnTheHomePageItWentTo)
{
    const Long mail6 = tournament(QStringLiteral("Mail6"), QStringLiteral("2026-06-06 00:00:00"),
                                  {QStringLiteral("Ann"), QStringLiteral("Bob")});
    // Posted to home page A; the service stored it, the answer was lost.
    loggedIn();
    fake.script(QStringLiteral("InsertWebTournament"), {Behaviour::StoreThenClose, {}});
    post(QStringLiteral("Mail6"));
    ASSERT_EQ(fake.account().tournaments.size(), 1);
    fake.clearScripts();
    window.reset();

    // Home page B, of another account, holds a Mail6 that ZRV never posted:
    // it is taken by its name as any copy of unknown origin, and nothing of
    // A's post goes there.
    FakeResultsService::Account b;
    b.league = 43;
    b.tournaments = {{7, QStringLiteral("Mail6")}};
    FakeResultsService::Account a = swapAccount(b);
    loggedIn();
    EXPECT_EQ(window->lstTournamentsNotPosted->count(), 0);
    EXPECT_EQ(data(window->lstTournamentsPosted), QList<int> {7});
    post(QStringLiteral("Mail6"));
    EXPECT_TRUE(fake.account().results.isEmpty());
    EXPECT_FALSE(fake.operationsCalled().contains(QStringLiteral("InsertWebPlayerResult4")));
    window.reset();

    // Back on A, the post is finished: its results go to the copy stored
    // there, and nothing is asked.
    b = swapAccount(a);
    prompts.messages.clear();
    loggedIn();
    ASSERT_EQ(data(window->lstTournamentsNotPosted), QList<int> {mail6});
    post(QStringLiteral("Mail6"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
    a = fake.account();
    ASSERT_EQ(a.tournaments.size(), 1);
    ASSERT_EQ(a.results.size(), 2);
    for (const QStringList& result : std::as_const(a.results))
        EXPECT_EQ(result.value(2), QString::number(a.tournaments[0].first));
    EXPECT_EQ(data(window->lstTournamentsPosted), QList<int> {a.tournaments[0].first});
    EXPECT_TRUE(b.results.isEmpty());
}

TEST_F(WebHomePages, ALineOfTheRecordOfPostsCountsWhileItsTournamentKeepsItsNameOrItsDay)
{
    const Long final
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    const Long other
        = tournament(QStringLiteral("Other"), QStringLiteral("2026-02-09 00:00:00"), {QStringLiteral("Bob")});
    // The line names a tournament that is gone, or one that took its number
    // when a copy of the database was put back, of another day: the copy is
    // of unknown origin, and the only local tournament of its name is on
    // the home page.
    for (const Long named : {Long(4711), other}) {
        SCOPED_TRACE(named);
        postedOnTheWeb({{7, QStringLiteral("Final")}});
        postedFromHere(7, named, QDate(2026, 1, 9));
        loggedIn();
        EXPECT_EQ(data(window->lstTournamentsNotPosted), QList<int> {other});
        EXPECT_EQ(data(window->cmbTournament), QList<int> {final}) << "the e-mail list: what is posted";
        window.reset();
    }
}

TEST_F(WebHomePages, ACopyOfUnknownOriginMayBeAnotherLeaguesTournamentOfItsName)
{
    // Two leagues post to one account; the home page holds a "Final" that
    // ZRV has no record of, which may be either league's.
    const Long final
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    addTournament(addLeague(QStringLiteral("Thursday")), QStringLiteral("Final"),
                  QStringLiteral("2026-01-08 00:00:00"));
    postedOnTheWeb({{7, QStringLiteral("Final")}});
    loggedIn();
    EXPECT_EQ(data(window->lstTournamentsNotPosted), QList<int> {final});
    EXPECT_EQ(data(window->cmbTournament), QList<int> {final}) << "it may be the one posted";

    prompts.answers = {Prompter::Answer::No};
    post(QStringLiteral("Final"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("The league home page may already have Final of "
                                                              "01/09/2026")));
    EXPECT_FALSE(fake.operationsCalled().contains(QStringLiteral("InsertWebTournament")));
}

TEST_F(WebHomePages, APostOrRemovalThatCannotBeKeptInTheRecordEndsTheWalkWithThat)
{
    tournament(QStringLiteral("Jan"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    tournament(QStringLiteral("Feb"), QStringLiteral("2026-02-09 00:00:00"), {QStringLiteral("Bob")});
    loggedIn();
    auto walk = [this](QListWidget* list, QPushButton* button, const QString& name) {
        select(list, {name});
        QTest::mouseClick(button, Qt::LeftButton);
        return logLines().mid(logLines().size() - 2);
    };
    walk(window->lstTournamentsNotPosted, window->cmdPost, QStringLiteral("Jan"));
    const QString record = dir.filePath(PostedRecord::FileName());
    ASSERT_TRUE(QFile::exists(record));

    // A disk that takes no more: the record cannot be written.
    QStringList posted, removed;
    bool postShowsError = false, removalShowsError = false;
    {
        const FileSizeLimit full;
        posted = walk(window->lstTournamentsNotPosted, window->cmdPost, QStringLiteral("Feb"));
        postShowsError = window->imgError->isVisible();
        removed = walk(window->lstTournamentsPosted, window->cmdRemove, QStringLiteral("Jan"));
        removalShowsError = window->imgError->isVisible();
    }

    // Feb's line "101=2,2026-02-09" is 17 bytes more; forgetting Jan's takes
    // its 12 bytes after '=' away.
    const QString cutShort = QStringLiteral("the disk took only 4 of its %1 bytes");
    EXPECT_EQ(posted,
              (QStringList {QStringLiteral("Selected tournament(s) posted."),
                            QStringLiteral("Which tournament Feb on the league home page is could not be kept in "
                                           "WebPosts.ini (%1), so at the next login you may be asked about it.")
                                .arg(cutShort.arg(QFileInfo(record).size() + 17))}));
    EXPECT_TRUE(postShowsError);
    EXPECT_EQ(removed,
              (QStringList {QStringLiteral("Selected tournament(s) removed."),
                            QStringLiteral("That Jan has left the league home page could not be kept in WebPosts.ini "
                                           "(%1).")
                                .arg(cutShort.arg(QFileInfo(record).size() - 12))}));
    EXPECT_TRUE(removalShowsError);
}

TEST_F(WebHomePages, ARenamedTournamentIsStillTheOnePostedAndPostingItAgainIsAskedFirst)
{
    const Long r1 = tournament(QStringLiteral("R1"), QStringLiteral("2026-03-06 00:00:00"),
                               {QStringLiteral("Ann"), QStringLiteral("Bob")});
    loggedIn();
    post(QStringLiteral("R1"));
    ASSERT_EQ(fake.account().tournaments.size(), 1);
    const qint32 copy = fake.account().tournaments[0].first;
    window.reset();
    db.execute(QStringLiteral("UPDATE tblTournament SET TournamentName = ? WHERE TournamentID = ?"),
               {QStringLiteral("R1 final"), r1});

    // Shown as posted under its old name, and e-mailed about; listed to post
    // under its new one.
    loggedIn();
    EXPECT_EQ(EntryTexts(window->lstTournamentsPosted), QStringList {QStringLiteral("R1")});
    EXPECT_EQ(data(window->lstTournamentsPosted), QList<int> {copy});
    EXPECT_EQ(data(window->cmbTournament), QList<int> {int(r1)});
    EXPECT_EQ(EntryTexts(window->lstTournamentsNotPosted), QStringList {QStringLiteral("R1 final")});

    // Asked first, No the default: nothing goes out.
    const qsizetype before = fake.calls().size();
    prompts.answers = {Prompter::Answer::No};
    post(QStringLiteral("R1 final"));
    ASSERT_EQ(prompts.safeDefault.size(), 1);
    EXPECT_EQ(prompts.safeDefault[0],
              QStringLiteral("The league home page holds R1 final already, as \"R1\", the name it had when it was "
                             "posted.  Posting it now makes a second copy there; to avoid that, delete \"R1\" from "
                             "the league home page first.\n\nPost it anyway?"));
    EXPECT_EQ(fake.calls().size(), before);
    EXPECT_EQ(logLines().mid(logLines().size() - 2),
              (QStringList {QStringLiteral("R1 final was not sent."),
                            QStringLiteral("0 of 1 selected tournaments posted.")}));
    EXPECT_EQ(fake.account().tournaments.size(), 1);
}

TEST_F(WebHomePages, ALostPostKeepsItsCopyFromLastWeeksTournamentOfItsName)
{
    const Long dec11 = tournament(QStringLiteral("Friday Game"), QStringLiteral("2026-12-11 00:00:00"),
                                  {QStringLiteral("Ann"), QStringLiteral("Bob")});
    const Long dec04
        = tournament(QStringLiteral("Friday Game"), QStringLiteral("2026-12-04 00:00:00"), {QStringLiteral("Cy")});
    // The 12/11 game is posted; the service stores it, the answer is lost.
    loggedIn();
    fake.script(QStringLiteral("InsertWebTournament"), {Behaviour::StoreThenClose, {}});
    window->lstTournamentsNotPosted->item(0)->setSelected(true);
    QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    ASSERT_EQ(fake.account().tournaments.size(), 1);
    const qint32 copy = fake.account().tournaments[0].first;
    fake.clearScripts();
    window.reset();

    // The copy is the lost post's, with none of its results: the 12/04
    // game, never posted, is not taken for it, and both stay listed.
    loggedIn();
    EXPECT_EQ(data(window->lstTournamentsNotPosted), (QList<int> {int(dec11), int(dec04)}));
    EXPECT_EQ(data(window->lstTournamentsPosted), QList<int> {copy});

    // Posting the 12/11 game finishes its copy, unasked; posting the 12/04
    // game then makes its own, unasked too.
    prompts.messages.clear();
    for (int round = 0; round < 2; ++round) {
        window->lstTournamentsNotPosted->item(0)->setSelected(true);
        QTest::mouseClick(window->cmdPost, Qt::LeftButton);
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
    const FakeResultsService::Account after = fake.account();
    ASSERT_EQ(after.tournaments.size(), 2);
    const qint32 second = after.tournaments[1].first;
    QStringList resultsTo;
    for (const QStringList& result : after.results)
        resultsTo << result.value(2) + u':' + result.value(3);
    EXPECT_EQ(resultsTo,
              (QStringList {QStringLiteral("%1:Ann").arg(copy), QStringLiteral("%1:Bob").arg(copy),
                            QStringLiteral("%1:Cy").arg(second)}));
    EXPECT_EQ(window->lstTournamentsNotPosted->count(), 0);
}

TEST_F(WebHomePages, ATournamentDeletedAndMadeAgainUnderItsNameIsNotTakenForItsCopy)
{
    const Long final
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    loggedIn();
    post(QStringLiteral("Final"));
    ASSERT_EQ(fake.account().tournaments.size(), 1);
    window.reset();
    // As Manage deletes it; the director then makes it again.
    ASSERT_EQ(PostedRecord::MarkDeleted({final}), std::nullopt);
    db.execute(QStringLiteral("DELETE FROM tblTournamentXPlayer WHERE TournamentID = ?"), {final});
    db.execute(QStringLiteral("DELETE FROM tblTournament WHERE TournamentID = ?"), {final});
    const Long again
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-01-10 00:00:00"), {QStringLiteral("Bob")});

    loggedIn();
    EXPECT_EQ(data(window->lstTournamentsNotPosted), QList<int> {int(again)});
    EXPECT_TRUE(window->cmbTournament->count() == 0) << "the copy on the page is no local tournament's";
    prompts.messages.clear();
    post(QStringLiteral("Final"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
    EXPECT_EQ(fake.account().tournaments.size(), 2);
}

TEST_F(WebHomePages, ARecordOfPostsThatCannotBeReadIsToldOnceAtLogin)
{
    tournament(QStringLiteral("Jan"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    const QString path = dir.filePath(PostedRecord::FileName());
    const struct {
        const char* what;
        std::function<void()> make;
        QString why;
    } cases[] = {
        {"garbage",
         [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n[x]\n7=Jan\n", 27);
         },
         QStringLiteral("line 1 is none of the lines ZRV writes there")},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, QStringLiteral("It is a folder.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        loggedIn();
        post(QStringLiteral("Jan"));
        const QString told
            = QStringLiteral("WebPosts.ini could not be read (%1), so which tournament a copy on the league home page "
                             "was posted from may not be known: tournaments posted before may be offered to post "
                             "again.  Look on the league home page before posting them.")
                  .arg(c.why);
        EXPECT_EQ(logLines().count(told), 1) << logLines().join(u'\n').toStdString();
        window.reset();
        QDir(path).removeRecursively();
        QFile::remove(path);
        postedOnTheWeb({});
    }
}
