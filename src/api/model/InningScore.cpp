/*
 * Maps one innings score to JSON and formats it as text.
 */
#include "api/model/InningScore.h"

#include "api/json/JsonRecord.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(InningScore,
    JKey<&InningScore::Score>("score"),
    JKey<&InningScore::Wickets>("wickets"),
    JKey<&InningScore::Overs>("overs"),
    JKey<&InningScore::InningDeclare>("inningDeclare"),
    JKey<&InningScore::RunRate>("runRate"),
    JKey<&InningScore::Run>("run"),
    JKey<&InningScore::Hits>("hits"),
    JKey<&InningScore::Errors>("errors"))
QORV_JSON_PARSERS(InningScore)

QString InningScore::ToString() const
{
    // Any non-zero InningDeclare adds the "d"; zero gives "245/6 (50.5)". The overs use the
    // default QLocale, so a locale with a decimal comma shows "50,5".
    return QString::number(Score) + u'/' + QString::number(Wickets) + (InningDeclare != 0 ? u" d "_s : u" "_s) + u'('
        + QLocale().toString(Overs, 'f', 1) + u')';
}

} // namespace Qorvalynx::API::Model
