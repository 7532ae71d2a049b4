/*
 * Turns tennis point-by-point data into display values on three levels: the header of a set, the
 * score of a game and the two scores of a single point. Each Initialize reads its model and
 * returns early when the context or model is missing. A game also creates the view models of its
 * points through the factory, while each UpdateCore copies the displayed values from another
 * instance of the same type. Colours are chosen here from numeric codes in the model, so the views
 * need no rules of their own.
 */
#include "viewmodels/items/event/PointByPointViewModels.h"

#include "api/model/PointByPointGameScore.h"
#include "api/model/PointByPointSetScore.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

namespace {

using Resources::Constants;

// Sets 1 to 5 have their own localized title; another number, such as 0 or 6, gets the general set
// title, so the header is never left without one.
QString PointByPointSetTitle(int set)
{
    switch (set) {
    case 1:
        return Localization::Strings::DetailsViewTennisFirstSet();
    case 2:
        return Localization::Strings::DetailsViewTennisSecondSet();
    case 3:
        return Localization::Strings::DetailsViewTennisThirdSet();
    case 4:
        return Localization::Strings::DetailsViewTennisFourthSet();
    case 5:
        return Localization::Strings::DetailsViewTennisFifthSet();
    default:
        return Localization::Strings::DetailsViewTennisSet();
    }
}

// The colour of a point by its kind; none for an unknown kind.
std::optional<Brush> PointKindBrush(int kind)
{
    switch (kind) {
    case 1:
        return Constants::QorvalynxBlack40Brush();
    case 2:
        return Constants::QorvalynxOrangeBrush();
    // Kinds 3 and 4 share one colour on purpose of the fall-through, so a change to this brush
    // affects both.
    case 3:
    case 4:
        return Constants::QorvalynxGreenBBrush();
    case 5:
        return Constants::QorvalynxBlack80Brush();
    default:
        // Returning no brush, not a default one, lets the caller leave the present colour alone.
        return std::nullopt;
    }
}

} // namespace

PointByPointSetViewModel::PointByPointSetViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void PointByPointSetViewModel::Initialize(const ContextPtr& context)
{
    const auto set = context ? context->Model : nullptr;
    if (!set)
        return;
    // The leading space belongs to the score part, so a set without a score ends cleanly after its
    // title. Set 1 at 6 to 4 gives the first-set title followed by " 6 - 4".
    const QString scorePart
        = set->Score ? u" %1 - %2"_s.arg(set->Score->HomeScore).arg(set->Score->AwayScore) : u""_s;
    SetProperty(_headerText, QString(PointByPointSetTitle(set->Set) + scorePart), u"HeaderText"_s);
}

void PointByPointSetViewModel::UpdateCore(ModelWrapper<API::Model::PointByPointSet>* baseOther)
{
    // The header is copied as finished text, so the title and score are not worked out again.
    if (auto* other = dynamic_cast<PointByPointSetViewModel*>(baseOther))
        SetProperty(_headerText, other->_headerText, u"HeaderText"_s);
}

PointByPointPointViewModel::PointByPointPointViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void PointByPointPointViewModel::Initialize(const ContextPtr& context)
{
    const auto point = context ? context->Model : nullptr;
    if (!point)
        return;
    SetProperty(_homePointScore, point->HomePoint, u"HomePointScore"_s);
    SetProperty(_awayPointScore, point->AwayPoint, u"AwayPointScore"_s);
    // Home and away are coloured independently, each from its own kind. An unknown kind skips the
    // setter, and the side keeps the brush it had.
    if (const auto brush = PointKindBrush(point->HomePointType))
        SetProperty(_homePointScoreForeground, *brush, u"HomePointScoreForeground"_s);
    if (const auto brush = PointKindBrush(point->AwayPointType))
        SetProperty(_awayPointScoreForeground, *brush, u"AwayPointScoreForeground"_s);
}

void PointByPointPointViewModel::UpdateCore(ModelWrapper<API::Model::PointByPointPoint>* baseOther)
{
    auto* other = dynamic_cast<PointByPointPointViewModel*>(baseOther);
    if (!other)
        return;
    SetProperty(_homePointScore, other->_homePointScore, u"HomePointScore"_s);
    SetProperty(_awayPointScore, other->_awayPointScore, u"AwayPointScore"_s);
    // Unlike Initialize, this copies the brushes unconditionally, so a brush that the other point
    // never set is taken over too.
    SetProperty(_homePointScoreForeground, other->_homePointScoreForeground, u"HomePointScoreForeground"_s);
    SetProperty(_awayPointScoreForeground, other->_awayPointScoreForeground, u"AwayPointScoreForeground"_s);
}

