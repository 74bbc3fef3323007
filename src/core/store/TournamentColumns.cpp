/*
 * Binds the columns of the tournament, payout, level, award and entrant tables to members of their
 * records. Each ColumnBinding holds a column name, a read rule, a write type, a getter and a
 * setter; the last two take a row index that picks an array element or is ignored. Reading runs a
 * stored value through applyRule and then fromRead into the member's type. Any failure becomes a
 * DatabaseError naming the column and table. Writing goes through WrittenColumns and
 * WrittenValues, which skip the same columns in the same order, so their positions line up. Each
 * table's binding is built once, on first use.
 */
#include "core/store/TournamentColumns.h"

#include "core/platform/Database.h"
#include "core/platform/StoredDate.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"

#include <QDateTime>
#include <limits>
#include <type_traits>

namespace {

// Why one value cannot be read; ReadColumns names the column.
struct ValueError {
    // The text after the colon in the DatabaseError that ReadColumns throws.
    QString reason;
};

// Text is shown in quotes so a message tells text apart from a number. For example, the text abc
// becomes "abc" is not a number.
QString shown(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    return value.toString();
}

// A stored date as a date without a zone (StoredDate.h).
QVariant readDate(const QVariant& stored)
{
    // Any stored value that DateFromStored cannot turn into a valid date stops the read.
    const QDateTime date = DateFromStored(stored);
    if (!date.isValid())
        throw ValueError {shown(stored) + QStringLiteral(" is not a date")};
    return date;
}

QVariant applyRule(ReadRule rule, const QVariant& stored)
{
    // Both a null and an invalid QVariant count as no value.
    const bool isNull = stored.isNull() || !stored.isValid();
    switch (rule) {
    case ReadRule::AsIs:
        // AsIs marks a column that must hold a value; a null stops the whole read.
        if (isNull)
            throw ValueError {QStringLiteral("it holds no value")};
        return stored;
    case ReadRule::NullIsZero:
        // The 0 is an int; fromRead then converts it to the member's own type.
        return isNull ? QVariant(0) : stored;
    case ReadRule::NullIsNotUsed:
        return isNull ? QVariant(QStringLiteral("Not Used")) : stored;
    case ReadRule::DateOrNull:
        // A null date stays a null QVariant, read into a QVariant member as is.
        return isNull ? QVariant() : readDate(stored);
    case ReadRule::NzDouble:
        return NzDouble(stored);
    case ReadRule::NzLong:
        return NzLong(stored);
    case ReadRule::NzInteger:
        // The cast makes the QVariant hold a plain int.
        return static_cast<int>(NzInteger(stored));
    case ReadRule::NzSingle:
        return NzSingle(stored);
    case ReadRule::NzString:
        return NzString(stored);
    case ReadRule::OneIsTrue:
        // Only exactly 1 is true; 2 or -1 read as false.
        return NzInteger(stored) == 1;
    }
    // Reached only for a value outside the enum.
    return stored;
}

// Converts a member's value to the form its column is written in. Integer and Long both become
// qlonglong, and OneOrZero becomes 1 or 0. Because both sides of writeEntrants' and writeAwards'
// comparisons pass through here, equal stored values compare equal.
QVariant asWritten(WriteType type, const QVariant& value)
{
    switch (type) {
    case WriteType::Integer:
    case WriteType::Long:
        return value.toLongLong();
    case WriteType::Single:
        return value.toFloat();
    case WriteType::Double:
        return value.toDouble();
    case WriteType::Text:
        return value.toString();
    case WriteType::OneOrZero:
        return value.toBool() ? 1 : 0;
    case WriteType::Date:
    // A date and a never-written value pass through unchanged.
    case WriteType::Never:
        break;
    }
    return value;
}

// The rule's result as the member's type; whole numbers round half to even.
template <typename T>
T fromRead(const QVariant& value)
{
    // A QVariant member takes the value unchanged; this is the DateOrNull path.
    if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.toBool();
    } else {
        double number = 0;
        // Anything not readable as a number, and any number that does not fit T, becomes a
        // ValueError with the reason shown.
        if (!ReadsAsNumber(value, &number))
            throw ValueError {shown(value) + QStringLiteral(" is not a number")};
        if (!Fits<T>(number))
            throw ValueError {shown(value) + QStringLiteral(" is out of range")};
        return Narrow<T>(number);
    }
}

// Converts a member to a QVariant; an Integer goes in as int, and other types go in as themselves.
template <typename T>
QVariant toVariant(const T& value)
{
    if constexpr (std::is_same_v<T, QVariant>)
        return value;
    else if constexpr (std::is_same_v<T, Integer>)
        return static_cast<int>(value);
    else
        return QVariant::fromValue(value);
}

