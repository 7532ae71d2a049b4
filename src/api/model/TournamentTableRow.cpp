/*
 * Parses a standings row and turns its position texts into numbers. Both Parse overloads read the
 * row through the key table and then pass it to DerivePositions, so the numbers are there however
 * the row was parsed. They are written by hand for that extra step, in place of QORV_JSON_PARSERS.
 */
#include "api/model/TournamentTableRow.h"

#include "api/json/JsonRecord.h"
#include "api/model/Promotion.h"
#include "api/model/Team.h"
#include "api/model/TournamentDescription.h"

#include <limits>

namespace Qorvalynx::API::Model {

// For example "12" gives 12, while an empty text and "2147483648", one above the largest int, give
// no value.
std::optional<int> TournamentTableRow::StringToInt(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // The view passed to ParseInteger does not own its bytes, so this array must outlive the call.
    const QByteArray utf8 = text.toUtf8();
    const auto value = JsonText::ParseInteger(std::string_view(utf8.constData(), size_t(utf8.size())));
    // The empty result is tested first because the range tests dereference it; the range must hold
    // before the cast to int.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

// The three position numbers have no entry here because they are derived after reading.
QORV_JSON_KEYS(TournamentTableRow,
    JKey<&TournamentTableRow::Team>("team"),
    JKey<&TournamentTableRow::Promotion>("promotion"),
    JKey<&TournamentTableRow::IsLive>("isLive"),
    JKey<&TournamentTableRow::LiveMatchStatus>("liveMatchStatus"),
    JKey<&TournamentTableRow::LiveHomeAwayMatchStatus>("liveHomeAwayMatchStatus"),
    JKey<&TournamentTableRow::Position>("position"),
    JKey<&TournamentTableRow::HomePosition>("homePosition"),
    JKey<&TournamentTableRow::AwayPosition>("awayPosition"),
    JKey<&TournamentTableRow::Points>("points"),
    JKey<&TournamentTableRow::HomePoints>("homePoints"),
    JKey<&TournamentTableRow::AwayPoints>("awayPoints"),
    JKey<&TournamentTableRow::TotalFields>("totalFields"),
    JKey<&TournamentTableRow::HomeFields>("homeFields"),
    JKey<&TournamentTableRow::AwayFields>("awayFields"),
    JKey<&TournamentTableRow::Descriptions>("descriptions"))

namespace {
std::shared_ptr<TournamentTableRow> DerivePositions(std::shared_ptr<TournamentTableRow> row)
{
    // A null row, from a read that gave no record, is passed on unchanged. The numbers are not
    // updated if a position text changes later.
    if (row) {
        row->PositionNumber = TournamentTableRow::StringToInt(row->Position);
        row->HomePositionNumber = TournamentTableRow::StringToInt(row->HomePosition);
        row->AwayPositionNumber = TournamentTableRow::StringToInt(row->AwayPosition);
    }
    return row;
}
} // namespace

std::shared_ptr<TournamentTableRow> TournamentTableRow::Parse(JsonReader reader)
{
    return DerivePositions(JsonRecord::Read<TournamentTableRow>(reader));
}

std::shared_ptr<TournamentTableRow> TournamentTableRow::Parse(const JsonNode& node)
{
    return DerivePositions(JsonRecord::Read<TournamentTableRow>(node));
}

} // namespace Qorvalynx::API::Model
