/*
 * Checks the league statistics window against one league of three players over two tournaments,
 * plus a second league whose tournament must not be listed. Form_Load fills the tick list of
 * tournaments and the FlexGrid. Ticks take effect only on Refresh, header clicks re-sort, and the
 * export writes the shown texts as quoted CSV. Later tests vary the currency symbol and the
 * amounts to check that headers wrap, names elide and large numbers show whole. SetUp makes the
 * league current, and TearDown resets the process-wide openTournament() and programSettings() so
 * that no test leaks into the next.
 */
#include "gui/home/frmStats.h"

#include "LeagueTestData.h"
#include "core/platform/Twips.h"
#include "core/store/CurrentLeague.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/ctlButton.h"
#include "gui/shared/frmExport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class frmStatsTest : public LeagueDatabaseTest {
protected:
    void SetUp() override
    {
        LeagueDatabaseTest::SetUp();
        // The window reads through the program's database, so it is pointed at this test's one.
        setProgramDatabase(&db);
        programSettings().gstrCurrencySymbol = QStringLiteral("$");
        league = addLeague(QStringLiteral("Tuesday"));
        const Long al = addPlayer(QStringLiteral("Al"), {league});
        const Long bo = addPlayer(QStringLiteral("bo"), {league});
        const Long cy = addPlayer(QStringLiteral("Cy"), {league});
        first = addTournament(league, QStringLiteral("Week 1"));
        second = addTournament(league, QStringLiteral("Week 2"));
        addTournament(addLeague(QStringLiteral("Friday")), QStringLiteral("Away"));
        // These are the figures the checks below rely on. Al pays 20+20 and wins 7.25+100, so 40
        // in, 107.25 out and 67.25 profit. bo pays 20 and wins nothing, a profit of -20. Cy pays
        // 20 and wins 1500, a profit of 1480.
        enter(first, al, 1, 20, 7.25);
        enter(first, bo, 2, 20, 0);
        enter(first, cy, 3, 20, 1500);
        enter(second, al, 1, 20, 100);
        LoadLeague(db, openTournament(), league);
    }

    void TearDown() override
    {
        openTournament() = OpenTournament();
        programSettings() = ProgramSettings();
        LeagueDatabaseTest::TearDown();
    }

    void enter(Long tournament, Long player, int finish, double buyin, double payout)
    {
        db.execute(QStringLiteral("INSERT INTO tblTournamentXPlayer (TournamentID, PlayerID, Finish, TotalBuyin, "
                                  "Payout) VALUES (?, ?, ?, ?, ?)"),
                   {tournament, player, finish, buyin, payout});
    }

    // Each data row's name and the cell of one column.
    static QString column(const FlexGrid& grid, long col)
    {
        QStringList rows;
        // Row 0 is the caption row, so data start at row 1.
        for (long row = 1; row < grid.Rows(); ++row)
            rows << grid.TextMatrix(row, 0) + u':' + grid.TextMatrix(row, col);
        return rows.join(u' ');
    }

    // A click on a header cell, as the user makes it.
    static void clickHeader(FlexGrid& grid, long col)
    {
        // Takes the caption cell's centre in grid coordinates and sends the press to the child
        // widget under it, in that child's own coordinates, so the grid's mouse handling sees a
        // real click.
        const QPoint at = grid.CellRect(0, col).center();
        QWidget* target = grid.childAt(at);
        ASSERT_NE(target, nullptr);
        const QPoint local = target->mapFrom(&grid, at);
        QTest::mousePress(target, Qt::LeftButton, {}, local);
        QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    }

    Long league = 0, first = 0, second = 0;
};