// A member of the record itself.
template <typename Record, typename T>
ColumnBinding<Record> member(const QString& column, T Record::*field, ReadRule read, WriteType write)
{
    // A member binding ignores the row index: the record itself is the row.
    return {column, read, write, [field](const Record& r, long) { return toVariant(r.*field); },
            [field](Record& r, long, const QVariant& v) { r.*field = fromRead<T>(v); }};
}

// The element of a per-row array that the row fills.
template <typename T>
ColumnBinding<OpenTournament> element(const QString& column, BoundedArray<T> OpenTournament::*array, ReadRule read,
                                      WriteType write)
{
    // The row index picks the array element. Payout rows are read and written with places 0 to
    // gintNumberPaid, and level rows with levels 1 to the level count.
    return {column, read, write, [array](const OpenTournament& t, long i) { return toVariant((t.*array)[i]); },
            [array](OpenTournament& t, long i, const QVariant& v) { (t.*array)[i] = fromRead<T>(v); }};
}

// One chip slot, whatever the row.
template <typename T>
ColumnBinding<OpenTournament> slot(const QString& column, BoundedArray<T> OpenTournament::*array, long s, ReadRule read,
                                   WriteType write)
{
    // The slot is fixed when the binding is made, so several columns of one tournament row map to
    // different elements of one array.
    return {column, read, write, [array, s](const OpenTournament& t, long) { return toVariant((t.*array)[s]); },
            [array, s](OpenTournament& t, long, const QVariant& v) { (t.*array)[s] = fromRead<T>(v); }};
}

// For example, ("ChipAmount", 3) gives ChipAmount3.
QString numbered(const char* name, int n) { return QLatin1String(name) + QString::number(n); }

using OT = OpenTournament;
using R = ReadRule;
using W = WriteType;

} // namespace

