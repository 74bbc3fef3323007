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

TEST_F(WebHomePages, ALineOfTheRecordOfPostsCountsOnlyWhileItsTournamentHasTheCopysName)
{
    const Long final
        = tournament(QStringLiteral("Final"), QStringLiteral("2026-01-09 00:00:00"), {QStringLiteral("Ann")});
    const Long other
        = tournament(QStringLiteral("Other"), QStringLiteral("2026-02-09 00:00:00"), {QStringLiteral("Bob")});
    // The line names a tournament deleted since, or one that took its
    // number when a copy of the database was put back: the copy is of
    // unknown origin, and the only local tournament of its name is on the
    // home page.
    for (const Long named : {Long(4711), other}) {
        SCOPED_TRACE(named);
        postedOnTheWeb({{7, QStringLiteral("Final")}});
        postedFromHere(7, named);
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

    // Feb's line is 6 bytes more; forgetting Jan's takes its 1 byte away.
    const QString cutShort = QStringLiteral("the disk took only 4 of its %1 bytes");
    EXPECT_EQ(posted,
              (QStringList {QStringLiteral("Selected tournament(s) posted."),
                            QStringLiteral("Which tournament Feb on the league home page is could not be kept in "
                                           "WebPosts.ini (%1), so at the next login you may be asked about it.")
                                .arg(cutShort.arg(QFileInfo(record).size() + 6))}));
    EXPECT_TRUE(postShowsError);
    EXPECT_EQ(removed,
              (QStringList {QStringLiteral("Selected tournament(s) removed."),
                            QStringLiteral("That Jan has left the league home page could not be kept in WebPosts.ini "
                                           "(%1).")
                                .arg(cutShort.arg(QFileInfo(record).size() - 1))}));
    EXPECT_TRUE(removalShowsError);
}
