/*
 * Runs a page of tabs: it announces what the page was opened with, opens the first tab, and
 * forwards refresh and share to the active tab. BaseScreen::Activate calls OnInitialize once and
 * then OnActivate, so the parameter must be set before the first activation. While the page is
 * active and shown, the refresh service holds an action that leads through OnRefresh to the active
 * tab; deactivating or hiding registers an empty one. Actions handed outside the page hold a
 * QPointer, so they do nothing once the page is gone.
 */
#include "foundation/mvvm/BasePageViewModel.h"

#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels {

namespace {

// A valid 0 or false is still a value here, so it gets published as a parameter.
bool IsNone(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // An empty object pointer is none too.
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return value.value<QObject*>() == nullptr;
    return false;
}

} // namespace

BasePageViewModel::BasePageViewModel(QObject* parent)
    : BaseConductor<BaseTabViewModel>(parent)
    , _refreshService(Infrastructure::IoC::Resolve<Services::IRefreshService>())
    , _itemSelectedCommand(std::make_unique<Infrastructure::RelayCommand<QObject*>>(
          [this](QObject* item) { OnItemSelected(item); }))
    , _shareCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OnShare(); }))
{
    // A tab coming or going moves the active tab's place.
    Items().AddCollectionChangedHandler([this](const Helpers::CollectionChange<ItemPtr>&) { emit ActiveItemChanged(); });
}

int BasePageViewModel::ActiveItemIndex() const
{
    const auto active = ActiveItem();
    return active ? Items().IndexOf(active) : -1;
}

void BasePageViewModel::ActivateItemAt(int index)
try {
    if (index < 0 || index >= Items().Count())
        return;
    const auto tab = Items().At(index);
    if (tab != ActiveItem())
        ActivateItem(tab);
}
QORV_QML_CATCH()

QString BasePageViewModel::Name() const
{
    // The dynamic type's name: also right for pages that declare no Q_OBJECT of their own.
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : typeid(*this).name());
    std::free(demangled);
    // "Qorvalynx::ViewModels::MainPageViewModel" becomes "MainPageViewModel" here and "MainPage"
    // once the nine letters of the suffix are cut. Without a colon lastIndexOf gives -1, so the
    // whole name is kept.
    name = name.mid(name.lastIndexOf(u':') + 1);
    if (name.endsWith(u"ViewModel"_s))
        name.chop(9);
    return name;
}

std::shared_ptr<Infrastructure::ICommand> BasePageViewModel::ShareCommand()
{
    return std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<BasePageViewModel>(this)] {
        if (self)
            self->OnShare();
    });
}

void BasePageViewModel::OnInitialize()
{
    const QVariant parameter = Parameter();
    std::optional<Infrastructure::Message> message;
    // Subject goes first because it keeps the type it was created with: Create(42) fills both
    // fields, and the Subject built from the int is what goes out.
    if (parameter.metaType() == QMetaType::fromType<NavigationParameter>()) {
        const auto navigation = parameter.value<NavigationParameter>();
        if (navigation.Subject)
            message = navigation.Subject;
        else if (!IsNone(navigation.Parameter))
            message = Infrastructure::Message::Create(navigation.Parameter);
    } else if (!IsNone(parameter)) {
        message = Infrastructure::Message::Create(parameter);
    }
    if (!message)
        return;
    auto eventAggregator = Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>();
    eventAggregator->Publish(*message, [](const std::function<void()>& delivery) {
        Infrastructure::ActionExtensions::OnUIThread(delivery);
    });
}

void BasePageViewModel::RegisterRefreshAction()
{
    _refreshService->RegisterAction([self = QPointer<BasePageViewModel>(this)] {
        if (self)
            self->OnRefresh();
    });
}

void BasePageViewModel::OnActivate()
{
    BaseConductor<BaseTabViewModel>::OnActivate();
    RegisterRefreshAction();
    // IsActive is already true here, so ActivateItem also activates the tab. Later activations
    // keep the tab that was open; the flag is set even when the page had no tabs the first time.
    if (!_wasActivated && Items().Count() > 0)
        ActivateItem(Items().At(0));
    _wasActivated = true;
}

void BasePageViewModel::OnDeactivate()
{
    BaseConductor<BaseTabViewModel>::OnDeactivate();
    // The empty action is not tied to this page, so an outgoing page must be deactivated before
    // the next one is activated, as ChangeActiveItem does.
    _refreshService->RegisterAction({});
}

void BasePageViewModel::OnHide()
{
    BaseConductor<BaseTabViewModel>::OnHide();
    _refreshService->RegisterAction({});
}

void BasePageViewModel::OnShow()
{
    BaseConductor<BaseTabViewModel>::OnShow();
    RegisterRefreshAction();
}

void BasePageViewModel::OnRefresh()
{
    if (const auto tab = ActiveItem())
        tab->Refresh();
}

void BasePageViewModel::OnShare()
{
    if (const auto tab = ActiveItem())
        tab->ShareCommand()->Execute();
}

void BasePageViewModel::OnItemSelected(QObject* item)
{
    auto* selectable = dynamic_cast<ISelectable*>(item);
    if (selectable && selectable->CanSelect())
        selectable->OnSelected();
}

void BasePageViewModel::UpdateItem(const std::vector<ItemPtr>& allTabs, const ItemPtr& tab, bool present)
{
    const bool contained = Items().Contains(tab);
    if (contained && !present) {
        Items().Remove(tab);
        return;
    }
    if (!contained && present) {
        // Counts the tabs already in Items that come before this one in allTabs. With allTabs
        // Home, News, Mail and Items Home, Mail, adding News counts Home and stops, so News goes
        // in at 1.
        int position = 0;
        for (const auto& candidate : allTabs) {
            if (candidate == tab)
                break;
            if (Items().Contains(candidate))
                ++position;
        }
        Items().Insert(position, tab);
    }
}

} // namespace Qorvalynx::ViewModels
