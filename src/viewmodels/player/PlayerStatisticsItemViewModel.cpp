/*
 * Implements the title rows, the statistic rows and the competition entries of a player's
 * statistics. CreateRows turns a group into localized name and value rows, passing both texts to
 * each row through named context properties. The season tab uses it for the main groups and the
 * details dialog for the further statistics behind a title row. A title row can be selected
 * exactly when such further statistics exist.
 */
#include "viewmodels/player/PlayerStatisticsItemViewModel.h"
#include "viewmodels/player/PlayerStatisticsGroupViewModel.h"
#include "viewmodels/player/PlayerStatisticsInfoViewModel.h"

#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/LookupTables.h"
#include "viewmodels/player/PlayerStatisticsGroupDetailsDialogViewModel.h"
#include "viewmodels/common/ItemActions.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Localization::StringResources;

namespace Qorvalynx::ViewModels::Items {

void PlayerStatisticsItemViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    // A property missing from the context becomes an empty text.
    SetStatisticName(context->GetNamedPropertyOfTypeOrDefault<QString>(StatisticNameProperty, {}));
    SetStatisticValue(context->GetNamedPropertyOfTypeOrDefault<QString>(StatisticValueProperty, {}));
}

void PlayerStatisticsItemViewModel::UpdateCore(ViewModel* other)
{
    if (auto* item = dynamic_cast<PlayerStatisticsItemViewModel*>(other)) {
        SetStatisticName(item->StatisticName());
        SetStatisticValue(item->StatisticValue());
    }
}

ViewModelCollection::Items PlayerStatisticsItemViewModel::CreateRows(const API::Model::PlayerStatisticGroup& group)
{
    ViewModelCollection::Items rows;
    if (!group.StatisticsItems)
        return rows;
    auto factory = IoC::Resolve<Infrastructure::IViewModelFactory>();
    // The entries decide which rows exist and in which order; the value part of an entry is
    // ignored, as the text shown comes from StatisticsValues.
    for (const auto& [name, unused] : *group.StatisticsItems) {
        Q_UNUSED(unused);
        auto context = std::make_shared<ViewModelContext>();
        context->WithNamedPropertyOfType(StatisticNameProperty, StringResources::LocalizedPlayerStatistics().Get(name));
        // The value is looked up by the untranslated name. Without a value collection the row
        // still appears, with an empty value.
        context->WithNamedPropertyOfType(StatisticValueProperty,
                                         group.StatisticsValues ? group.StatisticsValues->Value(name) : QString());
        rows.push_back(factory->CreateViewModel<PlayerStatisticsItemViewModel>(context));
    }
    return rows;
}

void PlayerStatisticsGroupViewModel::Initialize(const ContextPtr& context)
{
    // Read before the model check; a context that says nothing about the divider hides it.
    SetDividerVisibility(context->GetPropertyOfTypeOrDefault<Visibility>(Visibility::Collapsed));
    const auto& group = context->Model;
    if (!group)
        return;
    _groupName = StringResources::LocalizedPlayerStatistics().Get(group->GroupName);
    // Uses the same condition as selection, so the icon cannot promise a dialog that OnSelected
    // would refuse to open.
    _moreIconVisibility = CanSelect() ? Visibility::Visible : Visibility::Collapsed;
}

void PlayerStatisticsGroupViewModel::UpdateCore(ModelWrapper<API::Model::PlayerStatisticGroup>* other)
{
    auto* group = dynamic_cast<PlayerStatisticsGroupViewModel*>(other);
    if (!group)
        return;
    SetDividerVisibility(group->DividerVisibility());
    SetProperty(_groupName, group->_groupName, &PlayerStatisticsGroupViewModel::GroupNameChanged);
    SetProperty(_moreIconVisibility, group->_moreIconVisibility, &PlayerStatisticsGroupViewModel::MoreIconVisibilityChanged);
}

bool PlayerStatisticsGroupViewModel::CanSelect() const
{
    const auto group = Model();
    // The tests run from the outside in, so each pointer is checked before it is followed. An
    // empty set of further statistics counts as none.
    return group && group->More && group->More->StatisticsItems && !group->More->StatisticsItems->isEmpty();
}

void PlayerStatisticsGroupViewModel::OnSelected()
{
    if (!CanSelect())
        return;
    auto dialog = std::make_shared<Dialogs::PlayerStatisticsGroupDetailsDialogViewModel>();
    // More is itself a group with its own name and entries, so the dialog takes it like any other.
    // It is filled before it is shown.
    dialog->SetActivationParameter(Model()->More);
    ItemActions::ShowDialog(u"PlayerStatisticsGroupDetailsDialogView"_s, dialog);
}

void PlayerStatisticsInfoViewModel::Initialize(const ContextPtr& context)
{
    const auto& info = context->Model;
    if (!info)
        return;
    SetUniqueId(info->UniqueTournamentId);
    SetUniqueName(info->UniqueTournamentName);
    // A competition without season data gets an empty list.
    _seasons = info->Seasons.value_or(SeasonList());
    // The logo address is derived from the competition id, not read from the model.
    SetImageUri(ItemActions::UniqueTournamentImageUri(info->UniqueTournamentId));
}

void PlayerStatisticsInfoViewModel::UpdateCore(ModelWrapper<API::Model::PlayerStatisticsInfo>* other)
{
    auto* info = dynamic_cast<PlayerStatisticsInfoViewModel*>(other);
    if (!info)
        return;
    SetUniqueId(info->UniqueId());
    SetUniqueName(info->UniqueName());
    // Assigned without a change signal, so a reader has to fetch Seasons() again to see the new
    // list.
    _seasons = info->_seasons;
    SetImageUri(info->ImageUri());
}

} // namespace Qorvalynx::ViewModels::Items
