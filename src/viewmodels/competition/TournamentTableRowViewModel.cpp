/*
 * Turns one standings row model into display values: position, team, colours, markers and two
 * lists of column values. Initialize picks the position, key orders and value map that match the
 * row's standings type, then UpdateFullStandingsData shows one list and hides the other. Since
 * both lists are kept, a change of the setting needs only that last call and no rebuilding.
 * UpdateCore copies another row's finished values. Selecting the row navigates to the team, while
 * the promotion command shows a message.
 */
#include "viewmodels/competition/TournamentTableRowViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Team.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/resources/Constants.h"
#include "foundation/services/TransientMessageHooks.h"
#include "foundation/settings/IApplicationSettings.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/team/TeamDetailsPageViewModel.h"

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::TournamentTableRow;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Items::Standings {

namespace {

// The values of the row's value map for the keys of the order, in order; keys the map lacks add
// nothing.
QStringList StandingsRowValues(const std::optional<QList<QString>>& order, const std::optional<API::JsonMap<QString>>& values)
{
    // The result follows the order list, not the map. With no order or no map it is empty.
    QStringList result;
    if (!order || !values)
        return result;
    for (const QString& key : *order) {
        if (const QString* value = values->Find(key))
            result.append(*value);
    }
    return result;
}

} // namespace

// The command calls back into this row through the captured pointer; the row owns the command, so
// the two end together.
TournamentTableRowViewModel::TournamentTableRowViewModel()
    : _applicationSettings(Infrastructure::IoC::Resolve<Settings::IApplicationSettings>())
    , _dataService(Infrastructure::IoC::Resolve<API::IDataService>())
    , _promotionSelectedCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OnPromotionSelected(); }))
{
    // Start state for a row that has no model yet: Initialize returns early then and leaves these
    // values in place.
    SetFullStandingsVisibility(Visibility::Collapsed);
    SetHomeTeamMarkerVisibility(Visibility::Collapsed);
    SetAwayTeamMarkerVisibility(Visibility::Collapsed);
}

void TournamentTableRowViewModel::Initialize(const ContextPtr& context)
{
    const auto row = context ? context->Model : nullptr;
    if (!row)
        return;
    const auto& team = row->Team;
    if (team) {
        // The test is for null, so an empty but non-null short name is still used instead of the
        // full name.
        SetTeamName(!team->ShortName.isNull() ? team->ShortName : team->Name);
        SetTeamLogoUri(_dataService->GetTeamLogoUri(QString::number(team->Id)));
    }
    if (row->Promotion) {
        auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
        SetPromotion(factory->CreateViewModel<PromotionViewModel>(
            std::make_shared<ModelWrapperContext<API::Model::Promotion>>(row->Promotion)));
        SetHasPromotion(true);
    }
    SetIsLive(row->IsLive);
    SetIsForHomeTeam(team && team->IsHomeTeam);
    SetIsForAwayTeam(team && team->IsAwayTeam);
    // Reads the two flags set just above, and the background and both markers below depend on
    // these flags in turn, so the order matters.
    SetIsForTeam(IsForHomeTeam() || IsForAwayTeam());
    SetBackground(IsForTeam() ? Constants::QorvalynxBlackF0Brush() : Constants::QorvalynxWhiteBrush());
    SetHomeTeamMarkerVisibility(IsForHomeTeam() ? Visibility::Visible : Visibility::Collapsed);
    SetAwayTeamMarkerVisibility(IsForAwayTeam() ? Visibility::Visible : Visibility::Collapsed);
    // Stays empty for a row without a promotion. The position is then drawn in the grey brush on
    // no colour; with a promotion brush behind it, it is drawn in white.
    std::optional<Brush> promotionBackground;
    if (row->Promotion)
        promotionBackground = Constants::GetPromotionBrush(row->Promotion->PromotionColorIndex);
    SetPromotionBackground(promotionBackground.value_or(Brush {}));
    SetPositionForeground(promotionBackground ? Constants::QorvalynxWhiteBrush() : Constants::QorvalynxBlack40Brush());
    SetRowFieldsForeground(row->IsLive ? Constants::QorvalynxRed1Brush() : Constants::QorvalynxBlack40Brush());
    // Cleared first, so a standings type that matches no case below ends with empty lists and not
    // with values of an earlier call.
    SetFields({});
    SetFilteredFields({});
    // Within a case both lists read the same value map and differ only in the key order. A Home
    // row, for example, takes HomePosition and looks up HomeTableKeysOrder and
    // FilteredHomeTableKeysOrder in HomeFields.
    switch (row->StandingsType) {
    case TournamentTableRow::Type::All:
        SetPosition(row->Position);
        SetFields(StandingsRowValues(row->TableKeysOrder, row->TotalFields));
        SetFilteredFields(StandingsRowValues(row->FilteredTableKeysOrder, row->TotalFields));
        break;
    case TournamentTableRow::Type::Home:
        SetPosition(row->HomePosition);
        SetFields(StandingsRowValues(row->HomeTableKeysOrder, row->HomeFields));
        SetFilteredFields(StandingsRowValues(row->FilteredHomeTableKeysOrder, row->HomeFields));
        break;
    case TournamentTableRow::Type::Away:
        SetPosition(row->AwayPosition);
        SetFields(StandingsRowValues(row->AwayTableKeysOrder, row->AwayFields));
        SetFilteredFields(StandingsRowValues(row->FilteredAwayTableKeysOrder, row->AwayFields));
        break;
    }
    UpdateFullStandingsData();
}

