#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <qcoro/qcorotask.h>

#include <memory>

namespace Qorvalynx::Helpers {
class FavoritesHelper;
}

namespace Qorvalynx::ViewModels::Items {

// What the list items share: the favourites, the device registration that follows a change of
// them, navigation by page view-model name and the package image addresses built from names
// delivered by the service.
class ItemServices
{
public:
    ItemServices() = delete;

    // The application's favourites (from the container).
    static std::shared_ptr<Helpers::FavoritesHelper> Favorites();

    // Starts the device registration (IRegistrationService, as a change made by the user) without
    // waiting for it, so that the server learns the new followed set. Its failure never reaches the
    // item; without a registration service nothing is sent.
    static void StartRegistration();

    // Opens the page of the view model named by its full class name
    // ("Qorvalynx::ViewModels::Pages::MatchDetailsPageViewModel") with the parameter, through
    // INavigationService; the page view model comes from the view-model locator.
    static void NavigateTo(const QString& viewModelFullName, const QVariant& parameter);

    // "ms-appx:///Assets/Images/Flags/" + the flag with "-" replaced by "_" + ".png"; a null text
    // for a missing or blank flag, and for a flag that is not a plain file name.
    static QString FlagUri(const QString& flag);

    // Follows or unfollows an item: when its follow mark differs from following, sets the mark at
    // once and awaits the change (change() gives the favourites task; anything else it must do first,
    // such as a confirmation dialog, goes before that). A failed change turns the mark back and sends
    // nothing; otherwise the device registration follows.
    template <class Item, class Change>
    static QCoro::Task<> ChangeFollowing(Item* item, bool following, Change change)
    {
        QPointer<Item> self(item);
        if (item->IsFollowing() != following) {
            try {
                item->SetIsFollowing(following);
                auto task = change();
                co_await std::move(task);
            } catch (...) {
                if (self)
                    self->SetIsFollowing(!self->IsFollowing());
                co_return;
            }
        }
        StartRegistration();
    }

    // Full names of the pages the items open.
    static const QString MatchDetailsPage;
    static const QString LeagueDetailsPage;
    static const QString TeamDetailsPage;
    static const QString PlayerDetailsPage;
};

} // namespace Qorvalynx::ViewModels::Items
