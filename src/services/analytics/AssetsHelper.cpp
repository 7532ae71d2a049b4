/*
 * Builds image addresses inside the application package from fixed prefixes.
 */
#include "services/analytics/AssetsHelper.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

QString AssetsHelper::BasePath() { return u"ms-appx:///Assets/Images/"_s; }
QString AssetsHelper::FlagsPath() { return u"ms-appx:///Assets/Images/Flags/"_s; }
// The {0} is returned as it stands, for the caller to fill in.
QString AssetsHelper::TournamentPath() { return u"ms-appx:///Assets/Images/Tournament/{0}.png"_s; }

QString AssetsHelper::FromCategoryFlag(const QString& flag)
{
    if (flag.trimmed().isEmpty())
        return {};
    QString code = flag;
    code.replace(u'-', u'_');
    return FlagsPath() + code + u".png"_s;
}

} // namespace Qorvalynx::Services
