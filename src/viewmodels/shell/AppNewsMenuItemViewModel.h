#pragma once

#include "viewmodels/shell/NavigationMenuItemViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsPageViewModel.h"

namespace Qorvalynx::ViewModels::Menu {

// Opens the application news and clears the marker of unseen news until newer news arrive.
class AppNewsMenuItemViewModel : public NavigationMenuItemViewModel<Pages::AppNewsPageViewModel>
{
    Q_OBJECT
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, NewItemsMarkerVisibility)

public:
    static constexpr const char* LastPublishedKey = "AppNewsLastPublishedTimtestamp";

    explicit AppNewsMenuItemViewModel(QObject* parent = nullptr);

    // The publication time (Unix seconds) of the newest news the user has opened; now when unknown.
    qint64 LastPublished() const;
    void SetLastPublished(qint64 value);

    void UpdateMarkerVisibility();
    void OnSelected() override;

private:
    static qint64 FeedLastPublished();
};

} // namespace Qorvalynx::ViewModels::Menu
