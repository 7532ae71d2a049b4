/*
 * Loads and presents one player's figures for one match. Each SetActivationParameter overload
 * stores the ids and the side, sets up the primary button for the place the dialog was opened
 * from, and then awaits the shared LoadEventPlayerStatistics, which fills heat map, rating and
 * rows and ends in UpdateEmptyStates. The ids must be stored before loading starts, since the
 * requests read them from the members. The loading coroutines and the commands hold a QPointer,
 * because the dialog can be destroyed while they are pending.
 */
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/EventPlayerStatistics.h"
#include "api/model/HeatmapLocationList.h"
#include "viewmodels/match/EventPlayerHeatMapViewModel.h"
#include "api/model/PlayerStatisticGroup.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "services/navigation/INavigationService.h"
#include "services/sharing/IShareService.h"
#include "viewmodels/match/EventTabSharing.h"
#include "viewmodels/player/PlayerStatisticsItemViewModel.h"
#include "viewmodels/home/ItemSeparatorViewModel.h"
#include "viewmodels/common/EventPageNavigation.h"
#include "viewmodels/common/ItemServices.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Dialogs {

using Infrastructure::IEventAggregator;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Infrastructure::RelayCommand;
using Localization::StringResources;
using Localization::Strings;
using Resources::Constants;

EventPlayerStatisticsDialogViewModel::EventPlayerStatisticsDialogViewModel(QObject* parent)
    : PropertyChangedBase(parent)
{
    _dataService = IoC::Resolve<API::IDataService>();
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    _eventAggregator = IoC::Resolve<IEventAggregator>();
    _shareService = IoC::Resolve<Services::IShareService>();
}

// The bands are tested from the top down, so the first match wins and the order must stay
// descending. A rating of 6.7 fails 9.0, 8.0 and 7.0 and takes the 6.5 brush; 5.9 falls through to
// the brush for anything above 0. NaN fails every comparison and ends at the not-available brush.
ViewModels::Brush EventPlayerStatisticsDialogViewModel::DetermineRatingBackground(double rating)
{
    if (rating >= 9.0)
        return Constants::PlayerRating190Brush();
    if (rating >= 8.0)
        return Constants::PlayerRating180Brush();
    if (rating >= 7.0)
        return Constants::PlayerRating170Brush();
    if (rating >= 6.5)
        return Constants::PlayerRating165Brush();
    if (rating >= 6.0)
        return Constants::PlayerRating160Brush();
    if (rating > 0)
        return Constants::PlayerRating110Brush();
    return Constants::PlayerRatingNotAvailableBrush();
}

