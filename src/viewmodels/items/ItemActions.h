#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// What the rankings, player and motor-racing items do beyond their own state: open a page by its
// view model's full class name, open a dialog view with its view model, show a transient message,
// and name the package logo of a competition.
class ItemActions
{
public:
    ItemActions() = delete;

    // Opens the page of the view model ("Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel")
    // with the parameter; the page's view model comes from the view-model locator.
    static void NavigateTo(const QString& viewModelFullName, const QVariant& parameter);
    // Opens the dialog view named viewName with the view model as its data context, without
    // waiting for it to close.
    static void ShowDialog(const QString& viewName, std::shared_ptr<QObject> viewModel);
    // A short message in the transient popup, default duration.
    static void ShowMessage(const QString& text);
    // "ms-appx:///Assets/Images/Tournament/{name}.png" for a competition with a package logo, else
    // the generic icon.
    static QString UniqueTournamentImageUri(int uniqueTournamentId);

    static const QString TeamDetailsPage;
    static const QString LeagueDetailsPage;
    static const QString PlayerDetailsPage;
};

} // namespace Qorvalynx::ViewModels::Items
