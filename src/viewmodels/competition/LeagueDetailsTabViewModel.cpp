/*
 * Loads the details of one competition and turns them into header values and one flat list of
 * items. A tournament message sets Tournament, the first activation runs LoadLeagueInfo, and a
 * refresh runs it again. The load also sends two colours to the rest of the page: the primary one
 * as a plain QColor, which the page takes for its header, and the secondary one in a wrapper type
 * of its own. Without a tournament the load ends at once, so the message has to come before the
 * activation for anything to be fetched.
 */
#include "viewmodels/competition/LeagueDetailsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Category.h"
#include "api/model/EventHighlight.h"
#include "api/model/EventList.h"
#include "api/model/Team.h"
#include "api/model/UniqueTournamentFact.h"
#include "api/model/UniqueTournamentInfo.h"
#include "api/model/UniqueTournamentMostTitles.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/common/TabLoading.h"
#include "foundation/helpers/ColorUtilities.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/common/EventHighlightViewModel.h"
#include "viewmodels/common/FavoritesForwarding.h"
#include "viewmodels/common/ItemServices.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/competition/LeagueInfoHeaderViewModel.h"
#include "viewmodels/competition/UniqueTournamentFactViewModel.h"
#include "viewmodels/competition/UniqueTournamentInfoViewModel.h"
#include "viewmodels/team/FeaturedMatchViewModel.h"
#include "viewmodels/competition/LeagueTopStatsTabViewModel.h"


