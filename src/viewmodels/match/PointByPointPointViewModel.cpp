/*
 * Fills the two sides of a point row independently of each other: each has a score text taken
 * unchanged from the model and a colour chosen from its point kind. Initialize reads the model,
 * while UpdateCore copies the results from another row.
 */
#include "viewmodels/match/PointByPointPointViewModel.h"

#include "foundation/resources/Constants.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

namespace {

// The colour of a point by its kind; none for an unknown kind.
std::optional<Brush> PointKindBrush(int kind)
{
    switch (kind) {
    case 1:
        return Resources::Constants::QorvalynxBlack40Brush();
    case 2:
        return Resources::Constants::QorvalynxOrangeBrush();
    // Kinds 3 and 4 share one colour, so the view cannot tell them apart by it.
    case 3:
    case 4:
        return Resources::Constants::QorvalynxGreenBBrush();
    case 5:
        return Resources::Constants::QorvalynxBlack80Brush();
    // An empty result rather than a default brush lets the caller keep the present colour.
    default:
        return std::nullopt;
    }
}

} // namespace

PointByPointPointViewModel::PointByPointPointViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void PointByPointPointViewModel::Initialize(const ContextPtr& context)
{
    const auto point = context ? context->Model : nullptr;
    if (!point)
        return;
    SetProperty(_homePointScore, point->HomePoint, &PointByPointPointViewModel::HomePointScoreChanged);
    SetProperty(_awayPointScore, point->AwayPoint, &PointByPointPointViewModel::AwayPointScoreChanged);
    // Only a known kind changes the colour: home kind 2 turns orange, while an away kind of 0
    // leaves the away colour as it was.
    if (const auto brush = PointKindBrush(point->HomePointType))
        SetProperty(_homePointScoreForeground, *brush, &PointByPointPointViewModel::HomePointScoreForegroundChanged);
    if (const auto brush = PointKindBrush(point->AwayPointType))
        SetProperty(_awayPointScoreForeground, *brush, &PointByPointPointViewModel::AwayPointScoreForegroundChanged);
}

void PointByPointPointViewModel::UpdateCore(ModelWrapper<API::Model::PointByPointPoint>* baseOther)
{
    auto* other = dynamic_cast<PointByPointPointViewModel*>(baseOther);
    if (!other)
        return;
    SetProperty(_homePointScore, other->_homePointScore, &PointByPointPointViewModel::HomePointScoreChanged);
    SetProperty(_awayPointScore, other->_awayPointScore, &PointByPointPointViewModel::AwayPointScoreChanged);
    // Colours are copied without a check of the kind, so a brush never set in the other row is
    // copied as well.
    SetProperty(_homePointScoreForeground, other->_homePointScoreForeground, &PointByPointPointViewModel::HomePointScoreForegroundChanged);
    SetProperty(_awayPointScoreForeground, other->_awayPointScoreForeground, &PointByPointPointViewModel::AwayPointScoreForegroundChanged);
}

} // namespace Qorvalynx::ViewModels::Items
