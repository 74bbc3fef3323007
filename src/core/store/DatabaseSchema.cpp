/*
 * Builds and migrates the league database. CreateBaseSchema makes the tables of the oldest layout,
 * and a chain of upgrade functions, listed in order by UpgradeSteps, moves a file one layout
 * forward per step by altering tables, adding and filling columns and moving data.
 * CheckDatabaseVersion reads the code stored in tblVersion, finds its place in that list and runs
 * every later step, each in its own transaction together with its new stamp. After the chain it
 * adds the typed-winnings columns and the lookup indexes, both of which first check the live table
 * and column lists, so they can run on every start. The small helpers in the anonymous namespaces
 * turn a name and a type into statements run through Database.
 */
#include "core/store/DatabaseSchema.h"

#include "core/platform/Database.h"
#include "core/platform/JetColumns.h"
#include "core/platform/Prompter.h"

#include <algorithm>

namespace {

const int kBlindColumns = 15; // LittleBlind1..15 and BigBlind1..15 of the oldest layouts

// Builds the numbered column names the layouts use: numbered("LittleBlind", 3) gives
// "LittleBlind3", and 10 gives "ChipAmount10", with no padding.
QString numbered(const char* name, int n) { return QLatin1String(name) + QString::number(n); }

// Adds one column of the given Jet type to an existing table. Rows already in the table are left
// without a value in it, so the steps that need one fill it afterwards with setAll or an UPDATE.
void addColumn(Database& db, const QString& table, const QString& column, const QString& jetType)
{
    db.execute(AddColumnStatement(table, {column, jetType}));
}

// Adds the columns one statement per column, in list order. The first statement that fails throws
// and stops the rest.
void addColumns(Database& db, const QString& table, const QList<JetColumn>& columns)
{
    for (const JetColumn& column : columns)
        db.execute(AddColumnStatement(table, column));
}

// Drops one column. Callers first copy out whatever they still need from it, as UpgradeToErlanger
// and UpgradeToQUORVEL do.
void dropColumn(Database& db, const QString& table, const QString& column)
{
    db.execute(DropColumnStatement(table, column));
}

// Gives every row of the table the value in the column.
void setAll(Database& db, const QString& table, const QString& column, const QVariant& value)
{
    // Table and column are quoted into the statement text, while the value is bound as the single
    // parameter, so text such as "Not Used" needs no escaping. With no WHERE it touches every row;
    // on an empty table it changes nothing.
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(QuoteName(table), QuoteName(column)), {value});
}

// Runs the single-column setAll for each listed column in turn, one UPDATE per column, all with
// the same value.
void setAll(Database& db, const QString& table, const QList<JetColumn>& columns, const QVariant& value)
{
    for (const JetColumn& column : columns)
        setAll(db, table, column.name, value);
}

// Fifteen tblLevel rows per tournament from its blind columns.
void moveBlindsToLevels(Database& db)
{
    // Reads every tournament with SELECT * so that the fifteen LittleBlindN/BigBlindN columns and
    // MinutesPerSession can be read by name. This needs the columns UpgradeToVerona added and an
    // existing tblLevel, so it runs only inside UpgradeToErlanger, between creating tblLevel and
    // dropping the blind columns.
    Recordset tournaments = db.query(QStringLiteral("SELECT * FROM tblTournament"));
    // tblLevel is opened as a table recordset for appending; each addNew/setValue/update sequence
    // writes one row.
    Recordset levels = db.openTable(QStringLiteral("tblLevel"));
    for (; !tournaments.eof(); tournaments.moveNext()) {
        // Writes one row per blind pair, with LevelNumber 1 to 15: three tournaments give 45 rows,
        // and no tournaments give none. Ante, raises and breaks start at 0, and every level's
        // SessionTime is the tournament's single MinutesPerSession.
        for (int n = 1; n <= kBlindColumns; ++n) {
            levels.addNew();
            levels.setValue(QStringLiteral("LevelNumber"), n);
            levels.setValue(QStringLiteral("TournamentID"), tournaments.value(QStringLiteral("TournamentID")));
            levels.setValue(QStringLiteral("Ante"), 0);
            levels.setValue(QStringLiteral("SmallBlind"), tournaments.value(numbered("LittleBlind", n)));
            levels.setValue(QStringLiteral("BigBlind"), tournaments.value(numbered("BigBlind", n)));
            levels.setValue(QStringLiteral("SmallRaise"), 0);
            levels.setValue(QStringLiteral("BigRaise"), 0);
            levels.setValue(QStringLiteral("BreakAfter"), 0);
            levels.setValue(QStringLiteral("SessionTime"), tournaments.value(QStringLiteral("MinutesPerSession")));
            levels.update();
        }
    }
}

