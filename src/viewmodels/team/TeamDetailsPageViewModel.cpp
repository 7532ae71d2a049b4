/*
 * Builds a team page from a navigation parameter, its tabs and messages received through the
 * shared event aggregator. Initialization adds the details and matches tabs and wraps a bare team
 * record as a navigation parameter. The first team message then decides by sport which further
 * tabs appear and creates the page's team item. The first colours message, which the details tab
 * publishes once its request has succeeded, recolours the header. Both handlers ignore null and
 * repeated messages. Closing and destruction both end the subscription.
 */
#include "viewmodels/team/TeamDetailsPageViewModel.h"

#include "api/model/Sport.h"
#include "foundation/helpers/ColorUtilities.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/competition/CompetitionShareText.h"
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"

using Qorvalynx::API::Model::Sport;
using Qorvalynx::Helpers::ColorUtilities;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Pages {

namespace {

// A colour text of the service, or none when it is missing or unreadable.
std::optional<QColor> TeamColorFromHex(const QString& text)
{
    // Missing text returns before the parser is called, so only text that is present can reach the
    // catch below.
    if (text.isEmpty())
        return std::nullopt;
    try {
        return ColorUtilities::FromHex(text);
    } catch (const std::exception&) {
        // The exception stops here, so unreadable text counts as no colour and the caller needs
        // only one test.
        return std::nullopt;
    }
}

} // namespace

TeamDetailsPageViewModel::TeamDetailsPageViewModel(std::shared_ptr<Tabs::TeamDetailsTabViewModel> teamDetailsTab,
                                                   std::shared_ptr<Tabs::TeamMatchesTabViewModel> teamMatchesTab,
                                                   std::shared_ptr<Tabs::StandingsTabViewModel> standingsTab,
                                                   std::shared_ptr<Tabs::SquadTabViewModel> squadTab)
    : _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _teamDetailsTabViewModel(std::move(teamDetailsTab))
    , _teamMatchesTabViewModel(std::move(teamMatchesTab))
    , _standingsTabViewModel(std::move(standingsTab))
    , _squadTabViewModel(std::move(squadTab))
{
    // The subscription comes first, and the header then gets its defaults: dark background, white
    // text, dark theme. They stay until a usable team colour arrives.
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
    SetHeaderBackground(Constants::QorvalynxBlack40Brush());
    SetHeaderForeground(Constants::QorvalynxTitleBarWhiteBrush());
    SetHeaderTheme(QString::fromLatin1(LeagueDetailsPageViewModel::DarkTheme));
}

TeamDetailsPageViewModel::~TeamDetailsPageViewModel()
{
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void TeamDetailsPageViewModel::OnInitialize()
{
    // These two tabs do not depend on the sport, so they are added before any team is known.
    // Standings and squad wait for the team message.
    Items().Add(_teamDetailsTabViewModel);
    Items().Add(_teamMatchesTabViewModel);
    // Lists open the page with the record itself; publish it under its own type so that the page
    // and its tabs receive it as the team.
    const QVariant parameter = Parameter();
    // Only a parameter holding exactly a shared Team pointer is wrapped; a parameter of another
    // type is left as it is.
    if (parameter.metaType() == QMetaType::fromType<std::shared_ptr<API::Model::Team>>())
        SetParameter(QVariant::fromValue(NavigationParameter::Create(parameter.value<std::shared_ptr<API::Model::Team>>())));
    // Called last, so that the base class starts with both tabs added and the parameter already
    // wrapped.
    BasePageViewModel::OnInitialize();
}

void TeamDetailsPageViewModel::OnActivate()
{
    BasePageViewModel::OnActivate();
}

void TeamDetailsPageViewModel::Handle(const std::shared_ptr<API::Model::Team>& team)
{
    // The team item doubles as the "already received" mark. Without this test a second message
    // would add the standings and squad tabs again.
    if (Team() || !team)
        return;
    // The two conditions are independent: football and basketball get standings and then squad,
    // tennis gets neither, and other sports get standings only.
    if (!API::Model::ObjectEquals(team->Sport, Sport::Tennis()))
        Items().Add(_standingsTabViewModel);
    if (API::Model::ObjectEquals(team->Sport, Sport::Football()) || API::Model::ObjectEquals(team->Sport, Sport::Basketball()))
        Items().Add(_squadTabViewModel);
    auto factory = IoC::Resolve<Infrastructure::IViewModelFactory>();
    SetTeam(factory->CreateViewModel<Items::TeamViewModel, API::Model::Team>(
        std::make_shared<ModelWrapperContext<API::Model::Team>>(team)));
}

void TeamDetailsPageViewModel::Handle(const std::shared_ptr<API::Model::TeamColors>& colors)
{
    if (_colorsReceived || !colors)
        return;
    // Set before the colours are read, so even a message without a readable colour uses up the
    // single chance to recolour.
    _colorsReceived = true;
    // Both texts are parsed here, and the lambda captures the results by value, so it does not
    // need the message record.
    const auto primary = TeamColorFromHex(colors->Primary);
    const auto secondary = TeamColorFromHex(colors->Secondary);
    Infrastructure::ActionExtensions::OnUIThread([this, primary, secondary] {
        // A team without a readable primary colour keeps the default header.
        if (!primary)
            return;
        QColor color = *primary;
        // A white primary gives way to a readable secondary. White with dark blue yields a dark
        // blue header that keeps white text; white without a secondary stays white and takes the
        // next branch.
        if (ColorUtilities::IsColorWhite(color) && secondary)
            color = *secondary;
        // White text would be hard to read on a white or bright background, so the text turns dark
        // and the theme light. This tests the colour finally chosen, which may be the secondary.
        if (ColorUtilities::IsColorWhite(color) || ColorUtilities::IsColorBright(color)) {
            SetHeaderForeground(Constants::QorvalynxBlack40Brush());
            SetHeaderTheme(QString::fromLatin1(LeagueDetailsPageViewModel::LightTheme));
        }
        SetHeaderBackground(Helpers::ColorExtensions::ToSolidColorBrush(color));
    });
}

void TeamDetailsPageViewModel::OnShare()
{
    const auto team = Team();
    // Before a team has arrived there is no record, and a null name is passed on.
    const auto record = team ? team->Model() : nullptr;
    CompetitionShareText::Share(record ? record->Name : QString());
}

void TeamDetailsPageViewModel::OnClose()
{
    BasePageViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

} // namespace Qorvalynx::ViewModels::Pages