void TournamentTableRowViewModel::UpdateCore(ModelWrapper<API::Model::TournamentTableRow>* other)
{
    // A null or differently typed item changes nothing.
    auto* row = dynamic_cast<TournamentTableRowViewModel*>(other);
    if (!row)
        return;
    SetPosition(row->Position());
    SetTeamName(row->TeamName());
    SetTeamLogoUri(row->TeamLogoUri());
    SetPromotion(row->Promotion());
    SetHasPromotion(row->HasPromotion());
    SetFields(row->Fields());
    SetFilteredFields(row->FilteredFields());
    SetIsLive(row->IsLive());
    SetIsForHomeTeam(row->IsForHomeTeam());
    SetIsForAwayTeam(row->IsForAwayTeam());
    SetIsForTeam(row->IsForTeam());
    SetBackground(row->Background());
    SetHomeTeamMarkerVisibility(row->HomeTeamMarkerVisibility());
    SetAwayTeamMarkerVisibility(row->AwayTeamMarkerVisibility());
    SetPromotionBackground(row->PromotionBackground());
    SetPositionForeground(row->PositionForeground());
    SetRowFieldsForeground(row->RowFieldsForeground());
    // The visibilities are taken from the other row too; the setting is not read again here.
    SetFullStandingsVisibility(row->FullStandingsVisibility());
    SetFilteredStandingsVisibility(row->FilteredStandingsVisibility());
}

void TournamentTableRowViewModel::UpdateFullStandingsData()
{
    const bool full = _applicationSettings->IsFullStandingsEnabled();
    // The two visibilities are opposites, so exactly one of the value lists shows after this call.
    SetFullStandingsVisibility(full ? Visibility::Visible : Visibility::Collapsed);
    SetFilteredStandingsVisibility(full ? Visibility::Collapsed : Visibility::Visible);
}

bool TournamentTableRowViewModel::CanSelect() const
{
    // The same condition that OnSelected checks again for itself, so a direct call without a team
    // does nothing.
    const auto row = Model();
    return row && row->Team;
}

void TournamentTableRowViewModel::OnSelected()
{
    const auto row = Model();
    if (!row || !row->Team)
        return;
    Infrastructure::IoC::Resolve<Services::INavigationService>()->Navigate<Pages::TeamDetailsPageViewModel>(
        QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(row->Team)));
}

void TournamentTableRowViewModel::OnPromotionSelected()
{
    const auto row = Model();
    if (!row || !row->Promotion)
        return;
    // Uses the full name, unlike the row's TeamName, which prefers the short one.
    const QString teamName = row->Team ? row->Team->Name : QString();
    const auto promotion = Promotion();
    // The name from the promotion item comes first; the model's own name serves when no item was
    // created.
    const QString promotionName = promotion ? promotion->Name() : row->Promotion->Name;
    Services::TransientMessageHooks::Show(teamName % u" - "_s % promotionName);
}

} // namespace Qorvalynx::ViewModels::Items::Standings