// The column order here fixes the order of WrittenColumns and WrittenValues for the tournament
// row.
const TableBinding<OpenTournament>& TournamentColumns()
{
    // Built on the first call; C++ makes this initialisation run once, even when calls race.
    static const TableBinding<OpenTournament> binding = [] {
        TableBinding<OpenTournament> b {
            QStringLiteral("tblTournament"),
            {
                member("TournamentID", &OT::glngCurrentTournamentID, R::AsIs, W::Never),
                member("TournamentName", &OT::gstrTournamentName, R::AsIs, W::Text),
                member("Big", &OT::gdblBig, R::AsIs, W::Double),
                member("Small", &OT::gdblSmall, R::AsIs, W::Double),
                member("BigRaise", &OT::gdblBigRaise, R::NzLong, W::Double),
                member("SmallRaise", &OT::gdblSmallRaise, R::NzLong, W::Double),
                member("BlindsLevel", &OT::gintBlindsLevel, R::NzLong, W::Integer),
                member("Ante", &OT::gdblAnte, R::NullIsZero, W::Double),
                member("MinutesPerSession", &OT::glngMinutesPerSession, R::AsIs, W::Long),
                member("PlayersPerTable", &OT::gintPlayersPerTable, R::AsIs, W::Integer),
                member("Date", &OT::gvarTournamentDate, R::DateOrNull, W::Date),
                member("Buyin", &OT::gdblBuyin, R::AsIs, W::Double),
                member("AutoDoubleBlind", &OT::gintAutoDoubleBlind, R::AsIs, W::Integer),
                member("PayAsPercentages", &OT::gintPayAsPercentages, R::AsIs, W::Integer),
                member("Numberpaid", &OT::gintNumberPaid, R::AsIs, W::Integer),
                member("roundto", &OT::gintRoundTo, R::AsIs, W::Integer),
                member("AllowRebuys", &OT::gintAllowRebuys, R::NzInteger, W::Integer),
                member("AllowAddons", &OT::gintAllowAddons, R::NzInteger, W::Integer),
                member("BuyinChipValue", &OT::gdblBuyinChipValue, R::NzDouble, W::Double),
                member("RebuyAmount", &OT::gdblRebuyAmount, R::NzDouble, W::Double),
                member("RebuyChipValue", &OT::gdblRebuyChipValue, R::NzDouble, W::Double),
                member("NumberRebuys", &OT::gintNumberRebuys, R::NzInteger, W::Integer),
                member("RebuyUntilLevel", &OT::gintRebuyUntilLevel, R::NzInteger, W::Integer),
                member("AddonAmount", &OT::gdblAddonAmount, R::NzDouble, W::Double),
                member("AddonChipValue", &OT::gdblAddonChipValue, R::NzDouble, W::Double),
                member("NumberAddons", &OT::gintNumberAddons, R::NzInteger, W::Integer),
                member("AddonLevel1", &OT::gintAddonLevel1, R::NzInteger, W::Integer),
                member("AddonLevel2", &OT::gintAddonLevel2, R::NzInteger, W::Integer),
                member("HouseTakeAmount", &OT::gdblHouseTakeAmount, R::NzDouble, W::Double),
                member("NumberLevels", &OT::gdblNumberLevels, R::NzInteger, W::Double),
                member("Rules", &OT::gstrRules, R::NzString, W::Text),
                member("CustomMessage", &OT::gstrCustomMessage, R::NzString, W::Text),
                member("CustomPictureType", &OT::gintCustomPictureType, R::NzInteger, W::Integer),
                member("CustomPictureLocation", &OT::gstrCustomPictureLocation, R::NzString, W::Text),
                member("EstNumberofPlayers", &OT::gintEstNumberofPlayers, R::NzInteger, W::Integer),
                member("EstNumberofRebuys", &OT::gintEstNumberofRebuys, R::NzInteger, W::Integer),
                member("EstNumberofAddons", &OT::gintEstNumberofAddons, R::NzInteger, W::Integer),
                member("EstDurationOfTournament", &OT::gintEstDurationOfTournament, R::NzInteger, W::Integer),
                member("EstTimeForBreaks", &OT::gintEstTimeForBreaks, R::NzInteger, W::Integer),
                member("EstNumberofBreaks", &OT::gintEstNumberofBreaks, R::NzInteger, W::Integer),
                member("NotifyWhenTablesCanBeReduced", &OT::glngNotifyWhenTablesCanBeReduced, R::NzInteger, W::Long),
                member("UseAutoPointsAll", &OT::gintUseAutoPointsAll, R::NzInteger, W::Integer),
                member("UseAutoPointsbyPosition", &OT::gintUseAutoPointsbyPosition, R::NzInteger, W::Integer),
                member("AutoPointsAllPlayers", &OT::gdblAutoPointsAllPlayers, R::NzDouble, W::Double),
                member("AutoPointsByPositionFactor", &OT::gdblAutoPointsByPositionFactor, R::NzDouble, W::Double),
                member("gintAutoBountyType", &OT::gintAutoBountyType, R::NzInteger, W::Long),
                member("gdblAutoBountyDollars", &OT::gdblAutoBountyDollars, R::NzDouble, W::Double),
                member("gdblAutoBountyPoints", &OT::gdblAutoBountyPoints, R::NzDouble, W::Double),
            },
        };
        // Column numbers start at 1 and array slots at 0. For example, n = 1 gives
        // StartingChipCount1, ChipAmount1, ChipColor1 and ChipPicture1, all bound to slot 0. These
        // four columns per slot follow the named ones.
        for (int n = 1; n <= OpenTournament::ChipSlots; ++n) {
            const long s = n - 1;
            b.columns.push_back(
                slot(numbered("StartingChipCount", n), &OT::gintStartingChipCount, s, R::AsIs, W::Integer));
            b.columns.push_back(slot(numbered("ChipAmount", n), &OT::gdblChipAmount, s, R::AsIs, W::Double));
            b.columns.push_back(slot(numbered("ChipColor", n), &OT::gstrChipColor, s, R::NullIsNotUsed, W::Text));
            b.columns.push_back(slot(numbered("ChipPicture", n), &OT::gstrChipPicture, s, R::AsIs, W::Text));
        }
        return b;
    }();
    return binding;
}

const TableBinding<OpenTournament>& LevelInForceColumns()
{
    static const TableBinding<OpenTournament> binding = [] {
        // The columns SaveLevelInForce updates: the blinds, level and time of the level being
        // played.
        const QStringList moved {QStringLiteral("BlindsLevel"), QStringLiteral("MinutesPerSession"),
                                 QStringLiteral("Small"),       QStringLiteral("Big"),
                                 QStringLiteral("SmallRaise"),  QStringLiteral("BigRaise"),
                                 QStringLiteral("Ante")};
        // Bindings are copied from TournamentColumns, so the reading and writing rules stay the
        // same. The order is TournamentColumns' order, not the order of this list.
        TableBinding<OpenTournament> b {TournamentColumns().table, {}};
        for (const ColumnBinding<OpenTournament>& c : TournamentColumns().columns)
            if (moved.contains(c.column))
                b.columns.push_back(c);
        return b;
    }();
    return binding;
}