double EventPlayerStatisticsDialogViewModel::ParseRating(const QString& rating)
{
    bool ok = false;
    const double value = rating.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QCoro::Task<> EventPlayerStatisticsDialogViewModel::SetActivationParameter(
    const std::shared_ptr<EventDetailsActivationParameter>& parameter)
{
    if (!parameter)
        co_return;
    QPointer<EventPlayerStatisticsDialogViewModel> self(this);
    // The parameter is a reference to the caller's pointer, so everything needed from it is copied
    // into members before the first co_await; it must not be read after that. A missing match or
    // player leaves an empty id.
    _eventId = parameter->Event ? QString::number(parameter->Event->Id) : QString();
    _playerId = parameter->Player ? QString::number(parameter->Player->Id) : QString();
    _matchSide = parameter->MatchSide;
    SetProperty(_playerImageUrl, _dataService->GetPlayerImageUri(_playerId), &EventPlayerStatisticsDialogViewModel::PlayerImageUrlChanged);
    _event = parameter->Event;
    _player = parameter->Player;
    // NavigateToPlayerDetails checks this flag before it navigates, so it has to agree with the
    // command given to the primary button below.
    SetProperty(_canNavigateToPlayerDetails, true, &EventPlayerStatisticsDialogViewModel::CanNavigateToPlayerDetailsChanged);
    SetProperty(_canNavigateToEventDetails, false, &EventPlayerStatisticsDialogViewModel::CanNavigateToEventDetailsChanged);
    SetProperty(_primaryButtonText, Strings::PlayerDetailsPageViewPlayerDetails().toUpper(), &EventPlayerStatisticsDialogViewModel::PrimaryButtonTextChanged);
    SetProperty(_primaryButtonCommand, NavigateToPlayerDetailsCommand(), &EventPlayerStatisticsDialogViewModel::PrimaryButtonCommandChanged);
    auto load = LoadEventPlayerStatistics();
    co_await load;
    // The load may have outlived the dialog, so members are touched only if it still exists.
    // IsLoaded is also set when the service returned null for both answers, as the load then still
    // completes.
    if (self)
        SetIsLoaded(true);
}

QCoro::Task<> EventPlayerStatisticsDialogViewModel::SetActivationParameter(
    const std::shared_ptr<PlayerDetailsActivationParameter>& parameter)
{
    if (!parameter)
        co_return;
    QPointer<EventPlayerStatisticsDialogViewModel> self(this);
    // A player's page supplies the match only as a number, which is enough for the requests and
    // for NavigateToEventDetails.
    _eventId = QString::number(parameter->EventId);
    _playerId = parameter->Player ? QString::number(parameter->Player->Id) : QString();
    _matchSide = parameter->MatchSide;
    SetProperty(_playerImageUrl, _dataService->GetPlayerImageUri(_playerId), &EventPlayerStatisticsDialogViewModel::PlayerImageUrlChanged);
    SetProperty(_canNavigateToPlayerDetails, false, &EventPlayerStatisticsDialogViewModel::CanNavigateToPlayerDetailsChanged);
    SetProperty(_canNavigateToEventDetails, true, &EventPlayerStatisticsDialogViewModel::CanNavigateToEventDetailsChanged);
    SetProperty(_primaryButtonText, Strings::Event_details().toUpper(), &EventPlayerStatisticsDialogViewModel::PrimaryButtonTextChanged);
    SetProperty(_primaryButtonCommand, NavigateToEventDetailsCommand(), &EventPlayerStatisticsDialogViewModel::PrimaryButtonCommandChanged);
    auto load = LoadEventPlayerStatistics();
    co_await load;
    if (self)
        SetIsLoaded(true);
}

QCoro::Task<> EventPlayerStatisticsDialogViewModel::LoadEventPlayerStatistics()
{
    QPointer<EventPlayerStatisticsDialogViewModel> self(this);
    // Both requests are made before either is awaited, so the second need not wait for the first
    // one's answer.
    auto heatmapRequest = _dataService->GetEventPlayerHeatmapAsync(_eventId, _playerId);
    auto statisticsRequest = _dataService->GetEventPlayerStatisticsAsync(_eventId, _playerId);
    auto heatmap = co_await heatmapRequest;
    auto statistics = co_await statisticsRequest;
    // One check after both awaits is enough, because no member is used between them.
    if (!self)
        co_return;

    // The comparison is strict: with a minimum of 5, a sixth location is needed. A shorter list is
    // dropped altogether, so it does not count as content in UpdateEmptyStates either.
    if (heatmap && heatmap->size() > MinHeatmapLocationCount) {
        _heatMapLocations = heatmap;
        auto context = std::make_shared<ViewModelContext>();
        // EventPlayerHeatMapViewModel looks both values up by type, so the types named here must
        // match the ones it asks for.
        context->WithPropertyOfType<std::shared_ptr<API::Model::HeatmapLocationList>>(heatmap);
        context->WithPropertyOfType<MatchSide>(_matchSide);
        auto map = _viewModelFactory->CreateViewModel<Items::EventPlayerHeatMapViewModel>(context);
        // The first map becomes the property's object. Later ones only pass their data to it, so
        // views bound to HeatMap keep the same object.
        if (!_heatMap)
            SetProperty(_heatMap, map, &EventPlayerStatisticsDialogViewModel::HeatMapChanged);
        else
            _heatMap->Update(map.get());
    }

    if (statistics) {
        SetProperty(_playerName, statistics->Player ? statistics->Player->Name : QString(), &EventPlayerStatisticsDialogViewModel::PlayerNameChanged);
        SetProperty(_playerRating, statistics->Rating, &EventPlayerStatisticsDialogViewModel::PlayerRatingChanged);
        // The text shown stays as delivered; it is parsed only to choose the colour.
        SetProperty(_playerRatingForeground, DetermineRatingBackground(ParseRating(statistics->Rating)),
            &EventPlayerStatisticsDialogViewModel::PlayerRatingForegroundChanged);

        ViewModelCollection::Items rows;
        if (statistics->Groups) {
            const auto& groups = *statistics->Groups;
            for (qsizetype g = 0; g < groups.size(); ++g) {
                const auto& group = groups.at(g);
                if (group && group->StatisticsItems) {
                    // StatisticsItems decides which rows appear and in what order, and its key
                    // serves twice: to find the value in StatisticsValues and to find the
                    // localized label. The delivered display name is not used. Without
                    // StatisticsValues the row is still added, with an empty value.
                    for (const auto& [key, displayName] : *group->StatisticsItems) {
                        Q_UNUSED(displayName);
                        QString value;
                        if (group->StatisticsValues)
                            value = group->StatisticsValues->Value(key);
                        auto context = std::make_shared<ViewModelContext>();
                        context->WithNamedPropertyOfType<QString>(QStringLiteral("StatisticName"),
                            StringResources::LocalizedPlayerStatistics().Get(key));
                        context->WithNamedPropertyOfType<QString>(QStringLiteral("StatisticValue"), value);
                        rows.push_back(_viewModelFactory->CreateViewModel<Items::PlayerStatisticsItemViewModel>(context));
                    }
                }
                // Separators stand between groups and not after the last one: three groups give
                // two.
                if (g + 1 < groups.size())
                    rows.push_back(_viewModelFactory->CreateViewModel<Other::Favorites::ItemSeparatorViewModel>());
            }
        }
        // The collection is created once and merged into afterwards, so bound views keep it and
        // StatisticsChanged is not needed for later loads.
        if (!_statistics) {
            SetProperty(_statistics, std::make_shared<ViewModelCollection>(std::move(rows)), &EventPlayerStatisticsDialogViewModel::StatisticsChanged);
        } else {
            auto merge = _statistics->Update(std::move(rows));
            co_await merge;
            // The merge is another suspension point, so the dialog's existence has to be checked
            // again before UpdateEmptyStates reads its members.
            if (!self)
                co_return;
        }
    }
    // Comes last because it judges the heat map and rows stored above; it also runs when both
    // answers were null.
    UpdateEmptyStates();
}

void EventPlayerStatisticsDialogViewModel::UpdateEmptyStates()
{
    // Either kind of content is enough to hide the empty state. The collection can exist without
    // rows, hence the check of its count as well as its pointer.
    if (_heatMapLocations || (_statistics && _statistics->Count() > 0)) {
        SetShowEmptyState(false);
        return;
    }
    // The text depends on the match status, so without a match the subtitle and the flag stay as
    // they are.
    if (!_event)
        return;
    QString subtitle;
    // An interrupted match gets the same text as a live one; any status not tested here gets the
    // default text.
    if (_event->IsLive() || _event->IsInterrupted())
        subtitle = Strings::EventPlayerStatisticsEmptyStateInProgress();
    else if (_event->IsNotStarted())
        subtitle = Strings::EventPlayerStatisticsEmptyStateNotStarted();
    else
        subtitle = Strings::EventPlayerStatisticsEmptyStateDefault();
    SetProperty(_emptyStateSubtitle, subtitle, &EventPlayerStatisticsDialogViewModel::EmptyStateSubtitleChanged);
    SetShowEmptyState(true);
}

EventPlayerStatisticsDialogViewModel::CommandPtr EventPlayerStatisticsDialogViewModel::NavigateToPlayerDetailsCommand()
{
    // The command is shared and can outlive the dialog. With a QPointer in the lambda, a late
    // click does nothing instead of reaching a destroyed object.
    QPointer<EventPlayerStatisticsDialogViewModel> self(this);
    return std::make_shared<RelayCommand<>>([self] {
        if (self)
            self->NavigateToPlayerDetails();
    });
}

EventPlayerStatisticsDialogViewModel::CommandPtr EventPlayerStatisticsDialogViewModel::NavigateToEventDetailsCommand()
{
    QPointer<EventPlayerStatisticsDialogViewModel> self(this);
    return std::make_shared<RelayCommand<>>([self] {
        if (self)
            self->NavigateToEventDetails();
    });
}

void EventPlayerStatisticsDialogViewModel::NavigateToPlayerDetails()
{
    if (!_canNavigateToPlayerDetails)
        return;
    // The player travels as a QVariant holding the shared pointer, so the target page has to read
    // the same pointer type.
    Items::ItemServices::NavigateTo(Items::ItemServices::PlayerDetailsPage, QVariant::fromValue(_player));
}

void EventPlayerStatisticsDialogViewModel::NavigateToEventDetails()
{
    // Works from the id alone, since activation from a player's page brings no Event object.
    Pages::EventPageNavigation::OpenEventById(_eventId);
}

QCoro::Task<> EventPlayerStatisticsDialogViewModel::ShareView(QObject* element)
{
    const QString siteName = Tabs::EventTabSharing::SiteName(*_dataService);
    // The name is empty until statistics have arrived, so sharing before then uses a general text
    // without it.
    const QString text = _playerName.isEmpty() ? QString(QStringLiteral("Player statistics on ") + siteName)
                                               : QString(_playerName + QStringLiteral(" statistics on ") + siteName);
    auto share = _shareService->ShareStatus(siteName, text, element);
    co_await share;
}

} // namespace Qorvalynx::ViewModels::Dialogs
