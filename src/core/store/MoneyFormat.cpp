/*
 * Builds the settings' money format (a currency symbol followed by a digit pattern), reads the
 * symbol back from it, and writes amounts in whole cents. Captions get the set currency in place
 * of a lone "$" word.
 */
#include "core/store/MoneyFormat.h"

#include "core/store/MoneyRules.h"
#include "core/store/Nz.h"

#include <QStringList>
#include <cmath>

namespace {
const QString kGrouped = QStringLiteral("#,##0");
const QString kPlain = QStringLiteral("##0");
constexpr double CentsPerUnit = 100;
} // namespace

QString MoneyFormat(const QString& CurrencySymbol, const QString& CommaSeparator)
{
    double comma = 0;
    // Text that does not read as a number, or reads as anything but 1, gives the plain pattern.
    const bool grouped = ReadsAsNumber(QVariant(CommaSeparator), &comma) && comma == 1;
    return CurrencySymbol + (grouped ? kGrouped : kPlain);
}

QString MoneySymbol(const QString& Format)
{
    QString symbol = Format;
    // kGrouped is tried first because a grouped format also ends with "##0", which would leave
    // "#," in the symbol.
    if (Format.endsWith(kGrouped))
        symbol.chop(kGrouped.size());
    else if (Format.endsWith(kPlain))
        symbol.chop(kPlain.size());
    return symbol;
}

QString FormatMoney(double Amount, const QString& Format)
{
    const QString symbol = MoneySymbol(Format);
    const bool grouped = Format.endsWith(kGrouped);

    // Decided on the amount in cents, so that the noise of binary fractions
    // (0.1 + 0.2) is never taken for cents.
    const double cents = Cents(Amount);
    // -1350 cents splits into units 13 and rest 50, written "-$13.50".
    const double units = std::trunc(std::fabs(cents) / CentsPerUnit);
    const double rest = std::fabs(cents) - units * CentsPerUnit;
    QString digits = QString::number(units, 'f', 0);
    if (grouped) {
        // Commas go in from the right: "1007" gets one at index 1, giving "1,007".
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, u',');
    }
    if (rest != 0)
        digits += u'.' + QString::number(rest, 'f', 0).rightJustified(2, u'0');
    return (cents < 0 ? QStringLiteral("-") : QString()) + symbol + digits;
}

QString CurrencyName(const QString& CurrencySymbol) { return CurrencySymbol.trimmed(); }

QString CaptionWithCurrency(const QString& Caption, const QString& CurrencySymbol)
{
    const QString dollar = QStringLiteral("$");
    const QString name = CurrencyName(CurrencySymbol);
    QStringList words = Caption.split(u' ');
    // Walking from the end means a removed word never shifts the words still to be visited.
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        if (words[i] != dollar)
            continue;
        if (name.isEmpty())
            words.removeAt(i);
        else
            words[i] = name;
    }
    return words.join(u' ');
}
