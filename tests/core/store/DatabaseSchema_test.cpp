/*
 * Tests the schema upgrade chain that CheckDatabaseVersion runs on an SQLite file, and the
 * creation of the program database by OpenProgramDatabase. SchemaTest opens zr.mdb in a temporary
 * data folder and lays down the base schema. CheckDatabaseVersion then reads the code in
 * tblVersion, runs every UpgradeSteps entry after it, and stores the last code, VANTISH. The cases
 * cover a file without a version table (the whole chain runs), an intermediate code in any letter
 * case, current, unknown and null codes (nothing runs), an empty version table, and a step that
 * fails part-way and must leave no trace before a clean retry. After the chain, the indexes and
 * every table's columns are compared with a fixed layout.
 */
#include "TestSupport.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Database.h"
#include "core/store/DatabaseSchema.h"
#include "core/store/ProgramDatabase.h"

#include <QDir>
#include <QFile>
#include <map>

namespace {

// Builds "name<n> type" for n from `from` to `to`, both ends included. For example, ("ChipAmount",
// 1, 6, "REAL") gives six entries, ChipAmount1 REAL to ChipAmount6 REAL.
QStringList numbered(const QString& name, int from, int to, const QString& type)
{
    QStringList columns;
    for (int n = from; n <= to; ++n)
        columns << name + QString::number(n) + QLatin1Char(' ') + type;
    return columns;
}

// Each table's columns after the check, in their order in the file:
// "name TYPE", with KEY for the table's key.
const std::map<QString, QStringList>& currentLayout()
{
    static const std::map<QString, QStringList> layout {
        {"tblVersion", {"DatabaseVersion TEXT KEY"}},
        {"tblLeague", {"LeagueID INTEGER KEY", "LeagueName TEXT"}},
        {"tblLeagueXPlayer", {"LeagueID INTEGER", "PlayerID INTEGER"}},
        {"tblPlayer",
         {"PlayerID INTEGER KEY", "FirstName TEXT", "LastName TEXT", "Phone TEXT", "Email TEXT", "Address TEXT",
          "Address2 TEXT", "City TEXT", "State TEXT", "Zip TEXT", "Country TEXT",
          "PlayerName TEXT"}}, // made anew (wider) by QUORVEL, so it comes last
        {"tblTournament",
         QStringList {"TournamentID INTEGER KEY", "LeagueID INTEGER", "TournamentName TEXT", "Date TEXT",
                      "PlayersPerTable INTEGER", "AutoDoubleBlind INTEGER", "Big REAL", "Small REAL", "Ante REAL",
                      "MinutesPerSession INTEGER", "Buyin REAL", "PayAsPercentages INTEGER", "Numberpaid INTEGER",
                      "roundto INTEGER"}
             + numbered("ChipAmount", 1, 6, "REAL") + numbered("ChipColor", 1, 6, "TEXT")
             + QStringList {"BlindsLevel INTEGER",
                            "SmallRaise REAL",
                            "BigRaise REAL",
                            "AllowRebuys INTEGER",
                            "AllowAddons INTEGER",
                            "BuyinChipValue REAL",
                            "RebuyAmount REAL",
                            "RebuyChipValue REAL",
                            "NumberRebuys INTEGER",
                            "RebuyUntilLevel INTEGER",
                            "AddonAmount REAL",
                            "AddonChipValue REAL",
                            "NumberAddons INTEGER",
                            "AddonLevel1 INTEGER",
                            "AddonLevel2 INTEGER",
                            "HouseTakeAmount REAL",
                            "Numberlevels INTEGER",
                            "Rules TEXT",
                            "CustomMessage TEXT",
                            "CustomPictureType INTEGER",
                            "CustomPictureLocation TEXT",
                            "EstNumberofPlayers INTEGER",
                            "EstNumberofRebuys INTEGER",
                            "EstNumberofAddons INTEGER",
                            "EstDurationOfTournament INTEGER",
                            "EstTimeForBreaks INTEGER",
                            "EstNumberofBreaks INTEGER"}
             + numbered("StartingChipCount", 1, 6, "INTEGER") + QStringList {"NotifyWhenTablesCanBeReduced INTEGER"}
             + numbered("ChipAmount", 7, 10, "REAL") + numbered("ChipColor", 7, 10, "TEXT")
             + numbered("StartingChipCount", 7, 10, "INTEGER") + numbered("ChipPicture", 1, 10, "TEXT")
             + QStringList {"UseAutoPointsAll INTEGER", "UseAutoPointsbyPosition INTEGER", "AutoPointsAllPlayers REAL",
                            "AutoPointsByPositionFactor REAL", "gintAutoBountyType INTEGER",
                            "gdblAutoBountyDollars REAL", "gdblAutoBountyPoints REAL"}},
        {"tblLevel",
         {"LevelID INTEGER KEY", "TournamentID INTEGER", "LevelNumber INTEGER", "Ante REAL", "SmallBlind REAL",
          "BigBlind REAL", "SmallRaise REAL", "BigRaise REAL", "SessionTime INTEGER", "BreakAfter INTEGER",
          "Reminder TEXT", "WaitOnReminder INTEGER"}},
        {"tblPayout", {"TournamentID INTEGER", "Position INTEGER", "Payout REAL", "Prize TEXT", "Points REAL"}},
        {"tblTournamentXPlayer",
         {"TournamentID INTEGER", "PlayerID INTEGER", "Table INTEGER", "Seat INTEGER", "Finish INTEGER", "Payout REAL",
          "TotalRebuy REAL", "TotalAddon REAL", "TotalBuyin REAL", "HouseFee REAL", "TotalChipValue REAL",
          "NumRebuys INTEGER", "NumAddons INTEGER", "Points REAL", "Kills INTEGER", "EliminatedByPlayerID INTEGER",
          "ChipCount REAL",
          // added beside the chain, at every start
          "TypedPayout REAL", "TypedDeal INTEGER"}},
        {"tblAward",
         {"AwardID INTEGER KEY", "TournamentID INTEGER", "IsBounty INTEGER", "BountyPlayerID INTEGER",
          "Description TEXT", "Payout REAL", "Points REAL", "AwardedToPlayerID INTEGER"}},
        {"tblFont",
         {"FontID INTEGER KEY", "Description TEXT", "LabelText TEXT", "FontColor TEXT", "FontName TEXT",
          "FontBold INTEGER", "FontItalic INTEGER", "FontSize INTEGER", "HeaderColor TEXT", "Visible INTEGER"}},
        {"tblDefaultSmallBlind", {"DefaultSmallBlindID INTEGER KEY", "Amount REAL"}},
    };
    return layout;
}

class SchemaTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // CreateBaseSchema leaves the INITIAL layout that the chain upgrades from.
        db.open(path(QStringLiteral("zr.mdb")));
        CreateBaseSchema(db);
    }

    // Gives the first column of the first row. A NULL reads as an invalid QVariant, which the
    // orphan tournament's Rules check relies on.
    QVariant single(const QString& sql, const QVariantList& values = {})
    {
        Recordset rs = db.query(sql, values);
        return rs.value(rs.columnNames().first());
    }

    // Gives the first column of every row, as text.
    QStringList column(const QString& sql, const QVariantList& values = {})
    {
        QStringList texts;
        Recordset rs = db.query(sql, values);
        for (; !rs.eof(); rs.moveNext())
            texts << rs.value(rs.columnNames().first()).toString();
        return texts;
    }

    QStringList columnsOf(const QString& table)
    {
        return column(QStringLiteral("SELECT name || ' ' || type || CASE WHEN pk THEN ' KEY' ELSE '' END "
                                     "FROM pragma_table_info(?) ORDER BY cid"),
                      {table});
    }

    bool hasColumn(const QString& table, const QString& name)
    {
        return single(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?"), {table, name}).toInt()
            == 1;
    }

    QStringList versionRows() { return column(QStringLiteral("SELECT DatabaseVersion FROM tblVersion")); }

    qint64 add(const QString& table, const std::map<QString, QVariant>& values)
    {
        // "WHERE 0" opens an empty recordset used only to add one row. update returns the new
        // row's key.
        Recordset rs = db.openTable(table, QStringLiteral("WHERE 0"));
        rs.addNew();
        for (const auto& [name, value] : values)
            rs.setValue(name, value);
        return rs.update();
    }

    // Two leagues with rules, three tournaments (one of a league that is
    // gone), players and entrants, as a file of the INITIAL layout holds them.
    void addInitialData()
    {
        // Rules on leagues and Buyin on entrants exist only in the INITIAL layout. The chain must
        // move them elsewhere.
        add("tblLeague", {{"LeagueName", "Friday"}, {"Rules", "No phones at the table."}});
        add("tblLeague", {{"LeagueName", "Sunday"}, {"Rules", "007"}});
        add("tblTournament", {{"LeagueID", 1}, {"TournamentName", "May"}, {"MinutesPerSession", 20}});
        add("tblTournament", {{"LeagueID", 2}, {"TournamentName", "June"}, {"MinutesPerSession", 15}});
        // League 9 does not exist, so this tournament has no league rules to receive.
        add("tblTournament", {{"LeagueID", 9}, {"TournamentName", "Orphan"}, {"MinutesPerSession", 30}});
        add("tblPlayer", {{"PlayerName", "Ann"}});
        add("tblPlayer", {{"PlayerName", "Bob"}});
        add("tblLeagueXPlayer", {{"LeagueID", 1}, {"PlayerID", 1}});
        add("tblTournamentXPlayer", {{"TournamentID", 1}, {"PlayerID", 1}, {"Table", 2}, {"Buyin", 35.5}});
        add("tblTournamentXPlayer", {{"TournamentID", 2}, {"PlayerID", 2}, {"Buyin", 40}});
        add("tblPayout", {{"TournamentID", 1}, {"Position", 1}, {"Payout", 50}});
    }

    // The code may be a null QVariant, which stores a NULL version.
    void createVersion(const QVariant& code)
    {
        db.execute(QStringLiteral("CREATE TABLE tblVersion (DatabaseVersion TEXT PRIMARY KEY)"));
        db.execute(QStringLiteral("INSERT INTO tblVersion (DatabaseVersion) VALUES (?)"), {code});
    }

    // Applies the steps up to the one with this code, as earlier versions of
    // the program did, and stores the given text as the version.
    void bringTo(const QString& code, const QVariant& stored)
    {
        for (const UpgradeStep& step : UpgradeSteps()) {
            step.apply(db);
            if (step.code == code)
                break;
        }
        createVersion(stored);
    }

    Database db;
};

