/*
 * Presents a top-players category as a selectable header whose title is looked up from the
 * category's name. Selecting it passes this object to the dialog, which reads the title and the
 * players from it.
 */
#include "viewmodels/competition/TopPlayerCategoryViewModel.h"

#include "foundation/resources/Constants.h"
#include "localization/LookupTables.h"
#include "viewmodels/competition/TopPlayerCategoryDialogViewModel.h"

namespace Qorvalynx::ViewModels::Items::TopStats {

TopPlayerCategoryViewModel::TopPlayerCategoryViewModel() : _foreground(Resources::Constants::QorvalynxGreenCBrush())
{
}

void TopPlayerCategoryViewModel::Initialize(const ContextPtr& context)
{
    const auto category = context ? context->Model : nullptr;
    if (category)
        SetHeader(Localization::StringResources::LocalizedTopStats().Get(category->Name));
}

void TopPlayerCategoryViewModel::UpdateCore(ModelWrapper<API::Model::TopPlayerCategory>* other)
{
    auto* category = dynamic_cast<TopPlayerCategoryViewModel*>(other);
    if (!category)
        return;
    SetHeader(category->Header());
    SetForeground(category->Foreground());
}

// A missing or empty player list cannot be selected. Null entries still count here, although the
// dialog skips them.
bool TopPlayerCategoryViewModel::CanSelect() const
{
    const auto category = Model();
    return category && category->TopPlayers && !category->TopPlayers->isEmpty();
}

void TopPlayerCategoryViewModel::OnSelected()
{
    // The dialog's view model holds this object through a QPointer, which does not keep it alive
    // and turns null once it is destroyed.
    Dialogs::TopPlayerCategoryDialogViewModel::Show(this);
}

} // namespace Qorvalynx::ViewModels::Items::TopStats
