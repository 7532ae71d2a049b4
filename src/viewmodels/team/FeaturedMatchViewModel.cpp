/*
 * Turns an event into the display data of a featured match: a nested header view model, a league
 * line and a pairing text. Initialize builds all three from the model, while UpdateCore takes them
 * over from a newer instance without composing the texts again. The command and OnSelected share
 * the CanSelect test, so a match lacking a usable id can't be opened.
 */
#include "viewmodels/team/FeaturedMatchViewModel.h"

#include "api/model/Category.h"
#include "api/model/RoundInfo.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "data/helpers/SportExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/LookupTables.h"
#include "viewmodels/common/RoundInfoViewModel.h"
#include "viewmodels/common/EventPageNavigation.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items::TeamDetails {

FeaturedMatchViewModel::FeaturedMatchViewModel()
    : _onSelectedCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OnSelected(); }, [this] { return CanSelect(); }))
{
}

void FeaturedMatchViewModel::Initialize(const ContextPtr& context)
{
    const auto event = context ? context->Model : nullptr;
    // Without an event the properties keep their initial values.
    if (!event)
        return;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    SetEvent(factory->CreateViewModel<Items::EventDetailsHeaderViewModel, API::Model::Event>(
        std::make_shared<ModelWrapperContext<API::Model::Event>>(event)));
    // The line grows from general to specific: sport "Football", category "England" and tournament
    // "Cup" give "Football, England, Cup", and a round name is appended after that. Without a
    // tournament the category is left out too, since it is read from there.
    QString leagueInfo = event->Sport ? Helpers::SportExtensions::GetLocalizedName(*event->Sport) : QString();
    if (const auto& tournament = event->Tournament) {
        const QString category = tournament->Category
            ? Localization::StringResources::LocalizedCategoryNames().Get(tournament->Category->Name)
            : QString();
        leagueInfo = leagueInfo % u", "_s % category % u", "_s % tournament->Name;
    }
    if (event->RoundInfo) {
        // This view model is created just for its display name and dropped after the next line.
        const auto round = factory->CreateViewModel<Items::RoundInfoViewModel, API::Model::RoundInfo>(
            std::make_shared<ModelWrapperContext<API::Model::RoundInfo>>(event->RoundInfo));
        leagueInfo = leagueInfo % u", "_s % round->RoundName();
    }
    SetLeagueInfo(leagueInfo);
    SetMatchInfo((event->HomeTeam ? event->HomeTeam->Name : QString()) % u" - "_s
                 % (event->AwayTeam ? event->AwayTeam->Name : QString()));
}

void FeaturedMatchViewModel::UpdateCore(ModelWrapper<API::Model::Event>* other)
{
    auto* match = dynamic_cast<FeaturedMatchViewModel*>(other);
    if (!match)
        return;
    // An existing header is updated in place, so views bound to it keep their object. If either
    // side has no header, the other's is taken over, even when that is null.
    if (const auto header = Event(); header && match->Event())
        header->Update(match->Event().get());
    else
        SetEvent(match->Event());
    SetLeagueInfo(match->LeagueInfo());
    SetMatchInfo(match->MatchInfo());
}

bool FeaturedMatchViewModel::CanSelect() const
{
    const auto event = Model();
    return event && event->Id > 0;
}

void FeaturedMatchViewModel::OnSelected()
{
    // Tested again because OnSelected can be called directly, without going through the command.
    if (CanSelect())
        Pages::EventPageNavigation::OpenEvent(LatestModel());
}

} // namespace Qorvalynx::ViewModels::Items::TeamDetails
