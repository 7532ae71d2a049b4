/*
 * Fills in three kinds of row for the competition lists: a section with a title and its own
 * tournaments, a group heading, and a fixed entry that opens one competition. The section and the
 * heading get their content in Initialize and take it over from a newer item in UpdateCore, so a
 * row object can stay in place while its content changes. The fixed entry sets its name and flag
 * in its constructor, reads its competition only when it is selected, and then navigates to the
 * details page.
 */
#include "viewmodels/home/CategoryTournamentsSectionViewModel.h"
#include "viewmodels/home/GroupHeaderViewModel.h"
#include "viewmodels/home/Euro2016ItemViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Tournament.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "localization/Strings.h"
#include "viewmodels/common/ItemServices.h"
#include "viewmodels/common/TournamentViewModel.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

CategoryTournamentsSectionViewModel::CategoryTournamentsSectionViewModel(QObject* parent)
    : ModelWrapper(parent)
    , _tournaments(new ViewModelCollection(this))
{
}

void CategoryTournamentsSectionViewModel::Initialize(const ContextPtr&)
{
    const auto section = Model();
    if (!section)
        return;
    SetTitle(section->Title);
    SetGoToItem(section->GoToItem);
    if (!section->Tournaments)
        return;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    for (const auto& tournament : *section->Tournaments) {
        // Null entries are dropped, so _tournaments can be shorter than the list in the model.
        if (!tournament)
            continue;
        auto context = std::make_shared<Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(tournament, tournament->Sport());
        auto item = factory->CreateViewModel<TournamentViewModel, API::Model::Tournament>(context);
        _tournaments->Add(std::move(item));
    }
}

void CategoryTournamentsSectionViewModel::UpdateCore(ModelWrapper<API::Model::CategoryTournamentsSection>* other)
{
    auto* item = dynamic_cast<CategoryTournamentsSectionViewModel*>(other);
    if (!item)
        return;
    SetTitle(item->Title());
    SetGoToItem(item->GoToItem());
    // Both items already share one list, so there is nothing to exchange and no change to report.
    if (item->_tournaments == _tournaments)
        return;
    // Take the fresh list over; the other item keeps ours and takes it along when it goes.
    std::swap(_tournaments, item->_tournaments);
    // Each list is created as a QObject child of its own item. The parents have to follow the
    // swap, or the other item would delete the list shown here when it is destroyed.
    _tournaments->setParent(this);
    item->_tournaments->setParent(item);
    NotifyOfPropertyChange(u"Tournaments"_s);
}

void GroupHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    auto header = std::dynamic_pointer_cast<Contexts::GroupHeaderViewModelContext>(context);
    if (!header)
        return;
    // There is no default case: a value outside these three leaves the title as it was.
    switch (header->GroupHeaderType) {
    case Contexts::GroupHeaderType::Rankings:
        SetTitle(Localization::Strings::TennisCompetitionsRankings());
        break;
    case Contexts::GroupHeaderType::Tournaments:
        SetTitle(Localization::Strings::TennisCompetitionsTournaments());
        break;
    case Contexts::GroupHeaderType::Leagues:
        SetTitle(Localization::Strings::MainPageViewLeagues());
        break;
    }
}

void GroupHeaderViewModel::UpdateCore(ViewModel* other)
{
    if (auto* item = qobject_cast<GroupHeaderViewModel*>(other))
        SetTitle(item->Title());
}

Euro2016ItemViewModel::Euro2016ItemViewModel(QObject* parent)
    : ViewModel(parent)
{
    SetFlagUri(ItemServices::FlagUri(u"euro2016_color"_s));
    SetName(u"Euro 2016"_s);
}

void Euro2016ItemViewModel::OnSelected()
{
    // A selection made while the request is still running is ignored, so repeated taps do not open
    // the page several times.
    if (_opening)
        return;
    Async::Detach(OpenCompetition());
}

QCoro::Task<> Euro2016ItemViewModel::OpenCompetition()
{
    // The entry knows its competition by the id alone: the competition is read from the service
    // first, so that its page opens with its name and its follow control. Without an answer the
    // page is given the id and tries once more itself.
    QPointer<Euro2016ItemViewModel> self(this);
    // Raised before the first wait, so that a selection arriving during it finds the flag set.
    _opening = true;
    std::shared_ptr<API::Model::Tournament> tournament;
    if (Infrastructure::IoC::IsRegistered<API::IDataService>()) {
        auto request = Infrastructure::IoC::Resolve<API::IDataService>()->GetTournamentInfoAsync(QString::number(TournamentId));
        tournament = co_await request;
    }
    // The item can be destroyed during the wait, so the flag is reset only through the guard.
    if (self)
        _opening = false;
    // Reached without a tournament when no data service is registered as well as when the request
    // gave none.
    if (!tournament) {
        tournament = std::make_shared<API::Model::Tournament>();
        tournament->Id = TournamentId;
    }
    ItemServices::NavigateTo(ItemServices::LeagueDetailsPage, QVariant::fromValue(tournament));
}

} // namespace Qorvalynx::ViewModels::Items
