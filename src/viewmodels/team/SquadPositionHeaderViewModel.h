#pragma once

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"

#include <QObject>

namespace Qorvalynx::ViewModels::Items::TeamDetails {

Q_NAMESPACE

// The position group of a squad list (the squad tab's PlayerPositionType).
enum class PlayerPositionType
{
    Forward = 0,
    Midfielder = 1,
    Defender = 2,
    Goalkeeper = 3,
    Unknown = 4,
};
Q_ENUM_NS(PlayerPositionType)

// The coloured title over a run of players of one position in a football squad.
// Context: a PlayerPositionType.
class SquadPositionHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, PositionName)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, PositionBrush)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

} // namespace Qorvalynx::ViewModels::Items::TeamDetails
