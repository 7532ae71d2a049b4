/*
 * Supplies the product's fixed contact addresses and builds links to its web site, whose host may
 * come from the data service.
 */
#include "viewmodels/common/ProductLinks.h"

#include "api/client/IDataService.h"
#include "foundation/infrastructure/IoC.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Other {

QString ProductLinks::SupportEmail()
{
    return u"support@qorvalynx.app"_s;
}

QUrl ProductLinks::FacebookPage()
{
    return QUrl(u"https://www.facebook.com/qorvalynx"_s);
}

QUrl ProductLinks::GooglePage()
{
    return QUrl(u"https://plus.google.com/+qorvalynx"_s);
}

QUrl ProductLinks::TwitterPage()
{
    return QUrl(u"https://twitter.com/qorvalynx"_s);
}

QUrl ProductLinks::WebSitePage(const QString& path, const QString& scheme)
{
    QString host = u"www.qorvalynx.example"_s;
    // The built-in host stays when no data service is registered or its base address has no host,
    // so a link always has a host part.
    if (Infrastructure::IoC::IsRegistered<API::IDataService>()) {
        const QUrl web = Infrastructure::IoC::Resolve<API::IDataService>()->BaseWebUrl();
        if (!web.host().isEmpty())
            host = web.host();
    }
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    url.setPath(path);
    return url;
}

} // namespace Qorvalynx::ViewModels::Other
