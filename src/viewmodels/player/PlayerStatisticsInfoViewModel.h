/*
 * Describes one competition the user can pick, as a plain holder that the statistics tab reads
 * when it builds its season list.
 */
#pragma once

#include "api/model/PlayerStatisticGroup.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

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

    // Returns a copy, which is cheap because QList shares its data until one side changes it.
    SeasonList Seasons() const { return _seasons; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::PlayerStatisticsInfo>* other) override;

private:
    // Keeps the order of the model; the tab preselects the first entry.
    SeasonList _seasons;
};

} // namespace Qorvalynx::ViewModels::Items
