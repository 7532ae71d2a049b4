#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/contexts/ContextEnums.h"

namespace Qorvalynx::ViewModels::Items {

// The entry of one ranking in the home page's leagues list; selecting it opens the rankings page
// of its kind with the ranking as the page's subject. Built from a RankingItemViewModelContext.
class RankingItemViewModel : public Qorvalynx::ViewModels::ViewModel, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)
    QORV_PROPERTY(QString, ImageUri)

public:
    using RankingsType = Contexts::RankingsType;

    static inline const QString TennisRankingAtpImageUri = QStringLiteral("ms-appx:///Assets/Images/Flags/atp.png");
    static inline const QString TennisRankingWtaImageUri = QStringLiteral("ms-appx:///Assets/Images/Flags/wta.png");
    static inline const QString FootballRankingFifaImageUri = QStringLiteral("ms-appx:///Assets/Images/Flags/fifa.png");
    static inline const QString FootballRankingUefaImageUri = QStringLiteral("ms-appx:///Assets/Images/Flags/uefa.png");
    static inline const QString RugbyRankingLeagueImageUri = QStringLiteral("ms-appx:///Assets/Images/Flags/rugby_league.png");
    static inline const QString RugbyRankingUnionImageUri = QStringLiteral("ms-appx:///Assets/Images/Flags/rugby_union.png");

    using ViewModel::ViewModel;

    std::optional<RankingsType> Type() const { return _type; }

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

    bool CanSelect() const override { return true; }
    void OnSelected() override;

    // The full class name of the page that shows a ranking.
    static QString PageOf(RankingsType type);

private:
    std::optional<RankingsType> _type;
};

} // namespace Qorvalynx::ViewModels::Items
