#pragma once

#include "api/model/PlayerStatisticGroup.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// One statistic of a player's season: its localized name and the value as the service delivers it.
class PlayerStatisticsItemViewModel : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, StatisticName)
    QORV_PROPERTY(QString, StatisticValue)

public:
    static inline const QString StatisticNameProperty = QStringLiteral("StatisticName");
    static inline const QString StatisticValueProperty = QStringLiteral("StatisticValue");

    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

    // One row per entry of the group's statistics, in order: the name translated, the value
    // stored under it (none when absent).
    static ViewModelCollection::Items CreateRows(const API::Model::PlayerStatisticGroup& group);
};

// The title row of one group of a player's season statistics. When the group has further
// statistics, a more icon shows and selecting the row opens them in a dialog.
class PlayerStatisticsGroupViewModel : public ModelWrapper<API::Model::PlayerStatisticGroup>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QString GroupName READ GroupName NOTIFY GroupNameChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility MoreIconVisibility READ MoreIconVisibility NOTIFY MoreIconVisibilityChanged)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    QString GroupName() const { return _groupName; }
    Visibility MoreIconVisibility() const { return _moreIconVisibility; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::PlayerStatisticGroup>* other) override;

    bool CanSelect() const override;
    void OnSelected() override;

signals:
    void GroupNameChanged();
    void MoreIconVisibilityChanged();

private:
    QString _groupName;
    Visibility _moreIconVisibility = Visibility::Collapsed;
};

// A competition offered by the player's statistics picker, with its seasons and logo.
class PlayerStatisticsInfoViewModel : public ModelWrapper<API::Model::PlayerStatisticsInfo>
{
    Q_OBJECT
    QORV_PROPERTY(int, UniqueId)
    QORV_PROPERTY(QString, UniqueName)
    QORV_PROPERTY(QString, ImageUri)

public:
    using SeasonList = QList<std::shared_ptr<API::Model::Season>>;

    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    SeasonList Seasons() const { return _seasons; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::PlayerStatisticsInfo>* other) override;

private:
    SeasonList _seasons;
};

} // namespace Qorvalynx::ViewModels::Items