TEST_F(frmStatsTest, OpensOnEveryTournamentOfTheLeagueSortedByTotalPayDescending)
{
    frmStats w;
    w.Form_Load();
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("League Stats"));
    ASSERT_EQ(w.lstTournaments->count(), 2);
    EXPECT_EQ(w.lstTournaments->item(0)->text(), QStringLiteral("Week 1"));
    // Every tournament of the league opens ticked, and the other league's tournament is not
    // listed.
    EXPECT_EQ(w.lstTournaments->item(1)->checkState(), Qt::Checked);

    FlexGrid& g = *w.grid;
    ASSERT_EQ(g.Cols(), 20);
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("Total Buyin $"));
    EXPECT_EQ(g.TextMatrix(0, 19), QStringLiteral("# 10th"));
    // Heights and widths are in twips.
    EXPECT_EQ(g.RowHeight(0), 500);
    EXPECT_EQ(g.ColWidth(0), 1200);
    EXPECT_EQ(g.ColWidth(9), 550);
    EXPECT_EQ(g.ColAlignment(5), 7);
    // Rows run by total payout, highest first: 1500, 107.25, 0. Totals here take a thousands
    // separator.
    EXPECT_EQ(column(g, 4), QStringLiteral("Cy:1,500 Al:107.25 bo:0"));
    // Column 1 counts tournaments entered, and Al entered both.
    EXPECT_EQ(column(g, 1), QStringLiteral("Cy:1 Al:2 bo:1"));

    // Ticks change nothing until Refresh, which sorts the other way round.
    w.lstTournaments->item(0)->setCheckState(Qt::Unchecked);
    // Uncheck All clears every tick but leaves the grid as it was.
    QTest::mouseClick(w.cmdUncheckAll, Qt::LeftButton);
    EXPECT_EQ(w.lstTournaments->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(column(g, 4), QStringLiteral("Cy:1,500 Al:107.25 bo:0"));
    QTest::mouseClick(w.cmdCheckAll, Qt::LeftButton);
    w.lstTournaments->item(0)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    // With only Week 2 ticked, Al's 100 is the only payout, and the rows now run from the lowest
    // total up.
    EXPECT_EQ(column(g, 4), QStringLiteral("bo:0 Cy:0 Al:100"));
    QTest::mouseClick(w.cmdUncheckAll, Qt::LeftButton);
    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    // With no tournament ticked, every player still has a row, all zeros.
    EXPECT_EQ(column(g, 7), QStringLiteral("Al:.00 bo:.00 Cy:.00"));
    EXPECT_EQ(column(g, 5), QStringLiteral("Al:0.0 bo:0.0 Cy:0.0"));

    // Made as small as it goes, every part keeps a size of its own.
    w.resize(1, 1);
    for (QWidget* part : std::initializer_list<QWidget*> {w.lstTournaments, w.grid, w.cmdRefresh}) {
        EXPECT_GT(part->height(), 0) << part->objectName().toStdString();
        EXPECT_GT(part->width(), 0) << part->objectName().toStdString();
    }
    // The grid ends above the Close button, so the two never overlap, even at the smallest size.
    EXPECT_LT(w.grid->geometry().bottom(), w.btnClose->geometry().top());
}

