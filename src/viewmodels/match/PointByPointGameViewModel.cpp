/*
 * Turns the model of one game into texts, colours and visibilities that a view can bind to.
 * Initialize derives them from the model and shows either the score or the game's number, never
 * both. It also builds one child row for each point through the view model factory. UpdateCore
 * does no deriving: it copies the finished values from another view model of the same class.
 */
#include "viewmodels/match/PointByPointGameViewModel.h"

#include "api/model/PointByPointGameScore.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/match/PointByPointPointViewModel.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

PointByPointGameViewModel::PointByPointGameViewModel(QObject* parent)
    : ModelWrapper(parent), _viewModelFactory(Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>())
{
}

void PointByPointGameViewModel::Initialize(const ContextPtr& context)
{
    // A missing context and a context without a model are treated alike: the row keeps what it
    // already shows.
    const auto game = context ? context->Model : nullptr;
    if (!game)
        return;
    // Without a score the row falls back to the game's number, so game 3 reads "3.". The score
    // texts, serve marks and colours are not reset here; the collapsed score visibility is what
    // tells the view to hide the score.
    if (!game->Score) {
        SetProperty(_gameScoreVisibility, Visibility::Collapsed, &PointByPointGameViewModel::GameScoreVisibilityChanged);
        SetProperty(_gameOrderVisibility, Visibility::Visible, &PointByPointGameViewModel::GameOrderVisibilityChanged);
        // The explicit QString makes the concatenation a plain string even when Qt's string
        // builder is enabled, so it has the same type as the member.
        SetProperty(_gameOrder, QString(QString::number(game->Game) + u"."_s), &PointByPointGameViewModel::GameOrderChanged);
    } else {
        const auto& score = *game->Score;
        SetProperty(_gameScoreVisibility, Visibility::Visible, &PointByPointGameViewModel::GameScoreVisibilityChanged);
        SetProperty(_gameOrderVisibility, Visibility::Collapsed, &PointByPointGameViewModel::GameOrderVisibilityChanged);
        SetProperty(_homeGameScore, QString::number(score.HomeScore), &PointByPointGameViewModel::HomeGameScoreChanged);
        SetProperty(_awayGameScore, QString::number(score.AwayScore), &PointByPointGameViewModel::AwayGameScoreChanged);
        // Serving is 1 for home and 2 for away; with any other value both marks are collapsed.
        SetProperty(_homeTeamServeVisibility, score.Serving == 1 ? Visibility::Visible : Visibility::Collapsed,
                    &PointByPointGameViewModel::HomeTeamServeVisibilityChanged);
        SetProperty(_awayTeamServeVisibility, score.Serving == 2 ? Visibility::Visible : Visibility::Collapsed,
                    &PointByPointGameViewModel::AwayTeamServeVisibilityChanged);
        // Scoring names the side that took the game, with the same 1 and 2. The winner's score is
        // orange when the other side served and a light black otherwise, and the loser's is the
        // darker black. With Serving 2 and Scoring 1, home is orange and away is Black80. Any
        // other Scoring value leaves both colours as they were.
        if (score.Scoring == 1) {
            SetProperty(_homeGameScoreForeground,
                        score.Serving == 2 ? Resources::Constants::QorvalynxOrangeBrush() : Resources::Constants::QorvalynxBlack40Brush(),
                        &PointByPointGameViewModel::HomeGameScoreForegroundChanged);
            SetProperty(_awayGameScoreForeground, Resources::Constants::QorvalynxBlack80Brush(), &PointByPointGameViewModel::AwayGameScoreForegroundChanged);
        } else if (score.Scoring == 2) {
            // The mirror case: with Serving 2 and Scoring 2 the away side held its own serve, so
            // away gets Black40 and home Black80.
            SetProperty(_homeGameScoreForeground, Resources::Constants::QorvalynxBlack80Brush(), &PointByPointGameViewModel::HomeGameScoreForegroundChanged);
            SetProperty(_awayGameScoreForeground,
                        score.Serving == 1 ? Resources::Constants::QorvalynxOrangeBrush() : Resources::Constants::QorvalynxBlack40Brush(),
                        &PointByPointGameViewModel::AwayGameScoreForegroundChanged);
        }
    }

    if (game->Points && !game->Points->isEmpty()) {
        ViewModelCollection::Items points;
        // No entry is skipped, so there are as many rows as points, in the model's order.
        for (const auto& point : *game->Points) {
            points.push_back(_viewModelFactory->CreateViewModel<PointByPointPointViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::PointByPointPoint>>(point)));
        }
        // An existing collection is merged into rather than replaced, so the pointer stays the
        // same and PointsChanged is not raised from here. The merge is detached, so Initialize may
        // return before it has finished.
        if (_points) {
            auto merge = _points->Update(std::move(points));
            Async::Detach(std::move(merge));
        } else {
            SetProperty(_points, std::make_shared<ViewModelCollection>(std::move(points)), &PointByPointGameViewModel::PointsChanged);
        }
    } else {
        // A missing list and an empty one both end here.
        SetProperty(_points, std::shared_ptr<ViewModelCollection>(ViewModelCollection::Empty()), &PointByPointGameViewModel::PointsChanged);
    }
}

void PointByPointGameViewModel::UpdateCore(ModelWrapper<API::Model::PointByPointGame>* baseOther)
{
    // The cast gives null for a null argument or for another wrapper class of the same model, and
    // then nothing is copied.
    auto* other = dynamic_cast<PointByPointGameViewModel*>(baseOther);
    if (!other)
        return;
    SetProperty(_homeGameScore, other->_homeGameScore, &PointByPointGameViewModel::HomeGameScoreChanged);
    SetProperty(_awayGameScore, other->_awayGameScore, &PointByPointGameViewModel::AwayGameScoreChanged);
    SetProperty(_gameOrder, other->_gameOrder, &PointByPointGameViewModel::GameOrderChanged);
    SetProperty(_homeGameScoreForeground, other->_homeGameScoreForeground, &PointByPointGameViewModel::HomeGameScoreForegroundChanged);
    SetProperty(_awayGameScoreForeground, other->_awayGameScoreForeground, &PointByPointGameViewModel::AwayGameScoreForegroundChanged);
    SetProperty(_homeTeamServeVisibility, other->_homeTeamServeVisibility, &PointByPointGameViewModel::HomeTeamServeVisibilityChanged);
    SetProperty(_awayTeamServeVisibility, other->_awayTeamServeVisibility, &PointByPointGameViewModel::AwayTeamServeVisibilityChanged);
    // Both visibilities must be copied together, since they are what selects between score and
    // number.
    SetProperty(_gameScoreVisibility, other->_gameScoreVisibility, &PointByPointGameViewModel::GameScoreVisibilityChanged);
    SetProperty(_gameOrderVisibility, other->_gameOrderVisibility, &PointByPointGameViewModel::GameOrderVisibilityChanged);
    // Takes over the pointer to the other row's collection; the points are not copied one by one.
    SetProperty(_points, other->_points, &PointByPointGameViewModel::PointsChanged);
}

} // namespace Qorvalynx::ViewModels::Items
