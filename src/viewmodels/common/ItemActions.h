#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// What the rankings, player and motor-racing items do beyond their own state: open a dialog view
// with its view model, show a transient message, and name the package logo of a competition. Pages
// open through ItemServices::NavigateTo, with its page names.
class ItemActions
{
public:
    ItemActions() = delete;

    // Opens the dialog view named viewName with the view model as its data context, without
    // waiting for it to close.
    static void ShowDialog(const QString& viewName, std::shared_ptr<QObject> viewModel);
    // A short message in the transient popup, default duration.
    static void ShowMessage(const QString& text);
    // "ms-appx:///Assets/Images/Tournament/{name}.png" for a competition with a package logo, else
    // the generic icon.
    static QString UniqueTournamentImageUri(int uniqueTournamentId);
};

} // namespace Qorvalynx::ViewModels::Items