// Creates tblVersion and its single row "INITIAL" in one transaction, committed only after both
// statements succeed. CheckDatabaseVersion then reads that row and runs the whole chain from the
// first step.
void createVersionTable(Database& db)
{
    Transaction transaction(db);
    db.execute(CreateTableStatement(
        QStringLiteral("tblVersion"),
        {{QStringLiteral("DatabaseVersion"), QStringLiteral("TEXT(20)"), QStringLiteral("tblVersionPK")}}));
    db.execute(QStringLiteral("INSERT INTO tblVersion (DatabaseVersion) VALUES ('INITIAL')"));
    transaction.commit();
}

} // namespace

// Creates the six tables of the INITIAL layout in one transaction, before any upgrade step.
// tblTournament already carries six chip amount and colour pairs (ChipAmount1..6, ChipColor1..6),
// which UpgradeToQUORVEL2 later extends to ten.
void CreateBaseSchema(Database& db)
{
    QList<JetColumn> tournament {
        {QStringLiteral("TournamentID"), QStringLiteral("COUNTER")},
        {QStringLiteral("LeagueID"), QStringLiteral("LONG")},
        {QStringLiteral("TournamentName"), QStringLiteral("TEXT(50)")},
        {QStringLiteral("Date"), QStringLiteral("DATETIME")},
        {QStringLiteral("PlayersPerTable"), QStringLiteral("INTEGER")},
        {QStringLiteral("AutoDoubleBlind"), QStringLiteral("INTEGER")},
        {QStringLiteral("Big"), QStringLiteral("DOUBLE")},
        {QStringLiteral("Small"), QStringLiteral("DOUBLE")},
        {QStringLiteral("Ante"), QStringLiteral("DOUBLE")},
        {QStringLiteral("MinutesPerSession"), QStringLiteral("LONG")},
        {QStringLiteral("Buyin"), QStringLiteral("DOUBLE")},
        {QStringLiteral("PayAsPercentages"), QStringLiteral("INTEGER")},
        {QStringLiteral("Numberpaid"), QStringLiteral("INTEGER")},
        {QStringLiteral("roundto"), QStringLiteral("INTEGER")},
    };
    for (int n = 1; n <= 6; ++n)
        tournament.append({numbered("ChipAmount", n), QStringLiteral("DOUBLE")});
    for (int n = 1; n <= 6; ++n)
        tournament.append({numbered("ChipColor", n), QStringLiteral("TEXT(50)")});

    // The column list is built before the transaction opens, so only the CREATE statements run
    // inside it. Commit is reached only when all six of them succeed.
    Transaction transaction(db);
    db.execute(CreateTableStatement(QStringLiteral("tblLeague"),
                                    {{QStringLiteral("LeagueID"), QStringLiteral("COUNTER")},
                                     {QStringLiteral("LeagueName"), QStringLiteral("TEXT(50)")},
                                     {QStringLiteral("Rules"), QStringLiteral("MEMO")}}));
    db.execute(CreateTableStatement(
        QStringLiteral("tblLeagueXPlayer"),
        {{QStringLiteral("LeagueID"), QStringLiteral("LONG")}, {QStringLiteral("PlayerID"), QStringLiteral("LONG")}}));
    db.execute(CreateTableStatement(QStringLiteral("tblPlayer"),
                                    {{QStringLiteral("PlayerID"), QStringLiteral("COUNTER")},
                                     {QStringLiteral("PlayerName"), QStringLiteral("TEXT(50)")}}));
    db.execute(CreateTableStatement(QStringLiteral("tblTournament"), tournament));
    db.execute(CreateTableStatement(QStringLiteral("tblPayout"),
                                    {{QStringLiteral("TournamentID"), QStringLiteral("LONG")},
                                     {QStringLiteral("Position"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("Payout"), QStringLiteral("DOUBLE")}}));
    db.execute(CreateTableStatement(QStringLiteral("tblTournamentXPlayer"),
                                    {{QStringLiteral("TournamentID"), QStringLiteral("LONG")},
                                     {QStringLiteral("PlayerID"), QStringLiteral("LONG")},
                                     {QStringLiteral("Table"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("Seat"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("Finish"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("Payout"), QStringLiteral("DOUBLE")},
                                     {QStringLiteral("Buyin"), QStringLiteral("DOUBLE")}}));
    transaction.commit();
}

// Adds the thirty SINGLE blind columns LittleBlind1..15 and BigBlind1..15, plus BlindsLevel, to
// tblTournament. UpgradeToErlanger later moves whatever those blind columns hold into tblLevel and
// drops them again.
void UpgradeToVerona(Database& db)
{
    const QString table = QStringLiteral("tblTournament");
    for (int n = 1; n <= kBlindColumns; ++n) {
        addColumn(db, table, numbered("LittleBlind", n), QStringLiteral("SINGLE"));
        addColumn(db, table, numbered("BigBlind", n), QStringLiteral("SINGLE"));
    }
    addColumn(db, table, QStringLiteral("BlindsLevel"), QStringLiteral("LONG"));
}

// Adds rebuy, add-on and display settings to tournaments, moves league rules onto tournaments,
// adds contact fields to players and money totals to entrants, and replaces the fifteen blind
// column pairs with rows of the new tblLevel. Every copy runs before the drop of its source
// column.
void UpgradeToErlanger(Database& db)
{
    const QString tournament = QStringLiteral("tblTournament");
    const QString entrant = QStringLiteral("tblTournamentXPlayer");
    addColumns(db, tournament,
               {{QStringLiteral("SmallRaise"), QStringLiteral("DOUBLE")},
                {QStringLiteral("BigRaise"), QStringLiteral("DOUBLE")},
                {QStringLiteral("AllowRebuys"), QStringLiteral("INTEGER")},
                {QStringLiteral("AllowAddons"), QStringLiteral("INTEGER")},
                {QStringLiteral("BuyinChipValue"), QStringLiteral("DOUBLE")},
                {QStringLiteral("RebuyAmount"), QStringLiteral("DOUBLE")},
                {QStringLiteral("RebuyChipValue"), QStringLiteral("DOUBLE")},
                {QStringLiteral("NumberRebuys"), QStringLiteral("INTEGER")},
                {QStringLiteral("RebuyUntilLevel"), QStringLiteral("INTEGER")},
                {QStringLiteral("AddonAmount"), QStringLiteral("DOUBLE")},
                {QStringLiteral("AddonChipValue"), QStringLiteral("DOUBLE")},
                {QStringLiteral("NumberAddons"), QStringLiteral("INTEGER")},
                {QStringLiteral("AddonLevel1"), QStringLiteral("INTEGER")},
                {QStringLiteral("AddonLevel2"), QStringLiteral("INTEGER")},
                {QStringLiteral("HouseTakeAmount"), QStringLiteral("DOUBLE")},
                // Created in this letter case; NumberLevels names the same column.
                {QStringLiteral("Numberlevels"), QStringLiteral("INTEGER")},
                {QStringLiteral("Rules"), QStringLiteral("MEMO")},
                {QStringLiteral("CustomMessage"), QStringLiteral("MEMO")},
                {QStringLiteral("CustomPictureType"), QStringLiteral("INTEGER")},
                {QStringLiteral("CustomPictureLocation"), QStringLiteral("TEXT(255)")}});

    // Each tournament takes over its league's rules; a tournament whose
    // league is gone keeps none.
    db.execute(QStringLiteral("UPDATE tblTournament SET Rules = tblLeague.Rules FROM tblLeague "
                              "WHERE tblLeague.LeagueID = tblTournament.LeagueID"));
    // Dropped only after the UPDATE above has copied it onto the tournaments; swapping the two
    // would lose every league's rules.
    dropColumn(db, QStringLiteral("tblLeague"), QStringLiteral("Rules"));

    addColumns(db, QStringLiteral("tblPlayer"),
               {{QStringLiteral("FirstName"), QStringLiteral("TEXT(50)")},
                {QStringLiteral("LastName"), QStringLiteral("TEXT(50)")},
                {QStringLiteral("Phone"), QStringLiteral("TEXT(20)")},
                {QStringLiteral("Email"), QStringLiteral("TEXT(50)")},
                {QStringLiteral("Address"), QStringLiteral("TEXT(50)")},
                {QStringLiteral("Address2"), QStringLiteral("TEXT(50)")},
                {QStringLiteral("City"), QStringLiteral("TEXT(50)")},
                {QStringLiteral("State"), QStringLiteral("TEXT(20)")},
                {QStringLiteral("Zip"), QStringLiteral("TEXT(20)")},
                {QStringLiteral("Country"), QStringLiteral("TEXT(50)")}});

    addColumns(db, entrant,
               {{QStringLiteral("TotalRebuy"), QStringLiteral("DOUBLE")},
                {QStringLiteral("TotalAddon"), QStringLiteral("DOUBLE")},
                {QStringLiteral("TotalBuyin"), QStringLiteral("DOUBLE")},
                {QStringLiteral("HouseFee"), QStringLiteral("DOUBLE")},
                {QStringLiteral("TotalChipValue"), QStringLiteral("DOUBLE")},
                {QStringLiteral("NumRebuys"), QStringLiteral("INTEGER")},
                {QStringLiteral("NumAddons"), QStringLiteral("INTEGER")}});
    // Existing entrants keep what they paid, now as TotalBuyin. The old Buyin column is dropped
    // right after, so this copy must come first.
    db.execute(QStringLiteral("UPDATE tblTournamentXPlayer SET TotalBuyin = Buyin"));
    dropColumn(db, entrant, QStringLiteral("Buyin"));

    db.execute(CreateTableStatement(QStringLiteral("tblLevel"),
                                    {{QStringLiteral("LevelID"), QStringLiteral("COUNTER"), QStringLiteral("PKLevel")},
                                     {QStringLiteral("TournamentID"), QStringLiteral("LONG")},
                                     {QStringLiteral("LevelNumber"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("Ante"), QStringLiteral("DOUBLE")},
                                     {QStringLiteral("SmallBlind"), QStringLiteral("DOUBLE")},
                                     {QStringLiteral("BigBlind"), QStringLiteral("DOUBLE")},
                                     {QStringLiteral("SmallRaise"), QStringLiteral("DOUBLE")},
                                     {QStringLiteral("BigRaise"), QStringLiteral("DOUBLE")},
                                     {QStringLiteral("SessionTime"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("BreakAfter"), QStringLiteral("INTEGER")}}));
    // Must follow the CREATE of tblLevel and come before the drops below, because it reads the
    // blind columns and writes the new table.
    moveBlindsToLevels(db);
    // Fifteen matches the number of rows moveBlindsToLevels just wrote for each tournament.
    setAll(db, tournament, QStringLiteral("NumberLevels"), kBlindColumns);
    for (int n = 1; n <= kBlindColumns; ++n) {
        dropColumn(db, tournament, numbered("LittleBlind", n));
        dropColumn(db, tournament, numbered("BigBlind", n));
    }
}

// Adds a free-text Prize to payouts and sets it to the empty string on every existing row, so
// readers get text rather than Null for old payouts.
void UpgradeToVegas(Database& db)
{
    addColumn(db, QStringLiteral("tblPayout"), QStringLiteral("Prize"), QStringLiteral("varchar(255)"));
    db.execute(QStringLiteral("UPDATE tblPayout SET Prize = '' WHERE Prize IS NULL"));
}

// Changes nothing in the layout but keeps its place in the chain. A file stamped VEGAS10 is still
// found by CheckDatabaseVersion and resumes at NYNYLV, and a file stamped VEGAS gets VEGAS10
// written on its way through.
void UpgradeToVegas10(Database&) { }

void UpgradeToNYNYLV(Database& db)
{
    const QString tournament = QStringLiteral("tblTournament");
    // Thirteen tournament columns in all: six estimates, StartingChipCount1..6 and the
    // table-reduction flag. Each is set to 0 for existing rows by the setAll below.
    QList<JetColumn> estimates {
        {QStringLiteral("EstNumberofPlayers"), QStringLiteral("INTEGER")},
        {QStringLiteral("EstNumberofRebuys"), QStringLiteral("INTEGER")},
        {QStringLiteral("EstNumberofAddons"), QStringLiteral("INTEGER")},
        {QStringLiteral("EstDurationOfTournament"), QStringLiteral("INTEGER")},
        {QStringLiteral("EstTimeForBreaks"), QStringLiteral("INTEGER")},
        {QStringLiteral("EstNumberofBreaks"), QStringLiteral("INTEGER")},
    };
    for (int n = 1; n <= 6; ++n)
        estimates.append({numbered("StartingChipCount", n), QStringLiteral("INTEGER")});
    estimates.append({QStringLiteral("NotifyWhenTablesCanBeReduced"), QStringLiteral("INTEGER")});

    addColumns(db, tournament, estimates);
    // Points can be fractional, so they are kept as reals.
    addColumn(db, QStringLiteral("tblPayout"), QStringLiteral("Points"), QStringLiteral("DOUBLE"));
    addColumn(db, QStringLiteral("tblTournamentXPlayer"), QStringLiteral("Points"), QStringLiteral("DOUBLE"));
    setAll(db, tournament, estimates, 0);
    setAll(db, QStringLiteral("tblPayout"), QStringLiteral("Points"), 0);
    setAll(db, QStringLiteral("tblTournamentXPlayer"), QStringLiteral("Points"), 0);
    db.execute(CreateTableStatement(
        QStringLiteral("tblDefaultSmallBlind"),
        {{QStringLiteral("DefaultSmallBlindID"), QStringLiteral("COUNTER"), QStringLiteral("PKLevel")},
         {QStringLiteral("Amount"), QStringLiteral("DOUBLE")}}));
}

// Widens PlayerName from TEXT(50) to TEXT(255): copy it into a temporary column, drop it, re-add
// it at the new size, copy the names back, then drop the temporary column. Each statement depends
// on the one before, so the order cannot change.
void UpgradeToQUORVEL(Database& db)
{
    const QString player = QStringLiteral("tblPlayer");
    addColumn(db, player, QStringLiteral("PlayerNameTemp"), QStringLiteral("TEXT(50)"));
    db.execute(QStringLiteral("UPDATE tblPlayer SET PlayerNameTemp = PlayerName"));
    dropColumn(db, player, QStringLiteral("PlayerName"));
    addColumn(db, player, QStringLiteral("PlayerName"), QStringLiteral("TEXT(255)"));
    db.execute(QStringLiteral("UPDATE tblPlayer SET PlayerName = PlayerNameTemp"));
    dropColumn(db, player, QStringLiteral("PlayerNameTemp"));
}

// Extends chips from six to ten: amounts, colours and starting counts for chips 7..10 (twelve
// columns), plus a picture path for all ten chips. It then creates tblAward.
void UpgradeToQUORVEL2(Database& db)
{
    const QString tournament = QStringLiteral("tblTournament");
    QList<JetColumn> amounts, colours, counts, pictures;
    for (int n = 7; n <= 10; ++n) {
        amounts.append({numbered("ChipAmount", n), QStringLiteral("DOUBLE")});
        colours.append({numbered("ChipColor", n), QStringLiteral("TEXT(50)")});
        counts.append({numbered("StartingChipCount", n), QStringLiteral("INTEGER")});
    }
    for (int n = 1; n <= 10; ++n)
        pictures.append({numbered("ChipPicture", n), QStringLiteral("TEXT(255)")});

    addColumns(db, tournament, amounts + colours + counts);
    setAll(db, tournament, amounts, 0);
    // Unused chip slots hold the text "Not Used" rather than Null. Amounts and counts start at 0
    // and picture paths start empty.
    setAll(db, tournament, colours, QStringLiteral("Not Used"));
    setAll(db, tournament, counts, 0);
    addColumns(db, tournament, pictures);
    setAll(db, tournament, pictures, QStringLiteral(""));
    db.execute(
        CreateTableStatement(QStringLiteral("tblAward"),
                             {{QStringLiteral("AwardID"), QStringLiteral("COUNTER"), QStringLiteral("PKSpecialPayout")},
                              {QStringLiteral("TournamentID"), QStringLiteral("INTEGER")},
                              {QStringLiteral("IsBounty"), QStringLiteral("INTEGER")},
                              {QStringLiteral("BountyPlayerID"), QStringLiteral("INTEGER")},
                              {QStringLiteral("Description"), QStringLiteral("TEXT(255)")},
                              {QStringLiteral("Payout"), QStringLiteral("DOUBLE")},
                              {QStringLiteral("Points"), QStringLiteral("DOUBLE")},
                              {QStringLiteral("AwardedToPlayerID"), QStringLiteral("INTEGER")}}));
}

// Creates tblFont and adds Kills, EliminatedByPlayerID and ChipCount to entrants, each set to 0 on
// existing entrants.
void UpgradeToBengals(Database& db)
{
    db.execute(CreateTableStatement(QStringLiteral("tblFont"),
                                    {{QStringLiteral("FontID"), QStringLiteral("COUNTER"), QStringLiteral("PKFont")},
                                     {QStringLiteral("Description"), QStringLiteral("TEXT(255)")},
                                     {QStringLiteral("LabelText"), QStringLiteral("TEXT(255)")},
                                     {QStringLiteral("FontColor"), QStringLiteral("TEXT(55)")},
                                     {QStringLiteral("FontName"), QStringLiteral("TEXT(100)")},
                                     {QStringLiteral("FontBold"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("FontItalic"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("FontSize"), QStringLiteral("INTEGER")},
                                     {QStringLiteral("HeaderColor"), QStringLiteral("TEXT(55)")},
                                     {QStringLiteral("Visible"), QStringLiteral("INTEGER")}}));
    const QString entrant = QStringLiteral("tblTournamentXPlayer");
    const QList<JetColumn> columns {{QStringLiteral("Kills"), QStringLiteral("INTEGER")},
                                    {QStringLiteral("EliminatedByPlayerID"), QStringLiteral("INTEGER")},
                                    {QStringLiteral("ChipCount"), QStringLiteral("SINGLE")}};
    addColumns(db, entrant, columns);
    setAll(db, entrant, columns, 0);
}

// Adds the seven automatic points and bounty settings to tournaments, and a reminder text and wait
// flag to levels. Existing rows then get 0 or the empty string in each.
void UpgradeToVantish(Database& db)
{
    const QString tournament = QStringLiteral("tblTournament");
    const QString level = QStringLiteral("tblLevel");
    const QList<JetColumn> autoPoints {{QStringLiteral("UseAutoPointsAll"), QStringLiteral("INTEGER")},
                                       {QStringLiteral("UseAutoPointsbyPosition"), QStringLiteral("INTEGER")},
                                       {QStringLiteral("AutoPointsAllPlayers"), QStringLiteral("DOUBLE")},
                                       {QStringLiteral("AutoPointsByPositionFactor"), QStringLiteral("DOUBLE")},
                                       {QStringLiteral("gintAutoBountyType"), QStringLiteral("INTEGER")},
                                       {QStringLiteral("gdblAutoBountyDollars"), QStringLiteral("DOUBLE")},
                                       {QStringLiteral("gdblAutoBountyPoints"), QStringLiteral("DOUBLE")}};
    addColumns(db, tournament, autoPoints);
    addColumn(db, level, QStringLiteral("Reminder"), QStringLiteral("TEXT(255)"));
    addColumn(db, level, QStringLiteral("WaitOnReminder"), QStringLiteral("INTEGER"));
    setAll(db, tournament, autoPoints, 0);
    setAll(db, level, QStringLiteral("Reminder"), QStringLiteral(""));
    setAll(db, level, QStringLiteral("WaitOnReminder"), 0);
}

// The chain is built once, on the first call, and shared. Its order is the upgrade order, because
// CheckDatabaseVersion resumes at the index after the stored code's match. code must be upper case
// to match the upper-cased stored value; stamp is what gets stored, so ERLANGER writes "Erlanger"
// and is still found on the next start. A step inserted before an existing one would never run on
// files already past that point.
const std::vector<UpgradeStep>& UpgradeSteps()
{
    static const std::vector<UpgradeStep> steps {
        {QStringLiteral("VERONA"), QStringLiteral("VERONA"), UpgradeToVerona},
        {QStringLiteral("ERLANGER"), QStringLiteral("Erlanger"), UpgradeToErlanger},
        {QStringLiteral("VEGAS"), QStringLiteral("VEGAS"), UpgradeToVegas},
        {QStringLiteral("VEGAS10"), QStringLiteral("VEGAS10"), UpgradeToVegas10},
        {QStringLiteral("NYNYLV"), QStringLiteral("NYNYLV"), UpgradeToNYNYLV},
        {QStringLiteral("QUORVEL"), QStringLiteral("QUORVEL"), UpgradeToQUORVEL},
        {QStringLiteral("QUORVEL2"), QStringLiteral("QUORVEL2"), UpgradeToQUORVEL2},
        {QStringLiteral("BENGALS"), QStringLiteral("BENGALS"), UpgradeToBengals},
        {QStringLiteral("VANTISH"), QStringLiteral("VANTISH"), UpgradeToVantish},
    };
    return steps;
}

namespace {

// Whether the table has every one of the columns ("A, B"), in any letter case
// as the engine takes them.
bool hasColumns(Database& db, const char* table, const char* columns)
{
    QStringList present;
    for (Recordset rs = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {QLatin1String(table)});
         !rs.eof(); rs.moveNext())
        present << rs.value(QStringLiteral("name")).toString();
    // The list is split on exactly ", ", so callers must write a comma followed by one space. Each
    // name must then be present, ignoring letter case, for the result to be true.
    const QStringList wanted = QString::fromLatin1(columns).split(QStringLiteral(", "));
    return std::ranges::all_of(wanted,
                               [&present](const QString& c) { return present.contains(c, Qt::CaseInsensitive); });
}

} // namespace

// These names must match the two columns AddTypedWinningsColumns adds.
QStringList TypedWinningsColumns() { return {QStringLiteral("TypedPayout"), QStringLiteral("TypedDeal")}; }

// Runs after the chain on every start and does nothing once both columns exist. A file without a
// table of exactly the name tblTournamentXPlayer is left alone.
void AddTypedWinningsColumns(Database& db)
{
    const char* entrants = "tblTournamentXPlayer";
    if (!db.tableNames().contains(QLatin1String(entrants)))
        return;
    const QList<JetColumn> columns {{QStringLiteral("TypedPayout"), QStringLiteral("DOUBLE")},
                                    {QStringLiteral("TypedDeal"), QStringLiteral("INTEGER")}};
    // Each column is checked and added on its own, so a file that already has TypedPayout but not
    // TypedDeal gets only TypedDeal.
    for (const JetColumn& column : columns)
        if (!hasColumns(db, entrants, column.name.toLatin1().constData()))
            addColumn(db, QLatin1String(entrants), column.name, column.type);
}

// Each entry's columns string is both checked by hasColumns and pasted into the CREATE INDEX text.
// It must therefore be a valid column list in the ", " form that hasColumns splits.
void CreateLookupIndexes(Database& db)
{
    static const struct {
        const char* name;
        const char* table;
        const char* columns;
    } indexes[] = {
        {"idxTournamentXPlayerKey", "tblTournamentXPlayer", "TournamentID, PlayerID"},
        {"idxPayoutKey", "tblPayout", "TournamentID, Position"},
        {"idxLevelKey", "tblLevel", "TournamentID, LevelNumber"},
        {"idxAwardTournament", "tblAward", "TournamentID"},
        {"idxLeagueXPlayerKey", "tblLeagueXPlayer", "LeagueID, PlayerID"},
    };
    // The table list is read once. A table whose name differs from the listed one only in letter
    // case counts as missing, and its index is skipped.
    const QStringList tables = db.tableNames();
    for (const auto& index : indexes) {
        if (!tables.contains(QLatin1String(index.table)) || !hasColumns(db, index.table, index.columns))
            continue;
        // IF NOT EXISTS means repeat starts leave an existing index of that name untouched.
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                       .arg(QLatin1String(index.name), QLatin1String(index.table), QLatin1String(index.columns)));
    }
}

// Brings the open file to the current layout and returns true, or shows the first error and
// returns false.
bool CheckDatabaseVersion(Database& db)
{
    try {
        // Only a table of exactly this name counts; one in other letter case
        // makes the CREATE TABLE fail, and that error is shown.
        if (!db.tableNames().contains(QStringLiteral("tblVersion"), Qt::CaseSensitive))
            createVersionTable(db);

        // The recordset sits on tblVersion's row, and this same recordset is edited after each
        // step, so every stamp overwrites that one row.
        Recordset version = db.openTable(QStringLiteral("tblVersion"));
        // Upper-cased so that the mixed-case stamp "Erlanger" equals its code ERLANGER. A Null
        // value becomes the empty string and matches nothing.
        const QString code = version.value(QStringLiteral("DatabaseVersion")).toString().toUpper();
        const std::vector<UpgradeStep>& steps = UpgradeSteps();
        size_t next = steps.size(); // the current layout, or a code outside the chain
        // Example: a stored "Erlanger" matches steps[1], so next is 2 and VEGAS through VANTISH
        // run. "VANTISH" gives 9, the list size, so nothing runs. "INITIAL" starts at VERONA.
        if (code == QLatin1String("INITIAL"))
            next = 0;
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i].code == code)
                next = i + 1;

        // Steps committed before a failing one stay committed with their stamps, so the next start
        // resumes at the step that failed.
        for (; next < steps.size(); ++next) {
            Transaction transaction(db);
            steps[next].apply(db);
            version.edit();
            version.setValue(QStringLiteral("DatabaseVersion"), steps[next].stamp);
            version.update();
            transaction.commit();
        }
        // Reached only when every step succeeded. These two calls run on every start whatever the
        // stored version, and an error in them also ends in the message and false.
        AddTypedWinningsColumns(db);
        CreateLookupIndexes(db);
        return true;
    } catch (const std::exception& e) { // a DatabaseError's what() is its text
        prompter().message(QString::fromUtf8(e.what()));
        return false;
    }
}
