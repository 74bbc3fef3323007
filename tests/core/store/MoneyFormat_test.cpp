/*
 * Checks three things: how MoneyFormat builds a number pattern from a currency symbol and a comma
 * setting, how FormatMoney writes an amount in such a pattern, and how CaptionWithCurrency puts
 * the set symbol into a caption.
 */
#include "core/store/MoneyFormat.h"

#include <gtest/gtest.h>
#include <limits>

TEST(MoneyFormat, CommaSeparatorOneMeansThousandsSeparators)
{
    // Only a setting that reads as 1, "1" or "1.0", adds the thousands separator; "0" and text
    // that is no number leave it out.
    EXPECT_EQ(MoneyFormat(QStringLiteral("$"), QStringLiteral("1")), QStringLiteral("$#,##0"));
    EXPECT_EQ(MoneyFormat(QStringLiteral("$"), QStringLiteral("1.0")), QStringLiteral("$#,##0"));
    EXPECT_EQ(MoneyFormat(QStringLiteral("$"), QStringLiteral("0")), QStringLiteral("$##0"));
    EXPECT_EQ(MoneyFormat(QStringLiteral("$"), QStringLiteral("yes")), QStringLiteral("$##0"));
    // An empty symbol leaves just the number pattern.
    EXPECT_EQ(MoneyFormat(QString(), QStringLiteral("1")), QStringLiteral("#,##0"));
}

TEST(FormatMoney, WholeAmountsInUnitsAmountsWithCentsToTheCent)
{
    struct Case {
        double amount;
        const char* format;
        const char* expected;
    };
    // Some traces: 2.125 is 212.5 cents, a half that goes to the even 212, giving $2.12. -0.004
    // rounds to 0 cents and so loses its minus sign. 24.999999999 rounds to 2500 cents, a whole
    // amount, so no decimals show.
    const Case cases[] = {
        {1500, "$#,##0", "$1,500"},
        {1500, "$##0", "$1500"},
        {25, "$#,##0", "$25"},
        {100000, "$#,##0", "$100,000"},
        {10000, "EUR #,##0", "EUR 10,000"},
        {1000000, "\u20a9#,##0",
         "\u20a9"
         "1,000,000"},
        {0, "$##0", "$0"},
        {2.5, "EUR #,##0", "EUR 2.50"},
        {42.7, "$#,##0", "$42.70"},
        {1007.5, "EUR #,##0", "EUR 1,007.50"},
        {1007.5, "EUR ##0", "EUR 1007.50"},
        {1234567.25, "$#,##0", "$1,234,567.25"},
        {1234567.05, "\u20a9##0",
         "\u20a9"
         "1234567.05"},
        {0.05, "$#,##0", "$0.05"},
        {-13.5, "$#,##0", "-$13.50"},
        {-12.75, "EUR #,##0", "-EUR 12.75"},
        {-1180, "$#,##0", "-$1,180"},
        {-0.4, "$#,##0", "-$0.40"},
        // Decided on the amount in cents: binary noise is no cents, and a
        // half cent goes to the even neighbour.
        {0.1 + 0.2, "$#,##0", "$0.30"},
        {12.1 * 7, "$#,##0", "$84.70"},
        {24.999999999, "$#,##0", "$25"},
        {2.125, "$#,##0", "$2.12"},
        {-0.004, "$#,##0", "$0"},
        {std::numeric_limits<double>::quiet_NaN(), "$#,##0", "$0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMoney(c.amount, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected)) << c.amount;
}

TEST(FormatMoney, ACaptionNamesTheSetCurrency)
{
    const QString pot = QStringLiteral("Total $ in Pot");
    EXPECT_EQ(CaptionWithCurrency(pot, QStringLiteral("$")), pot);
    EXPECT_EQ(CaptionWithCurrency(pot, QStringLiteral("EUR ")), QStringLiteral("Total EUR in Pot"));
    EXPECT_EQ(CaptionWithCurrency(pot, QStringLiteral("\u20a9")), QStringLiteral("Total \u20a9 in Pot"));
    // With no symbol the "$" word goes and the caption keeps single spaces between the other
    // words.
    EXPECT_EQ(CaptionWithCurrency(pot, QString()), QStringLiteral("Total in Pot"));
    // The symbol is trimmed before it replaces the "$".
    EXPECT_EQ(CaptionWithCurrency(QStringLiteral("$"), QStringLiteral(" EUR ")), QStringLiteral("EUR"));
    // Only a "$" standing as a word names the currency.
    EXPECT_EQ(CaptionWithCurrency(QStringLiteral("Pot in $$"), QStringLiteral("EUR ")), QStringLiteral("Pot in $$"));
}

TEST(FormatMoney, TheCurrencySymbolIsWrittenAsTyped)
{
    EXPECT_EQ(FormatMoney(1500, QStringLiteral("EUR #,##0")), QStringLiteral("EUR 1,500"));
    // Format characters inside the symbol are text, not placeholders.
    EXPECT_EQ(FormatMoney(1500, MoneyFormat(QStringLiteral("#0,"), QStringLiteral("1"))), QStringLiteral("#0,1,500"));
    // With the separator setting off, the "0#" symbol is still copied as text ahead of the plain
    // 1500.
    EXPECT_EQ(FormatMoney(1500, MoneyFormat(QStringLiteral("0#"), QStringLiteral("0"))), QStringLiteral("0#1500"));
    EXPECT_EQ(FormatMoney(1500, MoneyFormat(QStringLiteral("\u20ac"), QStringLiteral("1"))),
              QStringLiteral("\u20ac1,500"));
}
