/*
 * Connects a match page to its tabs through the event aggregator instead of direct calls.
 * Initialization publishes the match or its activation parameters, adds the details tab and, if
 * the parameter already carries an event, builds the head row. When event details arrive on the
 * bus, the page sets the visibility of its tabs, publishes the first event found in them, fills in
 * a missing head row and then deals with a requested start tab. The navigation parameter is read
 * at the start and again when details arrive, and is rewritten once the tab request is used up.
 */
#include "viewmodels/match/MatchDetailsPageViewModel.h"

#include "api/model/EventList.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "viewmodels/match/DetailsTabActivationParameters.h"
#include "viewmodels/match/DetailsTabViewModel.h"
#include "viewmodels/match/InningsTabViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"
#include "viewmodels/match/MatchesTabViewModel.h"
#include "viewmodels/match/MediaTabViewModel.h"
#include "viewmodels/competition/StandingsTabViewModel.h"
#include "viewmodels/match/StatisticsTabViewModel.h"

#include <QPointer>

#include <typeindex>

namespace Qorvalynx::ViewModels::Pages {

namespace {

using EventPtr = std::shared_ptr<API::Model::Event>;

MatchDetailsPageViewModel::TabSet ResolvePageTabs()
{
    MatchDetailsPageViewModel::TabSet tabs;
    // Each tab is a new instance that subscribes itself to the bus, so it receives what the page
    // publishes: the match, its id, and the details the details tab loads.
    tabs.Details = Infrastructure::IoC::Resolve<ViewModels::Tabs::DetailsTabViewModel>();
    tabs.Media = Infrastructure::IoC::Resolve<ViewModels::Tabs::MediaTabViewModel>();
    tabs.Innings = Infrastructure::IoC::Resolve<ViewModels::Tabs::InningsTabViewModel>();
    tabs.Statistics = Infrastructure::IoC::Resolve<ViewModels::Tabs::StatisticsTabViewModel>();
    tabs.Lineups = Infrastructure::IoC::Resolve<ViewModels::Tabs::LineupsTabViewModel>();
    tabs.Standings = Infrastructure::IoC::Resolve<ViewModels::Tabs::StandingsTabViewModel>();
    tabs.Matches = Infrastructure::IoC::Resolve<ViewModels::Tabs::MatchesTabViewModel>();
    return tabs;
}

} // namespace

MatchDetailsPageViewModel::MatchDetailsPageViewModel(QObject* parent)
    : MatchDetailsPageViewModel(ResolvePageTabs(), parent)
{
}

MatchDetailsPageViewModel::MatchDetailsPageViewModel(TabSet tabs, QObject* parent)
    : BasePageViewModel(parent)
    , _tabs(std::move(tabs))
    , _eventAggregator(Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>())
{
    // OnInitialize and Handle use the details tab without a null check, so a set passed without
    // one gets it here. The other slots may stay empty and are skipped wherever they are used.
    if (!_tabs.Details)
        _tabs.Details = Infrastructure::IoC::Resolve<ViewModels::Tabs::DetailsTabViewModel>();
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

MatchDetailsPageViewModel::~MatchDetailsPageViewModel()
{
    // Covers a page that is destroyed without having been closed; after OnClose it repeats the
    // call for the same handler.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

std::vector<MatchDetailsPageViewModel::TabPtr> MatchDetailsPageViewModel::AllTabs() const
{
    // The order of this list is the page order that UpdateItem receives with each call. Absent
    // tabs are dropped, so a set with just Details and Lineups yields two entries, Details first.
    std::vector<TabPtr> all;
    for (const TabPtr& tab : { TabPtr(_tabs.Details), _tabs.Media, _tabs.Innings, _tabs.Statistics, _tabs.Lineups,
                               _tabs.Standings, _tabs.Matches }) {
        if (tab)
            all.push_back(tab);
    }
    return all;
}

void MatchDetailsPageViewModel::OnInitialize()
{
    PublishNavigationSubject();
    // The check keeps the details tab from being added a second time if it is already on the page.
    if (!Items().Contains(_tabs.Details))
        Items().Add(_tabs.Details);
    // A page opened by activation parameters has no event yet; its row is built in Handle, once
    // the details bring one.
    if (const auto event = EventFromParameter())
        BuildEventRow(event);
}

// The row of the match in the page's head, built once.
void MatchDetailsPageViewModel::BuildEventRow(const EventPtr& event)
{
    auto context = std::make_shared<ModelWrapperContext<API::Model::Event>>(event);
    context->WithPropertyOfType(Contexts::ApplicationContext::Details);
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    SetEvent(factory->CreateViewModel<Items::EventViewModel>(context));
}

// The tabs receive the match (an Event) or its id (ActivationParameters) under their own types,
// whichever form the page was opened with.
void MatchDetailsPageViewModel::PublishNavigationSubject()
{
    const QVariant parameter = Parameter();
    std::optional<Infrastructure::Message> message;
    QVariant subject = parameter;
    // A ready message in Subject wins. Otherwise the inner Parameter, or the bare page parameter
    // when there is no NavigationParameter, is examined by its exact meta type, and a value of
    // another type publishes nothing.
    if (parameter.metaType() == QMetaType::fromType<NavigationParameter>()) {
        const auto navigation = parameter.value<NavigationParameter>();
        if (navigation.Subject) {
            message = navigation.Subject;
        }
        subject = navigation.Parameter;
    }
    if (!message) {
        if (subject.metaType() == QMetaType::fromType<EventPtr>()) {
            // The variant may hold a null event pointer; then no message is created and the method
            // returns without publishing.
            if (auto event = subject.value<EventPtr>())
                message = Infrastructure::Message::Create(event);
        } else if (subject.metaType() == QMetaType::fromType<ViewModels::Tabs::DetailsTabActivationParameters>()) {
            message = Infrastructure::Message::Create(subject.value<ViewModels::Tabs::DetailsTabActivationParameters>());
        }
    }
    if (!message)
        return;
    // Delivery goes through OnUIThread because the receiving handlers change tabs and rows that
    // the UI shows.
    _eventAggregator->Publish(*message, [](const std::function<void()>& delivery) {
        Infrastructure::ActionExtensions::OnUIThread(delivery);
    });
}

// Looks at the page parameter and at the inner Parameter of a navigation, but not at Subject. An
// event carried in Subject alone still reaches the tabs, while the head row waits for the details.
EventPtr MatchDetailsPageViewModel::EventFromParameter() const
{
    const QVariant parameter = Parameter();
    if (parameter.metaType() == QMetaType::fromType<EventPtr>())
        return parameter.value<EventPtr>();
    if (parameter.metaType() == QMetaType::fromType<NavigationParameter>()) {
        const auto navigation = parameter.value<NavigationParameter>();
        if (navigation.Parameter.metaType() == QMetaType::fromType<EventPtr>())
            return navigation.Parameter.value<EventPtr>();
    }
    return nullptr;
}

void MatchDetailsPageViewModel::OnClose()
{
    BasePageViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void MatchDetailsPageViewModel::Handle(const std::shared_ptr<API::Model::EventDetails>& details)
{
    // Pages lower in the navigation stack ignore the details of the page on top.
    if (!IsActive() || !details)
        return;

    const std::vector<TabPtr> all = AllTabs();
    // The last argument says whether the tab belongs on the page. Details and Matches do not
    // depend on a flag; for the line-ups either flag is enough, so HasLineups false with
    // HasLineupsImage true still shows the tab.
    UpdateItem(all, _tabs.Details, true);
    if (_tabs.Media)
        UpdateItem(all, _tabs.Media, details->HasHighlights || details->HasHighlightsStream);
    if (_tabs.Innings)
        UpdateItem(all, _tabs.Innings, details->HasInnings);
    if (_tabs.Statistics)
        UpdateItem(all, _tabs.Statistics, details->HasStatistics);
    if (_tabs.Lineups)
        UpdateItem(all, _tabs.Lineups, details->HasLineups || details->HasLineupsImage);
    if (_tabs.Standings)
        UpdateItem(all, _tabs.Standings, details->HasStandings);
    if (_tabs.Matches)
        UpdateItem(all, _tabs.Matches, true);

    // The first event of the flattened Game stands for the match. With no Game or an empty list
    // the pointer stays null, and neither the tabs nor the row hear of a match from here. An
    // existing row is not rebuilt.
    EventPtr event;
    if (details->Game) {
        const auto events = details->Game->ToFlatList();
        if (!events.isEmpty())
            event = events.first();
    }
    if (event) {
        Infrastructure::PublishOnUIThread(*_eventAggregator, event);
        if (!Event())
            BuildEventRow(event);
    }

    // Comes last so that the flags above have been applied to the tabs before one of them is
    // activated.
    ApplyInitialTab(*details);
}

void MatchDetailsPageViewModel::ApplyInitialTab(const API::Model::EventDetails& details)
{
    const QVariant parameter = Parameter();
    if (parameter.metaType() != QMetaType::fromType<NavigationParameter>())
        return;
    auto navigation = parameter.value<NavigationParameter>();
    if (!navigation.InitialTabType)
        return;
    // The request is consumed whether or not it can be honoured.
    const std::type_index wanted = *navigation.InitialTabType;
    // The wanted type was copied out first because the reset destroys the optional's value. The
    // navigation object is itself a copy from the variant, so it must be written back; otherwise
    // the next details message, for instance after a refresh, would switch the tab again.
    navigation.InitialTabType.reset();
    SetParameter(QVariant::fromValue(navigation));

    // The typeid of the dereferenced pointer gives the tab's run-time type, so a class derived
    // from the wanted one does not match. The null test must stand before the dereference.
    auto isOfType = [&wanted](const TabPtr& tab) { return tab && std::type_index(typeid(*tab)) == wanted; };
    // Media and line-ups are the tabs that can be requested, and only when the details have data
    // for them. Any other request leaves the active tab as it is.
    if (isOfType(_tabs.Media) && (details.HasHighlights || details.HasHighlightsStream))
        ActivateItem(_tabs.Media);
    else if (isOfType(_tabs.Lineups) && (details.HasLineups || details.HasLineupsImage))
        ActivateItem(_tabs.Lineups);
}

void MatchDetailsPageViewModel::Handle(const Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    Q_UNUSED(message);
    // Whatever the message concerns, the row recomputes its marks.
    if (const auto row = Event()) {
        row->SetFavoritesInfo();
        row->SetFavoritesButtonCurrentState();
    }
}

void MatchDetailsPageViewModel::ActivateLineupsItem()
{
    // A tab can exist in the set without being on the page, so membership in Items is tested as
    // well.
    if (!_tabs.Lineups || !Items().Contains(_tabs.Lineups))
        return;
    ActivateItem(_tabs.Lineups);
}

std::shared_ptr<Infrastructure::ICommand> MatchDetailsPageViewModel::RefreshCurrentItemCommand()
{
    // The active tab is looked up when the command runs, not when it is created. The guarded
    // pointer turns a command that outlives the page into one that does nothing.
    _lastRefreshCommand = std::make_shared<Infrastructure::RelayCommand<>>(
        [self = QPointer<MatchDetailsPageViewModel>(this)] {
            if (!self)
                return;
            if (const auto tab = self->ActiveItem())
                tab->Refresh();
        });
    return _lastRefreshCommand;
}

QObject* MatchDetailsPageViewModel::RefreshCurrentItemCommandObject()
{
    // The raw pointer stays valid because _lastRefreshCommand holds the command; the next read
    // replaces it and drops the page's hold on the earlier one.
    return RefreshCurrentItemCommand().get();
}

} // namespace Qorvalynx::ViewModels::Pages
