#pragma once

#include "api/model/TournamentTable.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/TournamentViewModel.h"

#include <QStringList>

namespace Qorvalynx::Settings {
class IApplicationSettings;
}

namespace Qorvalynx::ViewModels::Items::Standings {

// The head of one standings table: its name, the live marker, the time of the last update, the
// localized column titles and the competition's item (selecting the header opens the competition).
// The titles always follow the table's all-view key orders.
class TournamentTableHeaderViewModel : public ModelWrapper<API::Model::TournamentTable>, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, TableName)
    QORV_PROPERTY(bool, IsLive)
    QORV_PROPERTY(QString, LiveString)
    QORV_PROPERTY(QString, LastUpdated)
    QORV_PROPERTY(QString, Position)
    QORV_PROPERTY(QString, Team)
    QORV_OBJECT_PROPERTY(Items::TournamentViewModel, Tournament)
    QORV_PROPERTY(QStringList, FullTableFields)
    QORV_PROPERTY(QStringList, TableFields)
    QORV_PROPERTY(bool, FullStandingsEnabled)

public:
    static constexpr const char* PositionString = "#";
    static constexpr const char* LastUpdatedDateFormat = "dd MMM HH:mm";

    TournamentTableHeaderViewModel();

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::TournamentTable>* other) override;

    // Shows the full or the short column titles as the full-columns setting says now.
    void UpdateFullStandingsData();

    bool CanSelect() const override;
    void OnSelected() override;

    // The localized titles of the keys of the order, through the key-to-title map.
    static QStringList ColumnTitles(const std::optional<QList<QString>>& order,
                                    const std::optional<API::JsonMap<QString>>& titles);

private:
    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
};

} // namespace Qorvalynx::ViewModels::Items::Standings
