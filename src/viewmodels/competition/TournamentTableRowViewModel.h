#pragma once

#include "api/model/TournamentTableRow.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/competition/PromotionViewModel.h"

#include <QStringList>

namespace Qorvalynx::Settings {
class IApplicationSettings;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Items::Standings {

// One row of a standings table: position, team, the values of the view the row was built for
// (all, home or away) in column order, the promotion colour and the live and own-team markers.
// Both the full and the short set of values are kept; the full-columns setting picks which shows.
class TournamentTableRowViewModel : public ModelWrapper<API::Model::TournamentTableRow>, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, Position)
    QORV_PROPERTY(QString, TeamName)
    QORV_PROPERTY(QString, TeamLogoUri)
    QORV_OBJECT_PROPERTY(PromotionViewModel, Promotion)
    QORV_PROPERTY(bool, HasPromotion)
    QORV_PROPERTY(QStringList, Fields)
    QORV_PROPERTY(QStringList, FilteredFields)
    QORV_PROPERTY(bool, IsLive)
    QORV_PROPERTY(bool, IsForHomeTeam)
    QORV_PROPERTY(bool, IsForAwayTeam)
    QORV_PROPERTY(bool, IsForTeam)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, Background)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, HomeTeamMarkerVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, AwayTeamMarkerVisibility)
    // No brush (an empty key and an invalid colour) when the row has no coloured zone.
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, PromotionBackground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, PositionForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, RowFieldsForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FullStandingsVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FilteredStandingsVisibility)
    Q_PROPERTY(QObject* PromotionSelectedCommand READ PromotionSelectedCommandObject CONSTANT)

public:
    TournamentTableRowViewModel();

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::TournamentTableRow>* other) override;

    // Shows the full or the short values as the full-columns setting says now.
    void UpdateFullStandingsData();

    bool CanSelect() const override;
    // Opens the team's page.
    void OnSelected() override;

    // Shows "team - promotion" as a transient message.
    void OnPromotionSelected();
    Infrastructure::RelayCommand<>* PromotionSelectedCommand() const { return _promotionSelectedCommand.get(); }

private:
    QObject* PromotionSelectedCommandObject() const { return _promotionSelectedCommand.get(); }

    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    std::shared_ptr<API::IDataService> _dataService;
    std::unique_ptr<Infrastructure::RelayCommand<>> _promotionSelectedCommand;
};

} // namespace Qorvalynx::ViewModels::Items::Standings
