#pragma once

#include "api/model/Event.h"
#include "api/model/EventLineups.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QList>

#include <optional>

namespace Qorvalynx::Infrastructure {
class IViewModelFactory;
}

namespace Qorvalynx::ViewModels::Items {

class InteractiveLineupsPlayerViewModel;

// The two starting elevens on a vertical pitch: the home side in the top half (goalkeeper at the
// top edge, attack nearest the halfway line), the away side mirrored in the bottom half.
class InteractiveLineupsViewModel : public ModelWrapper<API::Model::EventLineups>
{
    Q_OBJECT
    Q_PROPERTY(QObject* HomeTeam READ HomeTeamObject NOTIFY HomeTeamChanged)
    Q_PROPERTY(QObject* AwayTeam READ AwayTeamObject NOTIFY AwayTeamChanged)
    Q_PROPERTY(QString HomeTeamFormation READ HomeTeamFormation NOTIFY HomeTeamFormationChanged)
    Q_PROPERTY(QString AwayTeamFormation READ AwayTeamFormation NOTIFY AwayTeamFormationChanged)
    Q_PROPERTY(QVariantList TopHalfContent READ TopHalfContentList NOTIFY TopHalfContentChanged)
    Q_PROPERTY(QVariantList BottomHalfContent READ BottomHalfContentList NOTIFY BottomHalfContentChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush HomeTeamRatingBackground READ HomeTeamRatingBackground NOTIFY HomeTeamRatingBackgroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush AwayTeamRatingBackground READ AwayTeamRatingBackground NOTIFY AwayTeamRatingBackgroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility TeamRatingVisibility READ TeamRatingVisibility NOTIFY TeamRatingVisibilityChanged)

public:
    using PlayerItem = std::shared_ptr<InteractiveLineupsPlayerViewModel>;
    using PlayerRow = QList<PlayerItem>;
    using Rows = QList<PlayerRow>;
    using TeamItem = std::shared_ptr<TeamViewModel>;

    explicit InteractiveLineupsViewModel(QObject* parent = nullptr);

    // The pitch scale of a match rating: the list's bounds with the pitch's brushes.
    static Brush DetermineRatingBackground(double rating);
    // A rating text read with the invariant culture; 0 when it does not read.
    static double ParseRating(const QString& rating);
    // "4-2-3-1" gives 4, 2, 3, 1; none when a part is not a positive whole number or the rows hold
    // more than the ten outfield players.
    static std::optional<QList<int>> ParseFormation(const QString& formation);

    std::shared_ptr<API::Model::Event> Event() const { return _event; }
    TeamItem HomeTeam() const { return _homeTeam; }
    TeamItem AwayTeam() const { return _awayTeam; }
    QString HomeTeamFormation() const { return _homeTeamFormation; }
    QString AwayTeamFormation() const { return _awayTeamFormation; }
    const Rows& TopHalfContent() const { return _topHalfContent; }
    const Rows& BottomHalfContent() const { return _bottomHalfContent; }
    const PlayerRow& TopHalfPlayers() const { return _topHalfPlayers; }
    const PlayerRow& BottomHalfPlayers() const { return _bottomHalfPlayers; }
    Brush HomeTeamRatingBackground() const { return _homeTeamRatingBackground; }
    Brush AwayTeamRatingBackground() const { return _awayTeamRatingBackground; }
    Visibility TeamRatingVisibility() const { return _teamRatingVisibility; }

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    // A shown pitch keeps the players of its first build.
    void UpdateCore(ModelWrapper<API::Model::EventLineups>* other) override;

    Rows CreateTopHalfViewModels();
    Rows CreateBottomHalfViewModels();

signals:
    void HomeTeamChanged();
    void AwayTeamChanged();
    void HomeTeamFormationChanged();
    void AwayTeamFormationChanged();
    void TopHalfContentChanged();
    void BottomHalfContentChanged();
    void HomeTeamRatingBackgroundChanged();
    void AwayTeamRatingBackgroundChanged();
    void TeamRatingVisibilityChanged();

private:
    QObject* HomeTeamObject() const;
    QObject* AwayTeamObject() const;
    QVariantList TopHalfContentList() const { return ToVariant(_topHalfContent); }
    QVariantList BottomHalfContentList() const { return ToVariant(_bottomHalfContent); }
    static QVariantList ToVariant(const Rows& rows);

    Rows CreateHalf(bool home, PlayerRow& players);

    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::Model::Event> _event;
    TeamItem _homeTeam;
    TeamItem _awayTeam;
    QString _homeTeamFormation;
    QString _awayTeamFormation;
    Rows _topHalfContent;
    Rows _bottomHalfContent;
    PlayerRow _topHalfPlayers;
    PlayerRow _bottomHalfPlayers;
    Brush _homeTeamRatingBackground;
    Brush _awayTeamRatingBackground;
    Visibility _teamRatingVisibility = Visibility::Visible;
};

} // namespace Qorvalynx::ViewModels::Items
