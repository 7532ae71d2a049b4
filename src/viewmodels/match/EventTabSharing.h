#pragma once

#include <QString>

#include <memory>

namespace Qorvalynx::API {
class IDataService;
namespace Model {
struct Event;
}
}

namespace Qorvalynx::ViewModels::Tabs {

// The product's web site as the event page's tabs name it when they share a match. Both come from
// the web address of the build (the data service's BaseWebUrl).
class EventTabSharing
{
public:
    EventTabSharing() = delete;

    // The site's host without a leading "www.".
    static QString SiteName(const API::IDataService& dataService);
    // The site's address as text.
    static QString SiteAddress(const API::IDataService& dataService);

    // Shares the match as a status with a picture of the screen: the site's name as the title; the
    // site's address, a line break and the match's one-line text as the text (nothing happens
    // without a match).
    static void ShareEventStatus(const API::IDataService& dataService, const std::shared_ptr<API::Model::Event>& event);
};

} // namespace Qorvalynx::ViewModels::Tabs
