/*
 * Declares the bindable state of one player on the pitch and the links between that state and the
 * view. The notifying properties are filled by Initialize or copied by UpdateCore, and the view
 * reads them from there. Objects reach the view as plain QObject pointers, while shared pointers
 * in this class keep them alive. The shirt number is not stored but read from the wrapped record
 * each time.
 */
#pragma once

#include "api/model/Incident.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/LineupsPlayerColor.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "viewmodels/common/PlayerViewModel.h"

#include <QUrl>

namespace Qorvalynx::Infrastructure {
// A forward declaration is enough, because the class only holds a shared pointer to it; code that
// calls the factory must include the full header.
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Items {

using IncidentListPtr = std::shared_ptr<QList<std::shared_ptr<API::Model::Incident>>>;
using LineupsPlayerColorPtr = std::shared_ptr<API::Model::LineupsPlayerColor>;
using PitchPlayerViewModelPtr = std::shared_ptr<PlayerViewModel>;
using InteractiveLineupsPlayerViewModelContext = Contexts::InteractiveLineupsPlayerViewModelContext<API::Model::LineupsPlayer,
    API::Model::Incident, API::Model::LineupsPlayerColor>;

// One starter on the pitch: jersey, shirt number in the side's colours, incident icons, a faded
// figure after a sending-off, and the match rating on the pitch's colour scale.
class InteractiveLineupsPlayerViewModel : public ModelWrapper<API::Model::LineupsPlayer>, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(Qorvalynx::ViewModels::Items::IncidentListPtr, Incidents)
    QORV_PROPERTY(Qorvalynx::ViewModels::Items::LineupsPlayerColorPtr, Colors)
    QORV_PROPERTY(Qorvalynx::ViewModels::Contexts::InteractiveLineupsTeamType, PlayerTeamType)
    QORV_PROPERTY(Qorvalynx::ViewModels::Contexts::InteractiveLineupsPositionType, PlayerPositionType)
    QORV_PROPERTY(QString, EventId)
    QORV_PROPERTY(Qorvalynx::ViewModels::Items::PitchPlayerViewModelPtr, Player)
    QORV_PROPERTY(QUrl, JerseyImageUri)
    QORV_PROPERTY(QString, PlayerNumberForegroundHex)
    QORV_PROPERTY(QString, PlayerNumberOutlineBrushHex)
    QORV_PROPERTY(double, PlayerOpacity)
    QORV_PROPERTY(QUrl, SubstitutionImageUri)
    QORV_PROPERTY(QUrl, CardImageUri)
    QORV_PROPERTY(QUrl, GoalImageUri)
    QORV_PROPERTY(QString, Rating)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, RatingVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, RatingBackground)
    Q_PROPERTY(QObject* OnSelectedCommand READ OnSelectedCommandObject CONSTANT)
    // For the view: the player item and the shirt number of the line-up record, as the pitch shows them.
    Q_PROPERTY(QObject* PlayerItem READ PlayerItemObject NOTIFY PlayerChanged)
    Q_PROPERTY(QString ShirtNumberText READ ShirtNumberText NOTIFY PlayerChanged)

public:
    explicit InteractiveLineupsPlayerViewModel(QObject* parent = nullptr);

    // The texts of the jersey address.
    static QString TypeText(Contexts::InteractiveLineupsTeamType teamType);
    static QString TypeText(Contexts::InteractiveLineupsPositionType positionType);

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    // This override and the next would hide the base overloads of the same name; the using lines
    // above keep those callable.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::LineupsPlayer>* other) override;

    // True only for a player with a positive id whose sport is football or basketball.
    bool CanSelect() const override;
    void OnSelected() override;
    // A new command on every read; its action calls OnSelected.
    std::shared_ptr<Infrastructure::RelayCommand<>> OnSelectedCommand();

private:
    // Returns the one command made in the constructor, which suits a CONSTANT property;
    // OnSelectedCommand would give the view a temporary that nobody holds.
    QObject* OnSelectedCommandObject() const { return _viewSelectedCommand.get(); }
    // The pointer is valid only while the Player property holds the item, so the view must read it
    // again on PlayerChanged.
    QObject* PlayerItemObject() const { return Player().get(); }
    QString ShirtNumberText() const
    {
        const auto model = Model();
        // An absent number gives an empty text, while a present 0 is shown as "0". The record has
        // no signal of its own here, so the view rereads this text when PlayerChanged fires.
        return model && model->ShirtNumber ? QString::number(*model->ShirtNumber) : QString();
    }

    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    // Holds the command for the view, which only gets a bare pointer to it.
    std::shared_ptr<Infrastructure::RelayCommand<>> _viewSelectedCommand;
};

} // namespace Qorvalynx::ViewModels::Items
