/*
 * Declares the bindable form of one row in the UEFA ranking. The football tab creates one item per
 * row of the service's list, between the column header and the closing info text. Numbers are
 * exposed as text, and the association is exposed as a nested view model. The class wraps its
 * model and can be selected like the other ranking rows.
 */
#pragma once

#include "api/model/CategoryRanking.h"
#include "api/model/FifaRankingItem.h"
#include "api/model/UefaRankingItem.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

class CategoryViewModel;
class TeamViewModel;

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
    // For C++ callers, who get a share in the ownership; the Category property is read through
    // CategoryObject instead.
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
    // Gives the property system a plain QObject pointer. It is only declared here because
    // CategoryViewModel is an incomplete type in this header and cannot be converted to QObject
    // yet.
    QObject* CategoryObject() const;

    QString _ranking;
    QString _points;
    QString _playingTeams;
    QString _totalTeams;
    QString _tournamentName;
    // Empty until a category has been assigned, so Category() can return null.
    std::shared_ptr<CategoryViewModel> _category;
};

} // namespace Qorvalynx::ViewModels::Items