const TableBinding<OpenTournament>& PayoutColumns()
{
    // The place number is not bound; writeNumberedRows supplies it as the Position key.
    static const TableBinding<OpenTournament> binding {
        QStringLiteral("tblPayout"),
        {
            element("Payout", &OT::gdblPayout, R::AsIs, W::Double),
            element("Points", &OT::gsngPayoutPoints, R::AsIs, W::Single),
            element("Prize", &OT::gstrPayoutPrize, R::AsIs, W::Text),
        },
    };
    return binding;
}

const TableBinding<OpenTournament>& LevelColumns()
{
    // WaitOnReminder reads back only 1 as true and writes true as 1, so a stored flag survives the
    // round trip.
    static const TableBinding<OpenTournament> binding {
        QStringLiteral("tblLevel"),
        {
            element("Ante", &OT::gdblLevelAnte, R::AsIs, W::Double),
            element("SmallBlind", &OT::gdblLevelSmallBlind, R::NzDouble, W::Double),
            element("BigBlind", &OT::gdblLevelBigBlind, R::NzDouble, W::Double),
            element("SmallRaise", &OT::gdblLevelSmallRaise, R::NzDouble, W::Double),
            element("BigRaise", &OT::gdblLevelBigRaise, R::NzDouble, W::Double),
            element("BreakAfter", &OT::gdblLevelBreakAfter, R::NzInteger, W::Double),
            element("SessionTime", &OT::gintLevelSessionTime, R::NzInteger, W::Integer),
            element("Reminder", &OT::gstrLevelReminder, R::NzString, W::Text),
            element("WaitOnReminder", &OT::gblnLevelWaitOnReminder, R::OneIsTrue, W::OneOrZero),
        }};
    return binding;
}

const TableBinding<AwardRecord>& AwardColumns()
{
    using A = AwardRecord;
    // AwardID is read but never written: the database assigns it when the row is inserted.
    static const TableBinding<AwardRecord> binding {
        QStringLiteral("tblAward"),
        {
            member("AwardID", &A::AwardID, R::AsIs, W::Never),
            member("IsBounty", &A::IsBounty, R::AsIs, W::Integer),
            member("BountyPlayerID", &A::BountyPlayerID, R::AsIs, W::Long),
            member("Description", &A::Description, R::AsIs, W::Text),
            member("Payout", &A::Payout, R::AsIs, W::Double),
            member("Points", &A::Points, R::AsIs, W::Double),
            member("AwardedToPlayerID", &A::AwardedToPlayerID, R::AsIs, W::Long),
        }};
    return binding;
}

const TableBinding<PlayerRecord>& EntrantColumns()
{
    using P = PlayerRecord;
    // PlayerName comes from the player table joined in readEntrants and is never written.
    // TournamentID is not bound: its callers add it to the key and the values.
    static const TableBinding<PlayerRecord> binding {
        QStringLiteral("tblTournamentXPlayer"),
        {
            member("PlayerName", &P::PlayerName, R::AsIs, W::Never),
            member("Table", &P::Table, R::AsIs, W::Integer),
            member("Seat", &P::Seat, R::AsIs, W::Integer),
            member("Finish", &P::Finish, R::AsIs, W::Integer),
            member("PlayerID", &P::PlayerID, R::AsIs, W::Long),
            member("Payout", &P::Payout, R::AsIs, W::Double),
            member("Points", &P::Points, R::AsIs, W::Double),
            member("TotalBuyin", &P::TotalBuyin, R::NzDouble, W::Double),
            member("TotalRebuy", &P::TotalRebuy, R::NzDouble, W::Double),
            member("TotalAddon", &P::TotalAddon, R::NzDouble, W::Double),
            member("HouseFee", &P::HouseFee, R::NzDouble, W::Double),
            member("TotalChipValue", &P::TotalChipValue, R::NzDouble, W::Double),
            member("NumRebuys", &P::NumRebuys, R::NzDouble, W::Long),
            member("NumAddons", &P::NumAddons, R::NzDouble, W::Long),
            member("Kills", &P::Kills, R::NzInteger, W::Integer),
            member("EliminatedByPlayerID", &P::EliminatedByPlayerID, R::NzLong, W::Long),
            member("ChipCount", &P::ChipCount, R::NzSingle, W::Single),
            member("TypedPayout", &P::TypedPayout, R::NzDouble, W::Double),
            member("TypedDeal", &P::TypedDeal, R::OneIsTrue, W::OneOrZero),
        }};
    return binding;
}

