/*
 * Maps a player to JSON and computes the values that are not read directly: the sport, the
 * two-letter position and the market value as text. The position depends on Sport(), which falls
 * back on the team, so Team or the sport should be set before either is asked for.
 */
#include "api/model/Player.h"

#include "api/json/JsonRecord.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"

#include <QHash>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

std::shared_ptr<Model::Sport> Player::Sport() const
{
    // The first sport found is stored, so a later change of Team does not alter the result. While
    // nothing is found the member stays null and the next call looks again. This writes to a
    // mutable member from a const method.
    if (!_sport && Team && Team->Sport)
        _sport = Team->Sport;
    return _sport;
}

QString Player::TwoLetterPosition() const
{
    static const QHash<QString, QString> positions = {
        {u"F"_s, u"FW"_s}, {u"M"_s, u"MF"_s}, {u"D"_s, u"DF"_s}, {u"G"_s, u"GK"_s}};
    // Basketball is tested before the table because it shares letters with it: a basketball "F"
    // must stay "F" and not become "FW". With an unknown sport the table applies.
    const auto sport = Sport();
    if (sport && *sport == *Model::Sport::Basketball())
        return Position;
    if (Position.isNull())
        return QString();
    // The second argument is the fallback, so a code outside the table comes back as it is.
    return positions.value(Position, Position);
}

QString Player::MarketValueFormatted() const
{
    if (!MarketValue)
        return QString();
    double v = double(*MarketValue);
    int n = 0;
    // Divides by 1000 while at least one whole thousand remains and counts the steps in n. For
    // 1500000, v goes to 1500 and then 1.5, so n is 2 and the suffix is "M"; 999 is not divided
    // and gets no suffix.
    while (qint64(v / 1000) > 0) {
        v /= 1000;
        ++n;
    }
    const QString suffix = n == 1 ? u"K"_s : n == 2 ? u"M"_s : n == 3 ? u"B"_s : QString();
    // "0.##": at most two decimals, no trailing zeros, no group separators
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString number = locale.toString(v, 'f', 2);
    const QString point = locale.decimalPoint();
    // Zeros are cut only when there is a decimal point, and the loop stops at that point, so those
    // of the whole part survive: "100.00" becomes "100." and then "100", while "1.50" becomes
    // "1.5".
    if (number.contains(point)) {
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return number + suffix + u' ' + MarketValueCurrency;
}

QORV_JSON_KEYS(Player,
    JKey<&Player::Id>("id"),
    JKey<&Player::Name>("name"),
    JKey<&Player::ShortName>("shortName"),
    JKey<&Player::Team>("team"),
    JKey<&Player::Position>("position"),
    JKey<&Player::Weight>("weight"),
    JKey<&Player::ShirtNumber>("shirtNumber"),
    JKey<&Player::Height>("height"),
    JKey<&Player::DateOfBirth>("dateOfBirth"),
    JKey<&Player::PreferredFoot>("preferredFoot"),
    JKey<&Player::Nationality>("nationality"),
    JKey<&Player::Flag>("flag"),
    JKey<&Player::DateOfBirthFormated>("dateOfBirthFormated"),
    JKey<&Player::DateOfBirthTimestamp>("dateOfBirthTimestamp"),
    JKey<&Player::HasImage>("hasImage"),
    JKey<&Player::MarketValueCurrency>("marketValueCurrency"),
    JKey<&Player::HasTransferHistory>("hasTransferHistory"),
    JKey<&Player::MarketValue>("marketValue"),
    JKey<&Player::ContractUntilTimestamp>("contractUntilTimestamp"),
    JKey<&Player::Age>("age"),
    JKey<&Player::Statistics>("statistics"))
QORV_JSON_PARSERS(Player)

} // namespace Qorvalynx::API::Model
