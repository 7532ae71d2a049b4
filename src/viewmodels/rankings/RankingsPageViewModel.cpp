/*
 * Works out which ranking a page was opened for, hands that type to the page's tab and sets the
 * matching header. The tab is not called directly: the type goes out through the event aggregator,
 * to which the tab subscribed in its constructor, and so before the page that receives it existed.
 * The sport pages differ only in the tab class they pass to the shared base.
 */
#include "viewmodels/rankings/RankingsPageViewModel.h"

#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/rankings/RankingsTabViewModel.h"

using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Pages {

namespace {

// The ranking a navigation parameter names: a NavigationParameter made for a RankingsType, or a
// plain RankingsType.
std::optional<Contexts::RankingsType> RankingOfParameter(const QVariant& parameter)
{
    if (parameter.metaType() == QMetaType::fromType<BasePageViewModel::NavigationParameter>()) {
        const auto navigation = parameter.value<BasePageViewModel::NavigationParameter>();
        // A subject that is no RankingsType falls through to the inner parameter, which is
        // examined by the same rules, so a nested NavigationParameter is unwrapped too.
        if (navigation.Subject) {
            if (const auto* type = navigation.Subject->As<Contexts::RankingsType>())
                return *type;
        }
        return RankingOfParameter(navigation.Parameter);
    }
    if (parameter.metaType() == QMetaType::fromType<Contexts::RankingsType>())
        return parameter.value<Contexts::RankingsType>();
    return std::nullopt;
}

} // namespace

RankingsPageViewModel::RankingsPageViewModel(std::shared_ptr<Tabs::RankingsTabViewModel> rankingsTab)
    : _rankingsViewModel(std::move(rankingsTab))
{
}

RankingsPageViewModel::~RankingsPageViewModel() = default;

void RankingsPageViewModel::OnInitialize()
{
    // A plain type is published under its own type, so that the tab receives it.
    const auto type = RankingOfParameter(Parameter());
    // Wraps a plain type before the base class initializes, so that from here on Parameter() holds
    // a NavigationParameter in both cases.
    if (type && Parameter().metaType() != QMetaType::fromType<NavigationParameter>())
        SetParameter(QVariant::fromValue(NavigationParameter::Create(*type)));
    BasePageViewModel::OnInitialize();
    Items().Add(_rankingsViewModel);
    // Without a type the tab is still in Items, but this page publishes nothing and leaves the
    // header alone.
    if (!type)
        return;
    // The delivery is passed to OnUIThread, so the tab's Handle is run through the UI thread.
    Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>()->Publish(
        *type, [](const std::function<void()>& delivery) { Infrastructure::ActionExtensions::OnUIThread(delivery); });
    UpdatePageHeader(*type);
}

void RankingsPageViewModel::UpdatePageHeader(RankingsType type)
{
    // There is no default case: a value outside the six types keeps the header already set.
    switch (type) {
    case RankingsType::ATP:
        SetPageHeader(Strings::TennisRankingsPageViewAtpRankings());
        break;
    case RankingsType::WTA:
        SetPageHeader(Strings::TennisRankingsPageViewWtaRankings());
        break;
    case RankingsType::FIFA:
        SetPageHeader(Strings::FIFA_Rankings());
        break;
    case RankingsType::UEFA:
        SetPageHeader(Strings::UEFA_Rankings());
        break;
    case RankingsType::RugbyLeague:
        SetPageHeader(Strings::Rugby_League_Ranking());
        break;
    case RankingsType::RugbyUnion:
        SetPageHeader(Strings::Rugby_Union_Ranking());
        break;
    }
}

// Passing the tab on converts its pointer to the base tab type, which needs the full class
// definitions that the page header only declares.
TennisRankingsPageViewModel::TennisRankingsPageViewModel(std::shared_ptr<Tabs::TennisRankingsTabViewModel> tab)
    : RankingsPageViewModel(std::move(tab))
{
}

FootballRankingsPageViewModel::FootballRankingsPageViewModel(std::shared_ptr<Tabs::FootballRankingsTabViewModel> tab)
    : RankingsPageViewModel(std::move(tab))
{
}

RugbyRankingsPageViewModel::RugbyRankingsPageViewModel(std::shared_ptr<Tabs::RugbyRankingsTabViewModel> tab)
    : RankingsPageViewModel(std::move(tab))
{
}

} // namespace Qorvalynx::ViewModels::Pages