TEST_F(SchemaTest, AFileWithoutVersionTableRunsTheWholeChainAndMovesItsData)
{
    addInitialData();
    EXPECT_TRUE(CheckDatabaseVersion(db));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
    EXPECT_EQ(versionRows(), QStringList {"VANTISH"});

    // Rules moved from the leagues to their tournaments, text kept as text.
    EXPECT_FALSE(hasColumn("tblLeague", "Rules"));
    EXPECT_EQ(single("SELECT Rules FROM tblTournament WHERE TournamentID = 1"), QVariant("No phones at the table."));
    EXPECT_EQ(single("SELECT Rules FROM tblTournament WHERE TournamentID = 2"), QVariant("007"));
    // The orphan tournament's Rules stay NULL.
    EXPECT_FALSE(single("SELECT Rules FROM tblTournament WHERE TournamentID = 3").isValid());

    // Buyin moved into TotalBuyin.
    EXPECT_FALSE(hasColumn("tblTournamentXPlayer", "Buyin"));
    EXPECT_EQ(column("SELECT TotalBuyin FROM tblTournamentXPlayer ORDER BY TournamentID"), QStringList({"35.5", "40"}));

    // Fifteen levels per tournament, with the tournament's session length.
    EXPECT_EQ(single("SELECT count(*) FROM tblLevel").toInt(), 45);
    EXPECT_EQ(column("SELECT TournamentID || ':' || count(*) || ':' || min(LevelNumber) || '-' || max(LevelNumber) "
                     "|| ':' || min(SessionTime) || '-' || max(SessionTime) FROM tblLevel GROUP BY TournamentID"),
              QStringList({"1:15:1-15:20-20", "2:15:1-15:15-15", "3:15:1-15:30-30"}));
    EXPECT_EQ(single("SELECT count(*) FROM tblLevel WHERE Ante = 0 AND SmallRaise = 0 AND BigRaise = 0 "
                     "AND BreakAfter = 0 AND Reminder = '' AND WaitOnReminder = 0")
                  .toInt(),
              45);
    EXPECT_EQ(column("SELECT DISTINCT Numberlevels FROM tblTournament"), QStringList {"15"});

    // The rows that were there get the values the steps give them.
    EXPECT_EQ(column("SELECT PlayerName FROM tblPlayer ORDER BY PlayerID"), QStringList({"Ann", "Bob"}));
    // The new payout columns default to an empty Prize and 0.0 points, which concatenate to
    // "/0.0".
    EXPECT_EQ(single("SELECT Prize || '/' || Points FROM tblPayout"), QVariant("/0.0"));
    // Worked string: "Not Used" twice, empty pictures, then ChipAmount7 "0.0", four integer zeros
    // and gdblAutoBountyPoints "0.0". These join into "0.000000.0". DISTINCT returning one row
    // shows every tournament got the same defaults.
    EXPECT_EQ(column("SELECT DISTINCT ChipColor7 || ChipColor10 || '/' || ChipPicture1 || ChipPicture10 || '/' "
                     "|| ChipAmount7 || StartingChipCount10 || EstNumberofPlayers || NotifyWhenTablesCanBeReduced "
                     "|| UseAutoPointsAll || gdblAutoBountyPoints FROM tblTournament"),
              QStringList {"Not UsedNot Used//0.000000.0"});
    // Points 0.0, Kills 0, EliminatedByPlayerID 0 and ChipCount 0.0 join into "0.0000.0".
    EXPECT_EQ(column("SELECT DISTINCT Points || Kills || EliminatedByPlayerID || ChipCount FROM tblTournamentXPlayer"),
              QStringList {"0.0000.0"});
    // Table is an SQL keyword, so it is quoted. The value 2 set before the upgrade is kept.
    EXPECT_EQ(single("SELECT \"Table\" FROM tblTournamentXPlayer WHERE PlayerID = 1").toInt(), 2);
}

