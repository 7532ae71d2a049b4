/*
 * Builds the flat list of scorecard rows for one innings, with the side's logo and caption.
 * Initialize() goes through the model section by section and pushes headers and rows in display
 * order, passing facts such as who is on strike or the wicket number through a context property
 * that the row reads back by type. UpdateCore() merges a newly built list into the one already
 * held. The model must be in place before Initialize(), since the context argument is ignored.
 */
#include "viewmodels/match/innings/CricketInningViewModel.h"

#include "localization/Strings.h"

#include "api/client/IDataService.h"
#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketPartnership.h"
#include "api/model/Team.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/match/innings/BattingLineHeaderViewModel.h"
#include "viewmodels/match/innings/BowlingLineHeaderViewModel.h"
#include "viewmodels/match/innings/FallOfWicketHeaderViewModel.h"
#include "viewmodels/match/innings/PartnershipHeaderViewModel.h"
#include "viewmodels/match/innings/BattingLineRowViewModel.h"
#include "viewmodels/match/innings/BattingLineExtraInfoViewModel.h"
#include "viewmodels/match/innings/BowlingLineRowViewModel.h"
#include "viewmodels/match/innings/FallOfWicketRowViewModel.h"
#include "viewmodels/match/innings/PartnershipRowViewModel.h"

#include <cmath>
#include <map>

namespace Qorvalynx::ViewModels::Items {

using API::Model::CricketBatsman;
using API::Model::CricketBowler;
using API::Model::CricketPartnership;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;

// Both services are resolved here, so that Initialize() can rely on them.
CricketInningViewModel::CricketInningViewModel(QObject* parent) : ModelWrapper(parent)
{
    _dataService = IoC::Resolve<API::IDataService>();
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
}

void CricketInningViewModel::Initialize(const ContextPtr&)
{
    auto inning = Model();
    if (!inning)
        return;
    const auto& team = inning->BattingTeam;
    if (team)
        SetTeamLogoUri(_dataService->GetTeamLogoUri(QString::number(team->Id)));
    // Each side bats at most twice: innings 1 and 2 are the sides' first, 3 and 4 their second.
    const int teamInning = static_cast<int>(std::ceil(inning->Number * 0.5));
    // The caption counts the side's own innings: Number 3 gives 1.5, rounded up to 2, so the text
    // is the team name, then "2. " and the localized word.
    SetInningDescription((team ? team->Name : QString()) + u' ' + QString::number(teamInning) + QStringLiteral(". ")
                         + Localization::Strings::InningsViewInnings());

    ViewModelCollection::Items rows;
    if (inning->BattingLine) {
        rows.push_back(_viewModelFactory->CreateViewModel<BattingLineHeaderViewModel>());
        for (const auto& batsman : *inning->BattingLine) {
            if (!batsman)
                continue;
            auto context = std::make_shared<ModelWrapperContext<CricketBatsman>>(batsman);
            // BattingLineRowViewModel asks for a bool without a name, so the type is the key and
            // this must stay a bool.
            context->WithPropertyOfType<bool>(batsman->Id == inning->CurrentBatsmanId);
            rows.push_back(_viewModelFactory->CreateViewModel<BattingLineRowViewModel>(context));
        }
    }
    // The extras and total row is added even without a batting card, and it wraps the innings
    // itself instead of one line of it.
    rows.push_back(_viewModelFactory->CreateViewModel<BattingLineExtraInfoViewModel>(
        std::make_shared<ModelWrapperContext<API::Model::CricketInning>>(inning)));
    if (inning->BowlingLine) {
        rows.push_back(_viewModelFactory->CreateViewModel<BowlingLineHeaderViewModel>());
        for (const auto& bowler : *inning->BowlingLine) {
            if (!bowler)
                continue;
            auto context = std::make_shared<ModelWrapperContext<CricketBowler>>(bowler);
            context->WithPropertyOfType<bool>(bowler->Id == inning->CurrentBowlerId);
            rows.push_back(_viewModelFactory->CreateViewModel<BowlingLineRowViewModel>(context));
        }
    }
    if (inning->BattingLine) {
        // Ordered by the over of the fall; of two wickets in the same over only the first batsman
        // in the batting order keeps a row.
        std::map<double, std::shared_ptr<CricketBatsman>> fallen;
        for (const auto& batsman : *inning->BattingLine) {
            // Batsmen with no FowOver get no row here, and the header below appears only if at
            // least one is left.
            if (batsman && batsman->FowOver)
                fallen.emplace(*batsman->FowOver, batsman);
        }
        if (!fallen.empty()) {
            rows.push_back(_viewModelFactory->CreateViewModel<FallOfWicketHeaderViewModel>());
            int wicket = 1;
            for (const auto& [over, batsman] : fallen) {
                auto context = std::make_shared<ModelWrapperContext<CricketBatsman>>(batsman);
                // The map iterates by rising over, so falls at 12.3 and 4.1 are numbered 2 and 1,
                // whatever the batting order.
                context->WithPropertyOfType<int>(wicket++);
                rows.push_back(_viewModelFactory->CreateViewModel<FallOfWicketRowViewModel>(context));
            }
        }
    }
    if (inning->Partnerships && !inning->Partnerships->isEmpty()) {
        rows.push_back(_viewModelFactory->CreateViewModel<PartnershipHeaderViewModel>());
        for (const auto& partnership : *inning->Partnerships) {
            if (partnership) {
                rows.push_back(_viewModelFactory->CreateViewModel<PartnershipRowViewModel>(
                    std::make_shared<ModelWrapperContext<CricketPartnership>>(partnership)));
            }
        }
    }
    SetInningItems(std::make_shared<ViewModelCollection>(std::move(rows)));
}

void CricketInningViewModel::UpdateCore(ModelWrapper<API::Model::CricketInning>* other)
{
    auto* inning = qobject_cast<CricketInningViewModel*>(other);
    if (!inning)
        return;
    // With no rows yet, the other's collection is adopted and shared by both; otherwise the
    // existing collection object stays, so views bound to it keep their binding.
    if (!_inningItems) {
        SetInningItems(inning->InningItems());
    } else if (inning->InningItems()) {
        // Update() yields a task that is detached, not awaited, so the logo and caption below may
        // be set before the merge has ended. If the other side has no list, the current rows stay.
        auto merge = _inningItems->Update(inning->InningItems()->ItemList());
        Async::Detach(std::move(merge));
    }
    SetTeamLogoUri(inning->TeamLogoUri());
    SetInningDescription(inning->InningDescription());
}

} // namespace Qorvalynx::ViewModels::Items
