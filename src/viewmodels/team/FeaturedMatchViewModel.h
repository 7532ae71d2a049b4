#pragma once

#include "api/model/Event.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/EventDetailsHeaderViewModel.h"

namespace Qorvalynx::ViewModels::Items::TeamDetails {

// The featured match of a team or competition: the match header (teams, score, status, clock), a
// line naming sport, country, competition and round, and the pairing. Selecting it opens the match.
class FeaturedMatchViewModel : public ModelWrapper<API::Model::Event>, public ISelectable
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::EventDetailsHeaderViewModel, Event)
    QORV_PROPERTY(QString, LeagueInfo)
    QORV_PROPERTY(QString, MatchInfo)
    Q_PROPERTY(QObject* OnSelectedCommand READ OnSelectedCommandObject CONSTANT)

public:
    FeaturedMatchViewModel();

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;

    bool CanSelect() const override;
    void OnSelected() override;

    Infrastructure::RelayCommand<>* OnSelectedCommand() const { return _onSelectedCommand.get(); }

private:
    QObject* OnSelectedCommandObject() const { return _onSelectedCommand.get(); }

    std::unique_ptr<Infrastructure::RelayCommand<>> _onSelectedCommand;
};

} // namespace Qorvalynx::ViewModels::Items::TeamDetails