TEST_F(SchemaTest, TheBlindColumnsOfAVeronaFileBecomeLevelRows)
{
    addInitialData();
    bringTo("VERONA", "VERONA");
    // Level n gets a small blind of 2.5n and a big blind of 5n, so level 15 becomes 37.5/75.0.
    // Tournament 2 is left unset, so its levels get NULL blinds.
    for (int n = 1; n <= 15; ++n)
        db.execute(
            QStringLiteral("UPDATE tblTournament SET LittleBlind%1 = ?, BigBlind%1 = ? WHERE TournamentID = 1").arg(n),
            {n * 2.5, n * 5});

    EXPECT_TRUE(CheckDatabaseVersion(db));
    EXPECT_EQ(versionRows(), QStringList {"VANTISH"});
    EXPECT_EQ(column("SELECT LevelNumber || ':' || SmallBlind || '/' || BigBlind FROM tblLevel "
                     "WHERE TournamentID = 1 AND LevelNumber IN (1, 2, 15) ORDER BY LevelNumber"),
              QStringList({"1:2.5/5.0", "2:5.0/10.0", "15:37.5/75.0"}));
    EXPECT_EQ(single("SELECT count(*) FROM tblLevel WHERE TournamentID = 2 AND SmallBlind IS NULL").toInt(), 15);
    EXPECT_FALSE(hasColumn("tblTournament", "LittleBlind1"));
    EXPECT_FALSE(hasColumn("tblTournament", "BigBlind15"));
    EXPECT_TRUE(hasColumn("tblTournament", "BlindsLevel"));
}

