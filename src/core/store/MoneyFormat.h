#pragma once

#include <QString>

// The money format of the settings: the currency symbol followed by "#,##0"
// when the numeric value of the comma-separator setting is 1, else by "##0".
QString MoneyFormat(const QString& CurrencySymbol, const QString& CommaSeparator);

// An amount in a money format, the one text of money shown in it: whole
// units when the amount rounds to a whole number of cents that is whole
// ("$25", "EUR 10,000"), else to the cent ("EUR 2.50", "$1,007.50"), the
// cents rounded half to even first so that binary noise never shows as
// cents (0.1 + 0.2 is "$0.30"). The text before the trailing "#,##0" or
// "##0" is written as it stands, so a symbol holding '#', '0' or ',' stays
// as typed; "#,##0" adds thousands separators. A negative amount gets its
// minus sign in front of the symbol ("-$13.50"). A format with neither
// ending counts as all symbol.
QString FormatMoney(double Amount, const QString& Format);

// The currency symbol of a money format: the text before its trailing
// "#,##0" or "##0".
QString MoneySymbol(const QString& Format);

// The currency as a caption names it: the symbol without the blank that
// parts it from the amount ("EUR " gives "EUR").
QString CurrencyName(const QString& CurrencySymbol);

// A caption whose words include "$" on its own, naming the currency, with
// that word read as the set currency ("Total $ in Pot" with "EUR " set reads
// "Total EUR in Pot"); with no currency set the word is left out.
QString CaptionWithCurrency(const QString& Caption, const QString& CurrencySymbol);
