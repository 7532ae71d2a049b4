/*
 * Declares a selectable FIFA ranking row that offers its rank and points as finished text and its
 * movement as the visibility of two arrows. Initialize derives these from the model and UpdateCore
 * copies them from another row. The displayed team item and the selection take different paths:
 * the view binds to the wrapped team, while selecting the row navigates with the team from the
 * model.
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

    // Can be null, when the model has no team or the row is not yet initialized.
    std::shared_ptr<TeamViewModel> Team() const { return _team; }
    QString Ranking() const { return _ranking; }
    QString Points() const { return _points; }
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
    // Defined in the source file, where the team class is complete and can be converted to
    // QObject.
    QObject* TeamObject() const;

    std::shared_ptr<TeamViewModel> _team;
    // Includes the trailing full stop, so it is display text and not a parseable number.
    QString _ranking;
    QString _points;
    // Both arrows start collapsed, so a row without a model shows no movement.
    Visibility _rankUp = Visibility::Collapsed;
    Visibility _rankDown = Visibility::Collapsed;
};

} // namespace Qorvalynx::ViewModels::Items
