#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels {

// A tab that shows one list: its items, whether the empty state shows, and a refresh command
// for the user. The command calls OnRefresh directly, so it does not move the refresh stamp. The
// empty state never shows while the tab's last load failed with nothing on screen: that is the
// failed state, not an empty list.
class ItemsTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* Items READ ItemsObject NOTIFY ItemsChanged)
    Q_PROPERTY(bool ShowEmptyState READ ShowEmptyState WRITE SetShowEmptyState NOTIFY ShowEmptyStateChanged)
    Q_PROPERTY(QObject* RefreshCommand READ RefreshCommandObject NOTIFY RefreshCommandChanged)

public:
    explicit ItemsTabViewModel(QObject* parent = nullptr);

    std::shared_ptr<ViewModelCollection> Items() const { return _items; }
    void SetItems(std::shared_ptr<ViewModelCollection> items) { SetProperty(_items, items, &ItemsTabViewModel::ItemsChanged); }

    bool ShowEmptyState() const { return _showEmptyState && !ShowLoadFailed(); }
    void SetShowEmptyState(bool value) { SetProperty(_showEmptyState, value, &ItemsTabViewModel::ShowEmptyStateChanged); }

    std::shared_ptr<Infrastructure::ICommand> RefreshCommand() const { return _refreshCommand; }
    void SetRefreshCommand(std::shared_ptr<Infrastructure::ICommand> command)
    {
        SetProperty(_refreshCommand, command, &ItemsTabViewModel::RefreshCommandChanged);
    }

    void ResetViewModelState() override;

signals:
    void ItemsChanged();
    void ShowEmptyStateChanged();
    void RefreshCommandChanged();

private:
    QObject* ItemsObject() const { return _items.get(); }
    QObject* RefreshCommandObject() const { return _refreshCommand.get(); }

    std::shared_ptr<ViewModelCollection> _items;
    bool _showEmptyState = false;
    std::shared_ptr<Infrastructure::ICommand> _refreshCommand;
};

} // namespace Qorvalynx::ViewModels
