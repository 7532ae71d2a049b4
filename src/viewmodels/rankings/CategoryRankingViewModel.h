/*
 * Declares a selectable ranking row whose texts are prepared in advance, so that a view only binds
 * to strings and flags. Initialize computes them from the model and builds the team item, and
 * UpdateCore brings an existing row up to date from a newly built one. Selection goes through the
 * team item, so a row without one cannot be selected.
 */
#pragma once

#include "api/model/CategoryRanking.h"
#include "api/model/FifaRankingItem.h"
#include "api/model/UefaRankingItem.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Forward declarations are enough because the header only holds shared pointers; code that uses
// the team's members has to include its full definition.
class CategoryViewModel;
class TeamViewModel;

// One row of the ATP or WTA ranking: the player (a team item), rank, the places gained or lost
// since the previous ranking, points. Selecting it opens the player's team page.
class CategoryRankingViewModel : public ModelWrapper<API::Model::CategoryRanking>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QObject* Team READ TeamObject NOTIFY TeamChanged)
    Q_PROPERTY(QString Rank READ Rank NOTIFY RankChanged)
    Q_PROPERTY(bool IsLowerThanPrevious READ IsLowerThanPrevious NOTIFY IsLowerThanPreviousChanged)
    Q_PROPERTY(bool IsHigherThanPrevious READ IsHigherThanPrevious NOTIFY IsHigherThanPreviousChanged)
    Q_PROPERTY(QString RankDifference READ RankDifference NOTIFY RankDifferenceChanged)
    Q_PROPERTY(QString Points READ Points NOTIFY PointsChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    std::shared_ptr<TeamViewModel> Team() const { return _team; }
    QString Rank() const { return _rank; }
    bool IsLowerThanPrevious() const { return _isLowerThanPrevious; }
    bool IsHigherThanPrevious() const { return _isHigherThanPrevious; }
    QString RankDifference() const { return _rankDifference; }
    QString Points() const { return _points; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CategoryRanking>* other) override;
    bool CanSelect() const override;
    void OnSelected() override;

signals:
    void TeamChanged();
    void RankChanged();
    void IsLowerThanPreviousChanged();
    void IsHigherThanPreviousChanged();
    void RankDifferenceChanged();
    void PointsChanged();

private:
    // Gives the property system a plain QObject pointer, while C++ callers get shared ownership
    // from Team.
    QObject* TeamObject() const;

    // Null until Initialize meets a model with a team.
    std::shared_ptr<TeamViewModel> _team;
    QString _rank;
    // At most one of the two flags is true, and both are false for an unchanged rank.
    bool _isLowerThanPrevious = false;
    bool _isHigherThanPrevious = false;
    // Holds the size of the move in brackets without a direction, or nothing when the rank is
    // unchanged.
    QString _rankDifference;
    QString _points;
};

} // namespace Qorvalynx::ViewModels::Items
