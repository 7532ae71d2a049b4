/*
 * Declares the rows of three ranking tables as objects for the Qt property system, each wrapping
 * one API model row. Display values are kept ready-made in private fields as text, flags or
 * visibilities, and the inline getters just return them, so a binding never formats anything.
 * Initialize and UpdateCore are the entry points shared with ModelWrapper, while CanSelect and
 * OnSelected deal with selection. Code that changes a field must also raise its NOTIFY signal, or
 * QML goes on showing the old value.
 */
#pragma once

#include "api/model/CategoryRanking.h"
#include "api/model/FifaRankingItem.h"
#include "api/model/UefaRankingItem.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Forward declarations are enough here because the rows hold these types through std::shared_ptr.
// Code that converts them to QObject* needs the full definitions.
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

    // C++ callers get shared ownership of the team item. QML reads the same item through
    // TeamObject, since the property is typed as QObject*.
    std::shared_ptr<TeamViewModel> Team() const { return _team; }
    QString Rank() const { return _rank; }
    bool IsLowerThanPrevious() const { return _isLowerThanPrevious; }
    bool IsHigherThanPrevious() const { return _isHigherThanPrevious; }
    QString RankDifference() const { return _rankDifference; }
    QString Points() const { return _points; }

    // The using declarations above keep the base overloads of Initialize and UpdateCore visible,
    // which these overrides would otherwise hide by name.
    void Initialize(const ContextPtr& context) override;
    // The argument is typed as the base wrapper, so the other row's display fields can be reached
    // only after a cast to this class.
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
    QObject* TeamObject() const;

    // Holds a share of the team item. A raw QObject* does not own what it points to, so the item
    // must be kept alive here while QML uses it.
    std::shared_ptr<TeamViewModel> _team;
    QString _rank;
    // Both flags false is a valid state of its own: the row is neither lower nor higher than
    // before. That is why one bool would not do.
    bool _isLowerThanPrevious = false;
    bool _isHigherThanPrevious = false;
    QString _rankDifference;
    QString _points;
};

// One row of the FIFA ranking: the national team, rank, points, an arrow for places gained or lost.
class FifaRankingItemViewModel : public ModelWrapper<API::Model::FifaRankingItem>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QObject* Team READ TeamObject NOTIFY TeamChanged)
    Q_PROPERTY(QString Ranking READ Ranking NOTIFY RankingChanged)
    Q_PROPERTY(QString Points READ Points NOTIFY PointsChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility RankUpImageVisibility READ RankUpImageVisibility NOTIFY RankUpImageVisibilityChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility RankDownImageVisibility READ RankDownImageVisibility NOTIFY RankDownImageVisibilityChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    std::shared_ptr<TeamViewModel> Team() const { return _team; }
    QString Ranking() const { return _ranking; }
    QString Points() const { return _points; }
    // The arrows are exposed as Visibility values, unlike the bools of CategoryRankingViewModel,
    // so the two row types need different bindings.
    Visibility RankUpImageVisibility() const { return _rankUp; }
    Visibility RankDownImageVisibility() const { return _rankDown; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::FifaRankingItem>* other) override;
    bool CanSelect() const override;
    void OnSelected() override;

signals:
    void TeamChanged();
    void RankingChanged();
    void PointsChanged();
    void RankUpImageVisibilityChanged();
    void RankDownImageVisibilityChanged();

private:
    QObject* TeamObject() const;

    std::shared_ptr<TeamViewModel> _team;
    QString _ranking;
    QString _points;
    // Both arrows start Collapsed, so a row shows neither of them before its values are set.
    Visibility _rankUp = Visibility::Collapsed;
    Visibility _rankDown = Visibility::Collapsed;
};

// One association of the UEFA coefficients: rank, points, clubs playing and total, the
// competition's name and the association's category item. Selecting it opens the competition.
class UefaRankingItemViewModel : public ModelWrapper<API::Model::UefaRankingItem>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QString Ranking READ Ranking NOTIFY RankingChanged)
    Q_PROPERTY(QString Points READ Points NOTIFY PointsChanged)
    Q_PROPERTY(QString PlayingTeams READ PlayingTeams NOTIFY PlayingTeamsChanged)
    Q_PROPERTY(QString TotalTeams READ TotalTeams NOTIFY TotalTeamsChanged)
    Q_PROPERTY(QString TournamentName READ TournamentName NOTIFY TournamentNameChanged)
    Q_PROPERTY(QObject* Category READ CategoryObject NOTIFY CategoryChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    QString Ranking() const { return _ranking; }
    QString Points() const { return _points; }
    QString PlayingTeams() const { return _playingTeams; }
    QString TotalTeams() const { return _totalTeams; }
    QString TournamentName() const { return _tournamentName; }
    std::shared_ptr<CategoryViewModel> Category() const { return _category; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::UefaRankingItem>* other) override;
    bool CanSelect() const override;
    void OnSelected() override;

signals:
    void RankingChanged();
    void PointsChanged();
    void PlayingTeamsChanged();
    void TotalTeamsChanged();
    void TournamentNameChanged();
    void CategoryChanged();

private:
    QObject* CategoryObject() const;

    // Numbers are held as text. The strings are null until they are filled, so an early binding
    // reads an empty string and not 0.
    QString _ranking;
    QString _points;
    QString _playingTeams;
    QString _totalTeams;
    QString _tournamentName;
    std::shared_ptr<CategoryViewModel> _category;
};

} // namespace Qorvalynx::ViewModels::Items