// Looks up the column positions on each call. readEntrants instead looks them up once and reuses
// them for every row.
template <typename Record>
void ReadColumns(const Recordset& rs, const TableBinding<Record>& binding, Record& record, long index)
{
    ReadColumns(rs, binding, ColumnPositions(rs, binding), record, index);
}

// positions[i] is the result set's index of binding.columns[i].
template <typename Record>
std::vector<int> ColumnPositions(const Recordset& rs, const TableBinding<Record>& binding)
{
    std::vector<int> positions;
    positions.reserve(binding.columns.size());
    for (const ColumnBinding<Record>& c : binding.columns)
        positions.push_back(rs.columnIndex(c.column));
    return positions;
}

template <typename Record>
void ReadColumns(const Recordset& rs, const TableBinding<Record>& binding, const std::vector<int>& positions,
                 Record& record, long index)
{
    for (size_t i = 0; i < binding.columns.size(); ++i) {
        const ColumnBinding<Record>& c = binding.columns[i];
        // The first value that cannot be read stops the loop, so the record may be left partly
        // filled. LoadTournament reads into a copy for this reason.
        const QVariant stored = rs.value(positions[i]);
        QString reason;
        try {
            c.set(record, index, applyRule(c.read, stored));
            continue;
        } catch (const ValueError& e) {
            reason = e.reason;
        } catch (const OverflowError&) {
            reason = shown(stored) + QStringLiteral(" is out of range");
        }
        // For example: The value of Buyin in tblTournament cannot be read: it holds no value.
        throw DatabaseError(
            QStringLiteral("The value of %1 in %2 cannot be read: %3.").arg(c.column, binding.table, reason));
    }
}

template <typename Record>
QStringList WrittenColumns(const TableBinding<Record>& binding)
{
    // The same filter as WrittenValues, so the i-th column matches the i-th value.
    QStringList columns;
    for (const ColumnBinding<Record>& c : binding.columns)
        if (c.write != WriteType::Never)
            columns << c.column;
    return columns;
}

template <typename Record>
QVariantList WrittenValues(const TableBinding<Record>& binding, const Record& record, long index)
{
    QVariantList values;
    // Reserves room for every column; Never columns are skipped, so the list may end up shorter.
    values.reserve(qsizetype(binding.columns.size()));
    for (const ColumnBinding<Record>& c : binding.columns)
        if (c.write != WriteType::Never)
            values << asWritten(c.write, c.get(record, index));
    return values;
}

template <typename Record>
void WriteColumns(Recordset& rs, const TableBinding<Record>& binding, const Record& record, long index)
{
    // The names and values are built separately, and the shared filter and order keep them paired
    // by position.
    const QStringList columns = WrittenColumns(binding);
    const QVariantList values = WrittenValues(binding, record, index);
    for (qsizetype i = 0; i < columns.size(); ++i)
        rs.setValue(columns[i], values[i]);
}

// The definitions live in this file, so only these record and function pairs are available to
// other files. ColumnPositions and the positions form of ReadColumns are made only for entrants.
template void ReadColumns(const Recordset&, const TableBinding<OpenTournament>&, OpenTournament&, long);
template void ReadColumns(const Recordset&, const TableBinding<AwardRecord>&, AwardRecord&, long);
template void ReadColumns(const Recordset&, const TableBinding<PlayerRecord>&, PlayerRecord&, long);
template std::vector<int> ColumnPositions(const Recordset&, const TableBinding<PlayerRecord>&);
template void ReadColumns(const Recordset&, const TableBinding<PlayerRecord>&, const std::vector<int>&, PlayerRecord&,
                          long);
template void WriteColumns(Recordset&, const TableBinding<OpenTournament>&, const OpenTournament&, long);
template void WriteColumns(Recordset&, const TableBinding<AwardRecord>&, const AwardRecord&, long);
template void WriteColumns(Recordset&, const TableBinding<PlayerRecord>&, const PlayerRecord&, long);
template QStringList WrittenColumns(const TableBinding<OpenTournament>&);
template QStringList WrittenColumns(const TableBinding<AwardRecord>&);
template QStringList WrittenColumns(const TableBinding<PlayerRecord>&);
template QVariantList WrittenValues(const TableBinding<OpenTournament>&, const OpenTournament&, long);
template QVariantList WrittenValues(const TableBinding<AwardRecord>&, const AwardRecord&, long);
template QVariantList WrittenValues(const TableBinding<PlayerRecord>&, const PlayerRecord&, long);
