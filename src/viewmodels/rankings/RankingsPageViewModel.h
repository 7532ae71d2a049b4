/*
 * Declares a shared rankings page and one thin page per sport. The base keeps the tab, finds the
 * ranking in its navigation parameter during OnInitialize and sets PageHeader from it; a sport
 * page only fixes which tab class is used.
 */
#pragma once

#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/contexts/ContextEnums.h"

namespace Qorvalynx::ViewModels::Tabs {
// Declarations are enough here, as this header merely holds and passes shared pointers to the
// tabs.
class RankingsTabViewModel;
class TennisRankingsTabViewModel;
class FootballRankingsTabViewModel;
class RugbyRankingsTabViewModel;
} // namespace Qorvalynx::ViewModels::Tabs

namespace Qorvalynx::ViewModels::Pages {

// The page of one ranking, opened with the ranking's type as its subject: titled after the
// ranking, with one tab that lists it.
class RankingsPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, PageHeader)

public:
    using RankingsType = Contexts::RankingsType;

    explicit RankingsPageViewModel(std::shared_ptr<Tabs::RankingsTabViewModel> rankingsTab);
    ~RankingsPageViewModel() override;

    void UpdatePageHeader(RankingsType type);

protected:
    void OnInitialize() override;

private:
    // Held from construction on, but added to Items only in OnInitialize.
    std::shared_ptr<Tabs::RankingsTabViewModel> _rankingsViewModel;
};

// RankingItemViewModel::PageOf spells this class name out as a string, as it does for the other
// two sport pages, so a rename has to be made there as well. The class in Dependencies is the one
// the constructor takes; change them together.
class TennisRankingsPageViewModel : public Qorvalynx::ViewModels::Pages::RankingsPageViewModel
{
    Q_OBJECT
public:
    using Dependencies = std::tuple<Tabs::TennisRankingsTabViewModel>;
    explicit TennisRankingsPageViewModel(std::shared_ptr<Tabs::TennisRankingsTabViewModel> tab);
};

class FootballRankingsPageViewModel : public Qorvalynx::ViewModels::Pages::RankingsPageViewModel
{
    Q_OBJECT
public:
    using Dependencies = std::tuple<Tabs::FootballRankingsTabViewModel>;
    explicit FootballRankingsPageViewModel(std::shared_ptr<Tabs::FootballRankingsTabViewModel> tab);
};

class RugbyRankingsPageViewModel : public Qorvalynx::ViewModels::Pages::RankingsPageViewModel
{
    Q_OBJECT
public:
    using Dependencies = std::tuple<Tabs::RugbyRankingsTabViewModel>;
    explicit RugbyRankingsPageViewModel(std::shared_ptr<Tabs::RugbyRankingsTabViewModel> tab);
};

} // namespace Qorvalynx::ViewModels::Pages
