/*
 * Gives list items one stateless way to reach the favourites, device registration and page
 * navigation, with the services resolved from the container at each call. Navigation works from
 * class names: the view model's name is rewritten to its view's name, which the locator uses to
 * create the page's view model.
 */
#include "viewmodels/common/ItemServices.h"

#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "services/navigation/INavigationService.h"
#include "services/registration/IRegistrationService.h"
#include "foundation/async/TaskExtensions.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

using Infrastructure::IoC;

const QString ItemServices::MatchDetailsPage = u"Qorvalynx::ViewModels::Pages::MatchDetailsPageViewModel"_s;
const QString ItemServices::LeagueDetailsPage = u"Qorvalynx::ViewModels::Pages::LeagueDetailsPageViewModel"_s;
const QString ItemServices::TeamDetailsPage = u"Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel"_s;
const QString ItemServices::PlayerDetailsPage = u"Qorvalynx::ViewModels::Pages::PlayerDetailsPageViewModel"_s;

std::shared_ptr<Helpers::FavoritesHelper> ItemServices::Favorites()
{
    return IoC::Resolve<Helpers::FavoritesHelper>();
}

void ItemServices::StartRegistration()
{
    // Registration is optional: without the service the call ends here, because nothing can be
    // resolved.
    if (!IoC::IsRegistered<Services::IRegistrationService>())
        return;
    auto registration = IoC::Resolve<Services::IRegistrationService>();
    auto running = registration->RegisterAsync(true);
    Async::Detach(std::move(running));
}

void ItemServices::NavigateTo(const QString& viewModelFullName, const QVariant& parameter)
{
    auto navigation = IoC::Resolve<Services::INavigationService>();
    // The locator knows page view models by name, keyed as the view name turned into the view
    // model's ("...Views::Pages::XView" -> "...ViewModels::Pages::XViewModel").
    QString viewName = viewModelFullName;
    // "Qorvalynx::ViewModels::Pages::MatchDetailsPageViewModel" first becomes
    // "Qorvalynx::Views::Pages::MatchDetailsPageViewModel"; cutting the five letters of "Model"
    // then leaves the name ending in "View".
    viewName.replace(u"::ViewModels::"_s, u"::Views::"_s);
    if (viewName.endsWith(u"ViewModel"_s))
        viewName.chop(5);
    Services::INavigationService::ViewModelFactory factory;
    // The factory stays empty when the locator knows no such type, and navigation is requested all
    // the same. The name is captured by value because the factory may run after this method has
    // returned.
    if (!Infrastructure::ViewModelLocator::LocateTypeForViewType(viewName).isNull())
        factory = [viewName] { return Infrastructure::ViewModelLocator::LocateForViewType(viewName); };
    navigation->Navigate(viewModelFullName, std::move(factory), parameter);
}

QString ItemServices::FlagUri(const QString& flag)
{
    if (flag.trimmed().isEmpty())
        return {};
    // Allows letters, digits, "_" and "-", so a name with a slash, dot or space gives a null text
    // instead of an address.
    static const QRegularExpression plainName(u"^[A-Za-z0-9_-]+$"_s);
    if (!plainName.match(flag).hasMatch())
        return {};
    QString name = flag;
    name.replace(u'-', u'_');
    return u"ms-appx:///Assets/Images/Flags/"_s + name + u".png"_s;
}

} // namespace Qorvalynx::ViewModels::Items
