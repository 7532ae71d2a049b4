/*
 * Derives the site's name and address from the data service's BaseWebUrl and uses them as title
 * and text when a match is shared.
 */
#include "viewmodels/match/EventTabSharing.h"

#include "api/client/IDataService.h"
#include "api/model/Event.h"
#include "foundation/infrastructure/IoC.h"
#include "services/sharing/IShareService.h"

namespace Qorvalynx::ViewModels::Tabs {

QString EventTabSharing::SiteName(const API::IDataService& dataService)
{
    QString host = dataService.BaseWebUrl().host();
    // The prefix is matched in any letter case, and the 4 removed characters are its three letters
    // and the dot; other hosts stay whole.
    if (host.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        host.remove(0, 4);
    return host;
}

QString EventTabSharing::SiteAddress(const API::IDataService& dataService)
{
    return dataService.BaseWebUrl().toString();
}

void EventTabSharing::ShareEventStatus(const API::IDataService& dataService, const std::shared_ptr<API::Model::Event>& event)
{
    if (!event)
        return;
    auto shareService = Infrastructure::IoC::Resolve<Services::IShareService>();
    shareService->ShareStatus(SiteName(dataService), SiteAddress(dataService) + u'\n' + event->ToString(), true);
}

} // namespace Qorvalynx::ViewModels::Tabs