using namespace Qt::StringLiterals;
using TeamRecord = Qorvalynx::API::Model::Team;
using TournamentRecord = Qorvalynx::API::Model::Tournament;
using Qorvalynx::Helpers::ColorExtensions;
using Qorvalynx::Helpers::ColorUtilities;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Localization::Strings;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Tabs {

namespace {

// A colour text of the service, or none when it is missing or unreadable.
std::optional<QColor> LeagueColorFromHex(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    // An unreadable colour must not break off the whole load, so the exception ends here and the
    // callers fall back to the default green.
    try {
        return ColorUtilities::FromHex(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

LeagueDetailsTabViewModel::LeagueDetailsTabViewModel()
    : _dataService(IoC::Resolve<API::IDataService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
{
    // The header stays hidden until LoadLeagueInfo has filled it. The black and gray brushes stand
    // for dates that have not passed yet, and the green secondary colour remains if the service
    // sends none.
    SetHeaderVisibility(Visibility::Collapsed);
    SetLeagueProgressVisibility(Visibility::Visible);
    SetSecondaryColor(Constants::QorvalynxGreenCBrush());
    SetStartDateBrush(Constants::QorvalynxBlack80Brush());
    SetEndDateBrush(Constants::QorvalynxBlack80Brush());
    SetLeagueStartBrush(Constants::QorvalynxGray2Brush());
    SetLeagueEndBrush(Constants::QorvalynxGray2Brush());
    SetFollowViewVisibility(Visibility::Collapsed);
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

LeagueDetailsTabViewModel::~LeagueDetailsTabViewModel()
{
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString LeagueDetailsTabViewModel::Header() const
{
    return Strings::Details();
}

void LeagueDetailsTabViewModel::Handle(const std::shared_ptr<TournamentRecord>& tournament)
{
    if (!tournament)
        return;
    // The record goes to every subscriber, so a tab whose page is not active leaves it alone; it
    // may be meant for another page. A tab without a parent screen accepts it.
    auto* parent = qobject_cast<BaseScreen*>(Parent());
    if (parent && !parent->IsActive())
        return;
    SetTournament(_viewModelFactory->CreateViewModel<Items::TournamentViewModel, TournamentRecord>(
        std::make_shared<Contexts::BaseTournamentViewModelContext<TournamentRecord>>(tournament, tournament->Sport())));
    // Following is tied to the UniqueId, so a competition without one does not offer it here.
    SetFollowViewVisibility(tournament->UniqueId ? Visibility::Visible : Visibility::Collapsed);
}

void LeagueDetailsTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    // Before the first tournament message there is no item to pass the change to.
    if (const auto tournament = Tournament())
        Items::ForwardFavoritesChanged(std::static_pointer_cast<QObject>(tournament), message);
}

void LeagueDetailsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // Coming back to a loaded tab does not fetch again; OnRefresh has no such check and starts a
    // new load each time.
    if (IsLoaded())
        return;
    Async::Detach(RunFirstLoad(QPointer<LeagueDetailsTabViewModel>(this), &LeagueDetailsTabViewModel::LoadLeagueInfo));
}

void LeagueDetailsTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadLeagueInfo(); }));
}

void LeagueDetailsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString LeagueDetailsTabViewModel::MonthDay(qint64 unixSeconds)
{
    return Helpers::DateTimeUtilities::FromDateTimeToDateString(Helpers::DateTimeUtilities::FromUnixTimeToDateTime(unixSeconds), u"M"_s);
}

QCoro::Task<> LeagueDetailsTabViewModel::LoadLeagueInfo()
{
    const auto tournamentItem = Tournament();
    const auto tournament = tournamentItem ? tournamentItem->Model() : nullptr;
    // Leaves before BeginLoad, so no load is begun that nothing would end.
    if (!tournament)
        co_return;
    QPointer<LeagueDetailsTabViewModel> self(this);
    BeginLoad();
    std::shared_ptr<API::Model::UniqueTournamentInfo> info;
    // The two ids belong to separate service calls and must not be mixed; the logo address below
    // makes the same distinction.
    if (tournament->UniqueId) {
        auto request = _dataService->GetUniqueTournamentDetailsAsync(QString::number(*tournament->UniqueId));
        info = co_await request;
    } else {
        auto request = _dataService->GetTournamentDetailsAsync(QString::number(tournament->Id));
        info = co_await request;
    }
    if (!self)
        co_return;
    // Needs just the id and not the answer, so it is set ahead of the result check and the logo is
    // there even after a failed load.
    SetLeagueLogoUri(tournament->UniqueId ? _dataService->GetUniqueTournamentLogoUri(QString::number(*tournament->UniqueId))
                                          : _dataService->GetTournamentLogoUri(QString::number(tournament->Id)));
    // From here on info is read without a null check, so this return has to stay ahead of those
    // lines. After a failure the values of an earlier load are left in place.
    if (EndLoadFor(info, true) == LoadResult::Failed)
        co_return;
    SetLeagueName(!tournament->UniqueName.isEmpty() ? tournament->UniqueName : tournament->Name);
    if (tournament->Category) {
        SetLeagueCountry(tournament->Category->Name);
        SetLeagueCountryUri(Items::ItemServices::FlagUri(tournament->Category->Flag));
    }
    SetStartDate(MonthDay(info->StartDate));
    SetEndDate(MonthDay(info->EndDate));

    // Compared with the season's dates, which are Unix seconds, so it has to be in the same unit.
    const qint64 now = Helpers::DateTimeUtilities::CurrentTimestamp();
    const std::optional<QColor> secondary = LeagueColorFromHex(info->SecondaryColor);
    // Without a usable secondary colour the passed dates are marked in the default green.
    const Brush passedBrush = secondary ? ColorExtensions::ToSolidColorBrush(*secondary) : Constants::QorvalynxGreenCBrush();
    // Each end of the progress line takes the colour once its date has passed. With a start of
    // 1000, an end of 2000 and a current time of 1500, the start is coloured and the end keeps its
    // gray and black.
    if (now > info->StartDate) {
        Infrastructure::ActionExtensions::OnUIThread([this, passedBrush] {
            SetLeagueStartBrush(passedBrush);
            SetStartDateBrush(passedBrush);
        });
    }
    if (now > info->EndDate) {
        Infrastructure::ActionExtensions::OnUIThread([this, passedBrush] {
            SetLeagueEndBrush(passedBrush);
            SetEndDateBrush(passedBrush);
        });
    }
    if (info->EndDate == info->StartDate) {
        // An empty season has no progress to show (and no share to divide by).
        SetLeagueProgressVisibility(Visibility::Collapsed);
    } else {
        // A share and not a number out of a hundred: 1500 between 1000 and 2000 gives 0.5. Before
        // the start it is negative and after the end it is above 1. The casts keep the integer
        // division from cutting the result to 0.
        SetLeagueFinishPercentage(static_cast<double>(now - info->StartDate)
                                  / static_cast<double>(info->EndDate - info->StartDate));
    }
    // Published even when the service sends no colour, because the page leaves its own default out
    // when the season has tournament info and waits for this one.
    const QColor primary = LeagueColorFromHex(info->PrimaryColor).value_or(Constants::QorvalynxGreenCBrush().Color);
    Infrastructure::PublishOnUIThread(*_eventAggregator, primary);
    // A subscriber may have ended this tab while handling the colour, so its members are not used
    // before this check.
    if (!self)
        co_return;
    if (secondary) {
        Infrastructure::ActionExtensions::OnUIThread([this, secondary] {
            SetSecondaryColor(ColorExtensions::ToSolidColorBrush(*secondary));
        });
        // The wrapper keeps this colour apart from the primary one; as a plain QColor it would
        // also go to the page's header handler.
        Infrastructure::PublishOnUIThread(*_eventAggregator, LeagueTopStatsTabViewModel::SecondaryColorWrapper(*secondary));
        if (!self)
            co_return;
    }
    // Shown only now that the name, dates and colours have been set, so that no half-filled header
    // appears.
    SetHeaderVisibility(Visibility::Visible);

    // The list is built aside and handed over in one step at the end. The helpers below write to
    // it by reference, so they must not be called after it has been moved.
    ViewModelCollection::Items items;
    const auto addHeader = [&](const QString& title) {
        auto context = std::make_shared<ViewModelContext>();
        context->WithPropertyOfType<QString>(title);
        items.push_back(_viewModelFactory->CreateViewModel<Items::LeagueDetails::LeagueInfoHeaderViewModel>(context));
    };
    // A missing or empty list adds nothing, not even its title, and null entries are skipped.
    const auto addTeams = [&](const std::optional<QList<std::shared_ptr<TeamRecord>>>& teams, const QString& title) {
        if (!teams || teams->isEmpty())
            return;
        addHeader(title);
        for (const auto& team : *teams) {
            if (team)
                items.push_back(_viewModelFactory->CreateViewModel<Items::TeamViewModel, TeamRecord>(
                    std::make_shared<ModelWrapperContext<TeamRecord>>(team)));
        }
    };
    // Follows the same rule as addTeams, but fills in the sport and category of the competition
    // being shown.
    const auto addDivisions = [&](const std::optional<QList<std::shared_ptr<TournamentRecord>>>& divisions, const QString& title) {
        if (!divisions || divisions->isEmpty())
            return;
        addHeader(title);
        for (const auto& division : *divisions) {
            if (!division)
                continue;
            // The service sends these without sport and country.
            items.push_back(_viewModelFactory->CreateViewModel<Items::TournamentViewModel, TournamentRecord>(
                std::make_shared<Contexts::BaseTournamentViewModelContext<TournamentRecord>>(division, tournament->Sport(),
                                                                                      tournament->Category)));
        }
    };

    // Featured matches open the list and, unlike the sections after them, get no title of their
    // own.
    if (info->FeaturedMatches) {
        for (const auto& event : info->FeaturedMatches->ToFlatList()) {
            if (event)
                items.push_back(_viewModelFactory->CreateViewModel<Items::TeamDetails::FeaturedMatchViewModel, API::Model::Event>(
                    std::make_shared<ModelWrapperContext<API::Model::Event>>(event)));
        }
    }
    if (info->Media && !info->Media->isEmpty()) {
        addHeader(Strings::DetailsPageViewMedia());
        for (const auto& highlight : *info->Media) {
            if (highlight)
                items.push_back(_viewModelFactory->CreateViewModel<Items::EventHighlightViewModel, API::Model::EventHighlight>(
                    std::make_shared<ModelWrapperContext<API::Model::EventHighlight>>(highlight)));
        }
    }
    // One item covers both the title holder and the most titles, so either is enough to add it and
    // it receives the whole record. MostTitles without Teams does not count.
    if (info->TitleHolder || (info->MostTitles && info->MostTitles->Teams)) {
        items.push_back(_viewModelFactory->CreateViewModel<Items::LeagueDetails::UniqueTournamentInfoViewModel,
                                                           API::Model::UniqueTournamentInfo>(
            std::make_shared<ModelWrapperContext<API::Model::UniqueTournamentInfo>>(info)));
    }
    // The order of these calls is the order of the list: each division is followed by the teams
    // that came from it, and teams from elsewhere come last.
    addDivisions(info->UpperDivisions, Strings::Upper_division());
    addTeams(info->NewcomersFromUpper, Strings::Newcomers_from_upper_division());
    addDivisions(info->LowerDivisions, Strings::Lower_division());
    addTeams(info->NewcomersFromLower, Strings::Newcomers_from_lower_division());
    addTeams(info->NewcomersFromOther, Strings::Newcomers_from_other_division());
    if (info->Facts && !info->Facts->isEmpty()) {
        addHeader(Strings::Facts());
        for (const auto& fact : *info->Facts) {
            if (fact)
                items.push_back(_viewModelFactory->CreateViewModel<Items::LeagueDetails::UniqueTournamentFactViewModel,
                                                                   API::Model::UniqueTournamentFact>(
                    std::make_shared<ModelWrapperContext<API::Model::UniqueTournamentFact>>(fact)));
        }
    }
    // The first load creates the collection. Later loads update the existing one, so whatever
    // holds it keeps the same object.
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(std::move(items)));
    } else {
        auto update = Items()->Update(std::move(items));
        // Nothing after this wait touches the tab, which is why no check of self follows; code
        // added below would need one.
        co_await update;
    }
}

} // namespace Qorvalynx::ViewModels::Tabs