TEST_F(SchemaTest, ErlangerInAnyLetterCaseRunsTheStepsAfterIt)
{
    bringTo("ERLANGER", "placeholder");
    // Each letter case runs on its own copy of the prepared file, because a run advances the
    // stored code.
    for (const QString stored : {"erlanger", "Erlanger", "ERLANGER"}) {
        Database copy;
        const QString file = path(stored + ".mdb");
        ASSERT_TRUE(QFile::copy(path("zr.mdb"), file));
        copy.open(file);
        copy.execute("UPDATE tblVersion SET DatabaseVersion = ?", {stored});

        EXPECT_TRUE(CheckDatabaseVersion(copy)) << stored.toStdString();
        Recordset version = copy.query("SELECT * FROM tblVersion");
        EXPECT_EQ(version.value("DatabaseVersion").toString(), "VANTISH");
        // The old version row is replaced rather than joined by a second row.
        EXPECT_EQ(version.recordCount(), 1);
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
}

TEST_F(SchemaTest, TheCurrentCodeAnUnknownCodeAndNullRunNothing)
{
    // For each of these codes nothing runs, and the stored value stays exactly as it was.
    // "Vantish" is not rewritten in upper case.
    for (const QVariant& stored : {QVariant("VANTISH"), QVariant("Vantish"), QVariant("MARS"), QVariant()}) {
        // The table is dropped so each stored value starts from a fresh version table.
        db.execute("DROP TABLE IF EXISTS tblVersion");
        createVersion(stored);
        EXPECT_TRUE(CheckDatabaseVersion(db));
        EXPECT_FALSE(hasColumn("tblTournament", "LittleBlind1")) << stored.toString().toStdString();
        Recordset version = db.query("SELECT * FROM tblVersion");
        EXPECT_EQ(version.value("DatabaseVersion"), stored);
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(SchemaTest, AnEmptyVersionTableIsReportedAndRunsNothing)
{
    db.execute("CREATE TABLE tblVersion (DatabaseVersion TEXT PRIMARY KEY)");
    EXPECT_FALSE(CheckDatabaseVersion(db));
    // A version table with no row is reported through DatabaseError as "No current record.", and
    // CheckDatabaseVersion returns false.
    EXPECT_EQ(prompts.messages, QStringList {DatabaseError("No current record.", db.fileName()).what()});
    EXPECT_FALSE(hasColumn("tblTournament", "LittleBlind1"));
    EXPECT_TRUE(versionRows().isEmpty());
}

TEST_F(SchemaTest, AVersionTableInOtherLetterCaseIsNotRecognised)
{
    // The version table is not recognised under this name, and the check ends with an "already
    // exists" error before any step's columns remain.
    db.execute("CREATE TABLE TBLVERSION (DatabaseVersion TEXT PRIMARY KEY)");
    db.execute("INSERT INTO TBLVERSION VALUES ('INITIAL')");
    EXPECT_FALSE(CheckDatabaseVersion(db));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("already exists")) << prompts.messages[0].toStdString();
    EXPECT_FALSE(hasColumn("tblTournament", "LittleBlind1"));
}

TEST_F(SchemaTest, AStepThatFailsHalfWayLeavesNothingAndIsRetriedCleanly)
{
    addInitialData();
    // A table in the way of ERLANGER, which fails on it after it has already
    // added columns, moved the rules and the buy-ins and dropped their columns.
    db.execute("CREATE TABLE tblLevel (Something INTEGER)");

    EXPECT_FALSE(CheckDatabaseVersion(db));
    EXPECT_EQ(prompts.messages, QStringList {DatabaseError("table \"tblLevel\" already exists", db.fileName()).what()});
    // Steps before ERLANGER are kept with their code, VERONA. Everything ERLANGER did is undone:
    // the blind columns and league rules are back, and the buy-ins are still under Buyin.
    EXPECT_EQ(versionRows(), QStringList {"VERONA"});
    EXPECT_TRUE(hasColumn("tblTournament", "LittleBlind1"));
    EXPECT_FALSE(hasColumn("tblTournament", "SmallRaise"));
    EXPECT_FALSE(hasColumn("tblPlayer", "FirstName"));
    EXPECT_EQ(single("SELECT Rules FROM tblLeague WHERE LeagueID = 2"), QVariant("007"));
    EXPECT_EQ(column("SELECT Buyin FROM tblTournamentXPlayer ORDER BY TournamentID"), QStringList({"35.5", "40"}));
    EXPECT_FALSE(hasColumn("tblTournamentXPlayer", "TotalBuyin"));

    // The next start, with the obstacle gone, completes the chain.
    db.execute("DROP TABLE tblLevel");
    EXPECT_TRUE(CheckDatabaseVersion(db));
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(versionRows(), QStringList {"VANTISH"});
    EXPECT_EQ(single("SELECT Rules FROM tblTournament WHERE TournamentID = 2"), QVariant("007"));
    EXPECT_EQ(column("SELECT TotalBuyin FROM tblTournamentXPlayer ORDER BY TournamentID"), QStringList({"35.5", "40"}));
    EXPECT_EQ(single("SELECT count(*) FROM tblLevel").toInt(), 45);
}

TEST_F(SchemaTest, ATableWithoutAnIndexedColumnGoesWithoutThatIndexAndTheCheckPasses)
{
    ASSERT_TRUE(CheckDatabaseVersion(db));
    const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx%' "
                                           "ORDER BY name");
    const QStringList all = column(indexes);
    // A clean check leaves five indexes whose names start with idx.
    ASSERT_EQ(all.size(), 5);
    const struct {
        const char* table;
        const char* layout; // lacking a column an index is made on
        const char* index;
    } cases[] = {
        {"tblPayout", "TournamentID INTEGER, Payout REAL, Prize TEXT, Points REAL", "idxPayoutKey"},
        {"tblLevel", "LevelID INTEGER PRIMARY KEY, TournamentID INTEGER, SmallBlind REAL", "idxLevelKey"},
    };
    // Each case removes only its own index from the expected list, because the tables changed by
    // earlier cases stay changed.
    QStringList made = all; // each case keeps the tables the earlier ones changed
    for (const auto& c : cases) {
        // All indexes are dropped so the check must remake them. An index whose column is missing
        // is skipped, and the check still passes.
        for (const QString& index : all)
            db.execute("DROP INDEX IF EXISTS " + index);
        db.execute(QStringLiteral("DROP TABLE %1").arg(c.table));
        db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(c.table, c.layout));

        EXPECT_TRUE(CheckDatabaseVersion(db)) << c.table;
        made.removeAll(c.index);
        EXPECT_EQ(column(indexes), made) << c.table;
        EXPECT_EQ(versionRows(), QStringList {"VANTISH"});
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
}

TEST_F(SchemaTest, IndexesAlreadyMadeAreKeptAndOnesThatCannotBeWrittenAreReported)
{
    ASSERT_TRUE(CheckDatabaseVersion(db));
    // Indexes that already exist are not an error on the next start.
    EXPECT_TRUE(CheckDatabaseVersion(db)); // the next start finds them made
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();

    db.execute("DROP INDEX idxPayoutKey");
    // query_only makes every write fail, so remaking the dropped idxPayoutKey is reported as a
    // database error naming the file.
    db.execute("PRAGMA query_only = ON"); // as a file that cannot be written
    EXPECT_FALSE(CheckDatabaseVersion(db));
    EXPECT_EQ(prompts.messages,
              QStringList {QStringLiteral("The database \"%1\" reports: attempt to write a readonly database")
                               .arg(path(QStringLiteral("zr.mdb")))});
}

TEST_F(SchemaTest, TheChainEndsInTheCurrentLayoutColumnByColumn)
{
    EXPECT_TRUE(CheckDatabaseVersion(db));
    // The database has no tournaments, so the chain makes no levels.
    EXPECT_EQ(single("SELECT count(*) FROM tblLevel").toInt(), 0); // no tournaments, no levels
    QStringList tables;
    for (const auto& [table, columns] : currentLayout()) {
        tables << table;
        EXPECT_EQ(columnsOf(table), columns) << table.toStdString();
    }
    QStringList present = db.tableNames();
    // sqlite_sequence is SQLite's own table for AUTOINCREMENT keys. It is left out of the
    // comparison.
    present.removeAll("sqlite_sequence");
    present.sort();
    tables.sort();
    EXPECT_EQ(present, tables);
}

class ProgramDatabaseTest : public DataFolderTest {
protected:
    // Reads the version through gobjDatabase, the database that OpenProgramDatabase opens.
    QStringList versionRows()
    {
        QStringList rows;
        for (Recordset rs = gobjDatabase().query("SELECT DatabaseVersion FROM tblVersion"); !rs.eof(); rs.moveNext())
            rows << rs.value("DatabaseVersion").toString();
        return rows;
    }
};

TEST_F(ProgramDatabaseTest, ANewDatabaseIsCreatedAndBroughtForwardOnce)
{
    // The data folder starts empty, so the file must be created by the open.
    ASSERT_FALSE(QFile::exists(AppPaths::databaseFile()));
    EXPECT_TRUE(OpenProgramDatabase());
    EXPECT_TRUE(QFile::exists(AppPaths::databaseFile()));
    EXPECT_EQ(gobjDatabase().fileName(), AppPaths::databaseFile());
    EXPECT_EQ(versionRows(), QStringList {"VANTISH"});

    // A second open finds the current code and runs nothing.
    EXPECT_TRUE(OpenProgramDatabase());
    EXPECT_EQ(versionRows(), QStringList {"VANTISH"});
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();

    // Keys are assigned, names compare without regard to case, points keep
    // their fractions and long texts stay texts.
    Database& db = gobjDatabase();
    Recordset league = db.openTable("tblLeague", "WHERE 0");
    league.addNew();
    league.setValue("LeagueName", "Friday");
    EXPECT_EQ(league.update(), 1);
    // The key assigned by update is readable from the same recordset.
    EXPECT_EQ(league.value("LeagueID").toInt(), 1);
    db.execute("INSERT INTO tblPlayer (PlayerName) VALUES (?)", {"Bob"});
    // Names compare without regard to case, so BOB matches Bob and friday matches Friday.
    EXPECT_EQ(db.query("SELECT * FROM tblPlayer WHERE PlayerName = ?", {"BOB"}).recordCount(), 1);
    EXPECT_EQ(db.query("SELECT * FROM tblLeague WHERE LeagueName = ?", {"friday"}).recordCount(), 1);
    db.execute("INSERT INTO tblTournament (LeagueID, TournamentName, Rules) VALUES (1, ?, ?)", {"May", "007"});
    // "007" comes back as text, not as the number 7.
    EXPECT_EQ(db.query("SELECT * FROM tblTournament WHERE TournamentName = ?", {"MAY"}).value("Rules"),
              QVariant("007"));
    db.execute("INSERT INTO tblTournamentXPlayer (TournamentID, PlayerID, Points) VALUES (1, 1, ?)", {2.5});
    db.execute("INSERT INTO tblPayout (TournamentID, Position, Points) VALUES (1, 1, ?)", {7.25});
    // Points keep their fractions: 2.5 and 7.25 read back exactly.
    EXPECT_EQ(db.query("SELECT Points FROM tblTournamentXPlayer").value("Points").toDouble(), 2.5);
    EXPECT_EQ(db.query("SELECT Points FROM tblPayout").value("Points").toDouble(), 7.25);
}

TEST_F(ProgramDatabaseTest, TheLookupsOfTheFloorCommandsGoThroughIndexesAndTheVersionStays)
{
    ASSERT_TRUE(OpenProgramDatabase());
    ASSERT_TRUE(OpenProgramDatabase()); // made once, found again
    EXPECT_EQ(versionRows(), QStringList {"VANTISH"});
    for (const char* lookup :
         {"SELECT * FROM tblTournamentXPlayer WHERE PlayerID = 1 AND TournamentID = 2",
          "SELECT * FROM tblPayout WHERE TournamentID = 1 AND Position = 2",
          "SELECT * FROM tblLevel WHERE TournamentID = 1 AND LevelNumber = 2",
          "SELECT * FROM tblAward WHERE TournamentID = 1", "SELECT * FROM tblLeagueXPlayer WHERE LeagueID = 1"}) {
        Recordset plan = gobjDatabase().query(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(lookup));
        // In the first plan row, " INDEX idx" matches SQLite's "USING INDEX" and "USING COVERING
        // INDEX" details, so each lookup must use one of the idx indexes.
        EXPECT_TRUE(plan.value("detail").toString().contains(" INDEX idx")) << lookup;
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
}

TEST_F(ProgramDatabaseTest, AFileThatIsNoDatabaseIsReportedAndLeftAsItIs)
{
    // The length is given explicitly because the text contains NUL bytes, which would otherwise
    // end the array early.
    const QByteArray content("Standard Jet DB\0\0 and the rest of an old file", 46);
    QFile f(AppPaths::databaseFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    EXPECT_FALSE(OpenProgramDatabase());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(AppPaths::databaseFile())) << prompts.messages[0].toStdString();
    // The database is not left open after the failure.
    EXPECT_FALSE(gobjDatabase().isOpen());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file's bytes are unchanged, and no other file appears in the data folder.
    EXPECT_EQ(f.readAll(), content);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {"zr.mdb"});
}

} // namespace
