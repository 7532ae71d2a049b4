#pragma once

#include "foundation/infrastructure/MessageType.h"
#include "foundation/mvvm/BaseConductor.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/services/IRefreshService.h"

#include <optional>
#include <typeindex>
#include <vector>

namespace Qorvalynx::ViewModels {

// Base of every page: the conductor of its tabs. It passes its life cycle on to the active tab,
// publishes its navigation parameter to its tabs on the message bus when it is first activated,
// opens on its first tab, and keeps the application's refresh timer pointed at itself while it
// is active and shown.
class BasePageViewModel : public BaseConductor<BaseTabViewModel>, public IRefresh
{
    Q_OBJECT
    Q_PROPERTY(QObject* ItemSelectedCommand READ ItemSelectedCommandObject CONSTANT)
    // The tabs as views see them: a list model whose role "item" is the tab view model.
    Q_PROPERTY(QObject* Items READ ItemsObject CONSTANT)
    Q_PROPERTY(Qorvalynx::ViewModels::BaseTabViewModel* ActiveItem READ ActiveItemObject NOTIFY ActiveItemChanged)
    // The place of the active tab in Items, -1 when there is none.
    Q_PROPERTY(int ActiveItemIndex READ ActiveItemIndex NOTIFY ActiveItemChanged)
    // The share command as markup binds it: one command over OnShare for the page's life.
    Q_PROPERTY(QObject* ShareCommand READ ShareCommandObject CONSTANT)

public:
    // The parameter of a page with several tabs: the tab to open on (pages that offer it compare
    // it with their tabs' types) and the page's subject, which the tabs receive. Made with Create,
    // the subject is published with its own type, so tabs handle it as IHandle<that type>.
    struct NavigationParameter
    {
        std::optional<std::type_index> InitialTabType;
        QVariant Parameter;
        std::optional<Infrastructure::Message> Subject;

        template <typename T>
        static NavigationParameter Create(T parameter, std::optional<std::type_index> initialTabType = std::nullopt)
        {
            NavigationParameter result;
            result.InitialTabType = initialTabType;
            result.Parameter = QVariant::fromValue(parameter);
            result.Subject = Infrastructure::Message::Create(std::move(parameter));
            return result;
        }
    };

    explicit BasePageViewModel(QObject* parent = nullptr);

    // The type name without "ViewModel" ("MainPage").
    QString Name() const;

    Infrastructure::RelayCommand<QObject*>* ItemSelectedCommand() const { return _itemSelectedCommand.get(); }
    // A new command over OnShare on every read.
    std::shared_ptr<Infrastructure::ICommand> ShareCommand();

    void Refresh() override { OnRefresh(); }

    // Keeps Items an ordered sub-list of allTabs: removes the tab when it is there and present is
    // false, inserts it at its place when it is missing and present is true.
    void UpdateItem(const std::vector<ItemPtr>& allTabs, const ItemPtr& tab, bool present);

    void TrackPageView() {}

    int ActiveItemIndex() const;
    // Makes the tab at that place of Items the active one (the tab the user turned to); a place
    // outside the list changes nothing.
    Q_INVOKABLE void ActivateItemAt(int index);

signals:
    void ActiveItemChanged();

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnHide() override;
    void OnShow() override;

    virtual void OnRefresh();
    virtual void OnShare();
    virtual void OnItemSelected(QObject* item);

private:
    QObject* ItemSelectedCommandObject() const { return _itemSelectedCommand.get(); }
    QObject* ShareCommandObject() const { return _shareCommand.get(); }
    QObject* ItemsObject() { return &Items(); }
    BaseTabViewModel* ActiveItemObject() const { return ActiveItem().get(); }
    void RegisterRefreshAction();

    std::shared_ptr<Services::IRefreshService> _refreshService;
    std::unique_ptr<Infrastructure::RelayCommand<QObject*>> _itemSelectedCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _shareCommand;
    bool _wasActivated = false;
};

} // namespace Qorvalynx::ViewModels

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::BasePageViewModel::NavigationParameter)