// The factory is resolved once per game and reused for all its points.
PointByPointGameViewModel::PointByPointGameViewModel(QObject* parent)
    : ModelWrapper(parent), _viewModelFactory(Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>())
{
}

void PointByPointGameViewModel::Initialize(const ContextPtr& context)
{
    const auto game = context ? context->Model : nullptr;
    if (!game)
        return;
    // Score and order number exclude each other: exactly one of the two parts is made visible. A
    // game numbered 7 without a score shows "7.".
    if (!game->Score) {
        SetProperty(_gameScoreVisibility, Visibility::Collapsed, u"GameScoreVisibility"_s);
        SetProperty(_gameOrderVisibility, Visibility::Visible, u"GameOrderVisibility"_s);
        SetProperty(_gameOrder, QString(QString::number(game->Game) + u"."_s), u"GameOrder"_s);
    } else {
        const auto& score = *game->Score;
        // Both visibilities are set in this branch as well, because the same object may have been
        // initialized earlier from a game without a score.
        SetProperty(_gameScoreVisibility, Visibility::Visible, u"GameScoreVisibility"_s);
        SetProperty(_gameOrderVisibility, Visibility::Collapsed, u"GameOrderVisibility"_s);
        SetProperty(_homeGameScore, QString::number(score.HomeScore), u"HomeGameScore"_s);
        SetProperty(_awayGameScore, QString::number(score.AwayScore), u"AwayGameScore"_s);
        // The two marks are tested separately against 1 and 2, so at most one is visible, and
        // neither is for other values.
        SetProperty(_homeTeamServeVisibility, score.Serving == 1 ? Visibility::Visible : Visibility::Collapsed,
                    u"HomeTeamServeVisibility"_s);
        SetProperty(_awayTeamServeVisibility, score.Serving == 2 ? Visibility::Visible : Visibility::Collapsed,
                    u"AwayTeamServeVisibility"_s);
        // Orange marks a game won against the serve. With Scoring 2 and Serving 1, away is orange
        // and home Black80; with Scoring 2 and Serving 2, away is Black40 instead. Without a known
        // scorer neither brush is touched.
        if (score.Scoring == 1) {
            SetProperty(_homeGameScoreForeground,
                        score.Serving == 2 ? Constants::QorvalynxOrangeBrush() : Constants::QorvalynxBlack40Brush(),
                        u"HomeGameScoreForeground"_s);
            SetProperty(_awayGameScoreForeground, Constants::QorvalynxBlack80Brush(), u"AwayGameScoreForeground"_s);
        } else if (score.Scoring == 2) {
            SetProperty(_homeGameScoreForeground, Constants::QorvalynxBlack80Brush(), u"HomeGameScoreForeground"_s);
            SetProperty(_awayGameScoreForeground,
                        score.Serving == 1 ? Constants::QorvalynxOrangeBrush() : Constants::QorvalynxBlack40Brush(),
                        u"AwayGameScoreForeground"_s);
        }
    }

    // The null test has to come first, as isEmpty is called through the pointer-like Points.
    if (game->Points && !game->Points->isEmpty()) {
        ViewModelCollection::Items points;
        // The rows are built completely and in model order before the collection is touched, and
        // then moved into it.
        for (const auto& point : *game->Points) {
            points.push_back(_viewModelFactory->CreateViewModel<PointByPointPointViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::PointByPointPoint>>(point)));
        }
        // The first fill creates the collection and announces it as a property change; a later one
        // updates the rows inside it. That update runs detached, so the rows should not be assumed
        // final when Initialize returns.
        if (_points) {
            auto merge = _points->Update(std::move(points));
            Async::Detach(std::move(merge));
        } else {
            SetProperty(_points, std::make_shared<ViewModelCollection>(std::move(points)), u"Points"_s);
        }
    } else {
        // A game whose points are gone drops its earlier rows by switching to an empty collection.
        SetProperty(_points, std::shared_ptr<ViewModelCollection>(ViewModelCollection::Empty()), u"Points"_s);
    }
}

void PointByPointGameViewModel::UpdateCore(ModelWrapper<API::Model::PointByPointGame>* baseOther)
{
    // The base class passes a general wrapper, so the cast is needed to reach the private fields;
    // a failed cast leaves this game unchanged.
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
    // The visibilities have to travel with the score and order texts; otherwise a game that has
    // gained a score would still show its number.
    SetProperty(_gameScoreVisibility, other->_gameScoreVisibility, u"GameScoreVisibility"_s);
    SetProperty(_gameOrderVisibility, other->_gameOrderVisibility, u"GameOrderVisibility"_s);
    // Both games hold the same collection after this, so a later merge through one of them also
    // shows in the other.
    SetProperty(_points, other->_points, u"Points"_s);
}

} // namespace Qorvalynx::ViewModels::Items
