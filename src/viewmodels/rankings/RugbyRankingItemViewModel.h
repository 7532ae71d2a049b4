/*
 * Declares the bindable form of a rugby ranking row. The properties are read-only for the view:
 * their values are filled in by Initialize and replaced by UpdateCore, which passes the matching
 * signal along with each value. Selection does not use these display values but the wrapped model.
 */
#pragma once

#include "api/model/RugbyRankingItem.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// One row of a rugby ranking: country and flag, rank and points, an arrow for a rank gained or
// lost. A row without its team is drawn at half opacity and opens nothing; others open the team.
class RugbyRankingItemViewModel : public ModelWrapper<API::Model::RugbyRankingItem>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QString CountryName READ CountryName NOTIFY CountryNameChanged)
    Q_PROPERTY(double Opacity READ Opacity NOTIFY OpacityChanged)
    Q_PROPERTY(QString FlagUri READ FlagUri NOTIFY FlagUriChanged)
    Q_PROPERTY(QString Ranking READ Ranking NOTIFY RankingChanged)
    Q_PROPERTY(QString Points READ Points NOTIFY PointsChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility RankUpImageVisibility READ RankUpImageVisibility NOTIFY RankUpImageVisibilityChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility RankDownImageVisibility READ RankDownImageVisibility NOTIFY RankDownImageVisibilityChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    // The getters return stored results and never look at the model, so a change inside the model
    // shows only after Initialize or UpdateCore has run.
    QString CountryName() const { return _countryName; }
    double Opacity() const { return _opacity; }
    QString FlagUri() const { return _flagUri; }
    QString Ranking() const { return _ranking; }
    QString Points() const { return _points; }
    Visibility RankUpImageVisibility() const { return _rankUpImageVisibility; }
    Visibility RankDownImageVisibility() const { return _rankDownImageVisibility; }

    // Writes the fields without emitting signals, so a view that is already bound is not told of
    // the new values by this call.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::RugbyRankingItem>* other) override;

    // Depends on the model's team, not on the opacity shown.
    bool CanSelect() const override;
    void OnSelected() override;

signals:
    // A new displayed value needs a signal here, a property above, and a line in both Initialize
    // and UpdateCore.
    void CountryNameChanged();
    void OpacityChanged();
    void FlagUriChanged();
    void RankingChanged();
    void PointsChanged();
    void RankUpImageVisibilityChanged();
    void RankDownImageVisibilityChanged();

private:
    QString _countryName;
    // Fully opaque until Initialize has seen a row; a row without a team then sets 0.5.
    double _opacity = 1.0;
    QString _flagUri;
    QString _ranking;
    QString _points;
    // Both arrows start hidden, which is also the state for an unchanged rank.
    Visibility _rankUpImageVisibility = Visibility::Collapsed;
    Visibility _rankDownImageVisibility = Visibility::Collapsed;
};

} // namespace Qorvalynx::ViewModels::Items
