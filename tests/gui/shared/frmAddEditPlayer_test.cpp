/*
 * Checks the add/edit player dialog and EditPlayerDetails against a league holding Ann and Bob,
 * which is set as the open tournament's current league. OK is tested for trimming, for empty and
 * duplicate names and for an empty league choice. Leaving the last name must fill only an empty
 * screen name, and the name box must have the keys on opening so that Return confirms.
 * EditPlayerDetails must store and return only what OK confirms, and stored values longer than the
 * boxes, and NULL details, must survive an edit untouched.
 */
#include "gui/shared/frmAddEditPlayer.h"

#include "LeagueTestData.h"
#include "WindowTestHelpers.h"
#include "core/store/LeaguePlayers.h"
#include "core/store/OpenTournament.h"
#include "gui/shared/EditPlayerDetails.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class PlayerDialogTest : public LeagueDatabaseTest {
protected:
    void SetUp() override
    {
        LeagueDatabaseTest::SetUp();
        setProgramDatabase(&db);
        league = addLeague(QStringLiteral("Monday"));
        ann = addPlayer(QStringLiteral("Ann"), {league});
        bob = addPlayer(QStringLiteral("Bob"), {league});
        // The dialog takes the league whose players it lists from the open tournament.
        openTournament().glngCurrentLeagueID = league;
    }
    void TearDown() override
    {
        // The open tournament is global; it is reset so the next test starts without this league.
        openTournament() = OpenTournament();
        LeagueDatabaseTest::TearDown();
    }

    Long league = 0, ann = 0, bob = 0;
};

TEST_F(PlayerDialogTest, OkChecksTheNameOrTheChoice)
{
    struct Case {
        bool newPlayer;
        bool addFromLeague;
        const char* name;
        const char* message; // nullptr: accepted
    };
    // "bob" clashes with Bob, so names are compared without case; "ANN" is accepted while editing
    // Ann herself; with Ann and Bob both members, adding from the league has no one left to
    // choose.
    const Case cases[] = {
        {true, false, "   ", "Player name required."},
        {true, false, "bob", "Player name already exists."},
        {true, false, " Cy ", nullptr},
        {false, false, "ANN", nullptr}, // his own name in other letters
        {false, false, "Bob", "Player name already exists."},
        {true, true, "", "No player selected."}, // everyone is in the league already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.messages.clear();
        frmAddEditPlayer d;
        // Set before Form_Load, which reads the mode and the player being edited.
        d.mbNewPlayer = c.newPlayer;
        d.mlngCurPlayerID = ann;
        d.Form_Load();
        d.txtPlayer->setText(QString::fromUtf8(c.name));
        if (c.addFromLeague)
            d.optAdd->click();
        d.cmdOK->click();
        // The dialog is accepted exactly when no message is expected.
        EXPECT_EQ(d.mbOKed, c.message == nullptr);
        EXPECT_EQ(prompts.messages, c.message ? QStringList {QString::fromUtf8(c.message)} : QStringList {});
        // The box holds the trimmed name afterwards, on refusal as well as on acceptance.
        EXPECT_EQ(d.txtPlayer->text(), QString::fromUtf8(c.name).trimmed());
    }
}

TEST_F(PlayerDialogTest, LeavingTheLastNameFillsAnEmptyScreenNameOnly)
{
    for (const char* typed : {"", "Ace"}) {
        frmAddEditPlayer d;
        d.Form_Load();
        d.txtPlayer->setText(QString::fromUtf8(typed));
        d.txtFirstName->setText(QStringLiteral("Cy"));
        d.txtLastName->setText(QStringLiteral("Young"));
        // The focus-out event is sent straight to the last-name box, so the dialog need not be
        // shown.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(d.txtLastName, &leave);
        // An empty screen name becomes first and last name joined by a space, "Cy Young"; a typed
        // one is kept.
        EXPECT_EQ(d.txtPlayer->text(), *typed ? QStringLiteral("Ace") : QStringLiteral("Cy Young"));
        // The most characters a typist can enter into the name and state boxes.
        EXPECT_EQ(d.txtPlayer->maxLength(), 100);
        EXPECT_EQ(d.txtState->maxLength(), 20);
        d.cmdCancel->click();
        EXPECT_FALSE(d.mbOKed);
    }
}

// A director adding a field of players types each name and presses Return;
// renaming, he types the new name over the old one.
TEST_F(PlayerDialogTest, TheNameTakesTheKeysWhenTheDialogOpensAndReturnConfirmsIt)
{
    // Shared by a dialog opened here and by the one EditPlayerDetails opens modally.
    const auto typeCy = [](frmAddEditPlayer& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QWidget* keys = QApplication::focusWidget();
        // The name box must have the keys at once; on failure the message shows the focused
        // widget's object name.
        ASSERT_EQ(keys, d.txtPlayer) << (keys ? keys->objectName().toStdString() : "nothing has the keys");
        QTest::keyClicks(keys, QStringLiteral("Cy"));
        QTest::keyClick(keys, Qt::Key_Return);
        EXPECT_TRUE(d.mbOKed);
    };
    frmAddEditPlayer added;
    added.mbNewPlayer = true;
    added.Form_Load();
    added.show();
    typeCy(added);
    EXPECT_EQ(added.txtPlayer->text(), QStringLiteral("Cy"));

    QString name, email;
    // Runs on the modal dialog that EditPlayerDetails opens; Ann's name ends up replaced whole by
    // "Cy", so the name must open selected.
    OnNextDialog<frmAddEditPlayer>(typeCy);
    EXPECT_TRUE(EditPlayerDetails(ann, QStringLiteral("Ann"), name, email));
    EXPECT_EQ(name, QStringLiteral("Cy"));
}