TEST_F(frmStatsTest, HeaderClicksSortOnTheNumbersAndTheExportHoldsTheTextsShown)
{
    frmStats w;
    w.Form_Load();
    w.show();
    FlexGrid& g = *w.grid;

    clickHeader(g, 6); // Prof./ Loss $: ascending, the cells as written
    // Ascending profit gives -20.00, 67.25, 1480.00; these cells show two decimals and no
    // separator.
    EXPECT_EQ(column(g, 6), QStringLiteral("bo:-20.00 Al:67.25 Cy:1480.00"));
    clickHeader(g, 6);
    EXPECT_EQ(column(g, 6), QStringLiteral("Cy:1480.00 Al:67.25 bo:-20.00"));
    // bo sorts between Al and Cy, so names compare without regard to case.
    clickHeader(g, 0); // the names, ascending
    EXPECT_EQ(column(g, 6), QStringLiteral("Al:67.25 bo:-20.00 Cy:1480.00"));

    QString proposed;
    // The export dialog runs modally, so a zero-delay timer inspects it once its event loop runs,
    // reads the proposed file and presses OK.
    QTimer::singleShot(0, [&proposed] {
        auto* dialog = qobject_cast<frmExport*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->txtFile->text();
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    // The export button's face is its child label lbl, which takes the click.
    QTest::mouseClick(w.btnExport->findChild<QLabel*>(QStringLiteral("lbl")), Qt::LeftButton);
    EXPECT_EQ(proposed, path(QStringLiteral("Stats.csv")));
    EXPECT_EQ(prompts.messages, QStringList {QStringLiteral("Complete.")});
    QFile file(proposed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The file splits into five parts: the caption line, three player lines and the empty piece
    // after the final newline.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("\"Player\",\"# Tourn.\",\"Total Buyin $\","));
    EXPECT_TRUE(lines[1].startsWith(
        "\"Al\",\"2\",\"40\",\"53.62\",\"107.25\",\"168.1\",\"67.25\",\"1.00\",\"0\",\"0\",\"2\","));
    // Cy's row: 1480/20 = 74 times the buy-in, shown as the percentage 7400.0, with pay shown with
    // separators but profit without.
    EXPECT_TRUE(lines[3].startsWith("\"Cy\",\"1\",\"20\",\"1,500\",\"1,500\",\"7400.0\",\"1480.00\",\"3.00\","));
}

TEST_F(frmStatsTest, NamesKeepToOneLineWhileTheHeadersWrap)
{
    const QString longName = QStringLiteral("Bartholomew O'Hara-Llewellyn, \"Bart\" Jr.");
    // The added player has no entries, yet still gets a row.
    addPlayer(longName, {league});
    frmStats w;
    w.Form_Load();
    const FlexGrid& g = *w.grid;
    EXPECT_EQ(g.ShownText(0, 2), QStringLiteral("Total Buyin $"));
    long row = 1;
    while (row < g.Rows() && g.TextMatrix(row, 0) != longName)
        ++row;
    ASSERT_LT(row, g.Rows());
    const QString shown = g.ShownText(row, 0);
    // The name is elided at the right: the shown text is a prefix of the name followed by an
    // ellipsis.
    EXPECT_TRUE(shown.endsWith(u'…') && longName.startsWith(shown.chopped(1))) << shown.toStdString();
}

TEST_F(frmStatsTest, AmountsOfMillionsShowWholeAndNameTheCurrency)
{
    // In won every total runs to millions; profit and loss the longest.
    programSettings().gstrCurrencySymbol = QStringLiteral("\u20a9");
    const Long week3 = addTournament(league, QStringLiteral("Week 3"));
    const Long dee = addPlayer(QStringLiteral("Dee"), {league});
    // Dee's profit is 1,618,033,988.75 - 27,375,000 = 1,590,658,988.75. Dee also has the largest
    // total payout, so Dee sorts to row 1.
    enter(week3, dee, 1, 27375000, 1618033988.75);
    enter(week3, addPlayer(QStringLiteral("Eve"), {league}), 2, 987654321, 0);
    frmStats w;
    w.Form_Load();
    w.show();
    const FlexGrid& g = *w.grid;
    EXPECT_EQ(g.TextMatrix(0, 6), QStringLiteral("Prof./ Loss \u20a9"));
    EXPECT_EQ(g.TextMatrix(1, 6), QStringLiteral("1590658988.75"));
    // In every data cell ShownText equals the full text, so no amount is elided.
    for (long row = 1; row < g.Rows(); ++row)
        for (long col = 1; col < g.Cols(); ++col)
            EXPECT_EQ(g.ShownText(row, col), g.TextMatrix(row, col)) << row << ',' << col;
    // Columns of small figures and the names keep their widths.
    EXPECT_EQ(g.ColWidth(0), 1200);
    EXPECT_EQ(g.ColWidth(10), 550);
}

// The captions that name the currency wrap in their columns; "Total Buyin
// EUR" needs a third line, which the header row makes room for, and with
// "$" the row keeps its two lines.
TEST_F(frmStatsTest, EveryCaptionShowsAllItsLinesWhateverTheCurrency)
{
    // The height is large enough that wrapping depends only on the width given.
    const QRect tall(0, 0, 0, 100000);
    for (const char* symbol : {"$", "EUR ", "\u20a9"}) {
        programSettings().gstrCurrencySymbol = QString::fromUtf8(symbol);
        frmStats w;
        w.Form_Load();
        w.show();
        const FlexGrid& g = *w.grid;
        const QFontMetrics metrics(g.font());
        const int rowPixels = TwipsToPixels(int(g.RowHeight(0)));
        for (long col = 0; col < g.Cols(); ++col) {
            // Room for text is the column width in pixels less the cell margin on each side; the
            // wrapped caption must fit in the caption row's height.
            const int room = TwipsToPixels(int(g.ColWidth(col))) - 2 * FlexGrid::CellTextMargin;
            const QRect lines
                = metrics.boundingRect(tall.adjusted(0, 0, room, 0), Qt::TextWordWrap, g.TextMatrix(0, col));
            EXPECT_LE(lines.height() + 2, rowPixels) << symbol << ": " << g.TextMatrix(0, col).toStdString();
        }
        if (QString::fromUtf8(symbol) == QStringLiteral("$")) {
            EXPECT_EQ(g.RowHeight(0), 500);
        }
    }
}
