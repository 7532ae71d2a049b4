/*
 * Fills one player's row of a basketball box score and opens that player when the row is chosen.
 * Initialize() reads the player and the statistics separately, so either may be missing, which
 * leaves its own fields untouched. UpdateCore() copies the display values, colours included, from
 * another row. OnSelected() hands the model's player on to a PlayerViewModel.
 */
#include "viewmodels/match/lineups/BasketballLineupsPlayerViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/BasketballPlayerStatistics.h"
#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/LookupTables.h"
#include "viewmodels/common/PlayerViewModel.h"

namespace Qorvalynx::ViewModels::Items {

using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Resources::Constants;

BasketballLineupsPlayerViewModel::BasketballLineupsPlayerViewModel(QObject* parent) : ModelWrapper(parent)
{
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    _dataService = IoC::Resolve<API::IDataService>();
    // The three figures start in the plain colour; Initialize() does not change them, so a
    // highlight has to come through the setters.
    _pointsForeground = Constants::QorvalynxBlack40Brush();
    _assistsForeground = Constants::QorvalynxBlack40Brush();
    _reboundsForeground = Constants::QorvalynxBlack40Brush();
}

void BasketballLineupsPlayerViewModel::Initialize(const ContextPtr&)
{
    auto entry = Model();
    if (!entry)
        return;
    if (const auto& player = entry->Player) {
        // A short name made up of blanks counts as missing and falls back to the full name.
        SetPlayerName(player->ShortName.trimmed().isEmpty() ? player->Name : player->ShortName);
        // A missing number shows as empty text, while a number 0 shows as "0".
        SetShirtNumber(player->ShirtNumber ? QString::number(*player->ShirtNumber) : QString());
        SetPlayerImageUri(QUrl(_dataService->GetPlayerImageUri(QString::number(player->Id))));
        SetPositionName(player->Position.isNull()
                ? QString()
                : Localization::StringResources::LocalizedBasketballLineupsPositions().Get(player->Position));
    }
    if (const auto& statistics = entry->Statistics) {
        SetPlayerNameForeground(statistics->InPlay ? Constants::QorvalynxRed1Brush() : Constants::QorvalynxBlack40Brush());
        SetPoints(QString::number(statistics->Points));
        SetAssists(QString::number(statistics->Assists));
        SetRebounds(QString::number(statistics->Rebounds));
    }
}

void BasketballLineupsPlayerViewModel::UpdateCore(ModelWrapper<API::Model::LineupsPlayer>* other)
{
    auto* row = qobject_cast<BasketballLineupsPlayerViewModel*>(other);
    if (!row)
        return;
    SetPlayerName(row->PlayerName());
    SetShirtNumber(row->ShirtNumber());
    SetPlayerImageUri(row->PlayerImageUri());
    SetPositionName(row->PositionName());
    SetPlayerNameForeground(row->PlayerNameForeground());
    SetPoints(row->Points());
    SetAssists(row->Assists());
    SetRebounds(row->Rebounds());
    // The other row's column colours win here, so a highlight set on this row lasts only if the
    // other row has it too.
    SetPointsForeground(row->PointsForeground());
    SetAssistsForeground(row->AssistsForeground());
    SetReboundsForeground(row->ReboundsForeground());
}

// An entry without a positive player Id can be shown but not opened.
bool BasketballLineupsPlayerViewModel::CanSelect() const
{
    auto entry = Model();
    return entry && entry->Player && entry->Player->Id > 0;
}

void BasketballLineupsPlayerViewModel::OnSelected()
{
    auto entry = Model();
    if (!entry || !entry->Player)
        return;
    auto context = std::make_shared<ModelWrapperContext<API::Model::Player>>(entry->Player);
    // The sport travels beside the player, stored under the shared_ptr type named here; a reader
    // must ask for that same type.
    context->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(API::Model::Sport::Basketball());
    auto player = _viewModelFactory->CreateViewModel<PlayerViewModel>(context);
    player->OnSelected();
}

} // namespace Qorvalynx::ViewModels::Items