TEST_F(PlayerDialogTest, EditPlayerDetailsStoresOnlyWhatIsConfirmed)
{
    QString name = QStringLiteral("unchanged");
    QString email = QStringLiteral("unchanged");
    OnNextDialog<frmAddEditPlayer>([](frmAddEditPlayer& d) {
        d.txtPlayer->setText(QStringLiteral("Annie"));
        d.cmdCancel->click();
    });
    // Cancel returns false and leaves both out-parameters and the stored name as they were.
    EXPECT_FALSE(EditPlayerDetails(ann, QStringLiteral("Ann"), name, email));
    EXPECT_EQ(name, QStringLiteral("unchanged"));
    EXPECT_EQ(email, QStringLiteral("unchanged"));
    EXPECT_EQ(ReadPlayerDetails(db, ann).PlayerName, QStringLiteral("Ann"));

    OnNextDialog<frmAddEditPlayer>([](frmAddEditPlayer& d) {
        // Editing an existing player hides the choice of a new player and titles the frame for the
        // new name.
        EXPECT_TRUE(d.optNew->isHidden());
        EXPECT_EQ(d.Frame1->title(), QStringLiteral("New Player Name"));
        d.txtPlayer->setText(QStringLiteral("Annie"));
        d.txtEmail->setText(QStringLiteral("annie@example.org"));
        d.cmdOK->click();
    });
    EXPECT_TRUE(EditPlayerDetails(ann, QStringLiteral("Ann"), name, email));
    EXPECT_EQ(name, QStringLiteral("Annie"));
    EXPECT_EQ(email, QStringLiteral("annie@example.org"));
    EXPECT_EQ(ReadPlayerDetails(db, ann).PlayerName, QStringLiteral("Annie"));
    EXPECT_EQ(ReadPlayerDetails(db, ann).Details[EmailDetail], QStringLiteral("annie@example.org"));

    // An ID with no player row ends in a DatabaseError.
    EXPECT_THROW(EditPlayerDetails(999, QStringLiteral("Nobody"), name, email), DatabaseError);
}

TEST_F(PlayerDialogTest, AnEditKeepsWhatTheDirectorLeftAsStoredLongValuesAndNullsIncluded)
{
    // Imported data: longer than the boxes take when typed into.
    const QString longName = QStringLiteral("Zoë O'Hara, \"Ace\" ").repeated(8).left(125) + u'!';
    const QString longEmail = QString(47, u'z') + QStringLiteral("@example.org");
    ASSERT_EQ(longName.size(), 126);
    ASSERT_EQ(longEmail.size(), 59);
    // Written straight into the table so the values never pass through the boxes' length limits.
    db.execute(QStringLiteral("UPDATE tblPlayer SET PlayerName = ?, Email = ? WHERE PlayerID = ?"),
               {longName, longEmail, ann});

    OnNextDialog<frmAddEditPlayer>([&](frmAddEditPlayer& d) {
        EXPECT_EQ(d.txtPlayer->text(), longName);
        EXPECT_EQ(d.txtEmail->text(), longEmail);
        // The cursor goes to the end; typing there adds nothing, since the text is already past
        // the limit.
        d.txtPlayer->end(false);
        QTest::keyClicks(d.txtPlayer, QStringLiteral("x")); // no room to type more
        EXPECT_EQ(d.txtPlayer->text(), longName);
        QTest::keyClicks(d.txtCity, QStringLiteral("Montreal"));
        d.cmdOK->click();
    });
    QString name, email;
    ASSERT_TRUE(EditPlayerDetails(ann, longName, name, email));
    EXPECT_EQ(name, longName);
    EXPECT_EQ(email, longEmail);

    // Only City was typed; every detail column other than Email and City was NULL and must still
    // be NULL rather than an empty string.
    Recordset rs = db.query(QStringLiteral("SELECT * FROM tblPlayer WHERE PlayerID = ?"), {ann});
    EXPECT_EQ(rs.value(QStringLiteral("PlayerName")).toString(), longName);
    for (const char* column : PlayerDetailColumns) {
        const QVariant value = rs.value(QString::fromLatin1(column));
        if (column == QLatin1String("Email"))
            EXPECT_EQ(value.toString(), longEmail);
        else if (column == QLatin1String("City"))
            EXPECT_EQ(value.toString(), QStringLiteral("Montreal"));
        else
            EXPECT_TRUE(value.isNull()) << column;
    }
}

} // namespace
