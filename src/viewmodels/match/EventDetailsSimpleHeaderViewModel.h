#pragma once

#include "api/model/Event.h"
#include "api/model/StatusTime.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// The compact head of the statistics and matches tabs: the teams and, for doubles, the four players.
class EventDetailsSimpleHeaderViewModel : public ModelWrapper<API::Model::Event>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, HomeTeam)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, AwayTeam)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, HomeSubTeam1)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, HomeSubTeam2)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, AwaySubTeam1)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, AwaySubTeam2)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, SubTeamsVisibility)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit EventDetailsSimpleHeaderViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;

    // Takes a match the page published into a tab's header: the first match, or a fresh copy of the
    // tab's match when the tab has no header yet, gives a new header to store (returned); a fresh copy
    // updates the existing header in place; another match is ignored. `event` follows the match taken.
    static std::shared_ptr<EventDetailsSimpleHeaderViewModel> TakeEvent(Infrastructure::IViewModelFactory& factory,
        const std::shared_ptr<API::Model::Event>& message, Contexts::ApplicationContext applicationContext,
        std::shared_ptr<API::Model::Event>& event, const std::shared_ptr<EventDetailsSimpleHeaderViewModel>& header);
};

} // namespace Qorvalynx::ViewModels::Items
