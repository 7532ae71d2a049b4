/*
 * Builds the row of one game in a point-by-point list from its model. Initialize shows either the
 * game's score with serve marks and colours or, lacking a score, its order number, and then
 * creates a child view model for each point through the factory. UpdateCore takes the finished
 * values over from another row without going back to the model. Property changes go through
 * SetProperty together with the property's name.
 */
#include "viewmodels/items/event/PointByPointGameViewModel.h"

#include "api/model/PointByPointGameScore.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/items/event/PointByPointPointViewModel.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

PointByPointGameViewModel::PointByPointGameViewModel(QObject* parent)
    : ModelWrapper(parent), _viewModelFactory(Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>())
{
}

void PointByPointGameViewModel::Initialize(const ContextPtr& context)
{
    const auto game = context ? context->Model : nullptr;
    if (!game)
        return;
    // Without a score the row falls back to its number, so game 3 reads "3.". The score texts and
    // serve marks keep their values, as this branch only collapses the score part.
    if (!game->Score) {
        SetProperty(_gameScoreVisibility, Visibility::Collapsed, u"GameScoreVisibility"_s);
        SetProperty(_gameOrderVisibility, Visibility::Visible, u"GameOrderVisibility"_s);
        SetProperty(_gameOrder, QString(QString::number(game->Game) + u"."_s), u"GameOrder"_s);
    } else {
        const auto& score = *game->Score;
        SetProperty(_gameScoreVisibility, Visibility::Visible, u"GameScoreVisibility"_s);
        SetProperty(_gameOrderVisibility, Visibility::Collapsed, u"GameOrderVisibility"_s);
        SetProperty(_homeGameScore, QString::number(score.HomeScore), u"HomeGameScore"_s);
        SetProperty(_awayGameScore, QString::number(score.AwayScore), u"AwayGameScore"_s);
        // Serving is 1 for home and 2 for away; with another value both serve marks are collapsed.
        SetProperty(_homeTeamServeVisibility, score.Serving == 1 ? Visibility::Visible : Visibility::Collapsed,
                    u"HomeTeamServeVisibility"_s);
        SetProperty(_awayTeamServeVisibility, score.Serving == 2 ? Visibility::Visible : Visibility::Collapsed,
                    u"AwayTeamServeVisibility"_s);
        // The side that scored is orange if the other side was serving and Black40 if it served
        // itself; the other side gets Black80. With Scoring 1 and Serving 2, home is orange and
        // away Black80. A Scoring value other than 1 or 2 leaves both brushes as they were.
        if (score.Scoring == 1) {
            SetProperty(_homeGameScoreForeground,
                        score.Serving == 2 ? Resources::Constants::QorvalynxOrangeBrush() : Resources::Constants::QorvalynxBlack40Brush(),
                        u"HomeGameScoreForeground"_s);
            SetProperty(_awayGameScoreForeground, Resources::Constants::QorvalynxBlack80Brush(), u"AwayGameScoreForeground"_s);
        } else if (score.Scoring == 2) {
            SetProperty(_homeGameScoreForeground, Resources::Constants::QorvalynxBlack80Brush(), u"HomeGameScoreForeground"_s);
            SetProperty(_awayGameScoreForeground,
                        score.Serving == 1 ? Resources::Constants::QorvalynxOrangeBrush() : Resources::Constants::QorvalynxBlack40Brush(),
                        u"AwayGameScoreForeground"_s);
        }
    }

    if (game->Points && !game->Points->isEmpty()) {
        ViewModelCollection::Items points;
        for (const auto& point : *game->Points) {
            points.push_back(_viewModelFactory->CreateViewModel<PointByPointPointViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::PointByPointPoint>>(point)));
        }
        // An existing collection is merged in place, so views bound to it keep the same object.
        // The merge is a task that is detached, so Initialize does not wait for it.
        if (_points) {
            auto merge = _points->Update(std::move(points));
            Async::Detach(std::move(merge));
        } else {
            SetProperty(_points, std::make_shared<ViewModelCollection>(std::move(points)), u"Points"_s);
        }
    } else {
        // Missing and empty point lists are treated alike: the property gets an empty collection,
        // not null.
        SetProperty(_points, std::shared_ptr<ViewModelCollection>(ViewModelCollection::Empty()), u"Points"_s);
    }
}

void PointByPointGameViewModel::UpdateCore(ModelWrapper<API::Model::PointByPointGame>* baseOther)
{
    // A row of another type, or null, is ignored.
    auto* other = dynamic_cast<PointByPointGameViewModel*>(baseOther);
    if (!other)
        return;
    SetProperty(_homeGameScore, other->_homeGameScore, u"HomeGameScore"_s);
    SetProperty(_awayGameScore, other->_awayGameScore, u"AwayGameScore"_s);
    SetProperty(_gameOrder, other->_gameOrder, u"GameOrder"_s);
    SetProperty(_homeGameScoreForeground, other->_homeGameScoreForeground, u"HomeGameScoreForeground"_s);
    SetProperty(_awayGameScoreForeground, other->_awayGameScoreForeground, u"AwayGameScoreForeground"_s);
    SetProperty(_homeTeamServeVisibility, other->_homeTeamServeVisibility, u"HomeTeamServeVisibility"_s);
    SetProperty(_awayTeamServeVisibility, other->_awayTeamServeVisibility, u"AwayTeamServeVisibility"_s);
    SetProperty(_gameScoreVisibility, other->_gameScoreVisibility, u"GameScoreVisibility"_s);
    SetProperty(_gameOrderVisibility, other->_gameOrderVisibility, u"GameOrderVisibility"_s);
    // The collection pointer is taken over, not its rows, so afterwards both view models refer to
    // the same points.
    SetProperty(_points, other->_points, u"Points"_s);
}

} // namespace Qorvalynx::ViewModels::Items
