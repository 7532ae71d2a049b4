/*
 * Fills the two kinds of header row used in the editor lists, one per sport and one above the
 * suggestions. The sport header gets its data through a context that CreateContext packs and
 * Initialize unpacks by type, while the suggestions header takes its text from the localized
 * strings. UpdateCore copies the shown values from another header of the same kind.
 */
#include "viewmodels/editor/FavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/FavoritesEditorCategoryHeaderViewModel.h"

#include "data/helpers/SportExtensions.h"
#include "localization/Strings.h"

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

std::shared_ptr<ViewModelContext> FavoritesEditorSportHeaderViewModel::CreateContext(std::shared_ptr<API::Model::Sport> sport,
                                                                                     Visibility dividerVisibility)
{
    auto context = std::make_shared<ViewModelContext>();
    // Values are stored under their C++ type, so Initialize must ask for exactly these types to
    // find them.
    context->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(std::move(sport));
    context->WithPropertyOfType<Visibility>(dividerVisibility);
    return context;
}

void FavoritesEditorSportHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    // Without a context the header keeps its current values.
    if (!context)
        return;
    _sport = context->GetPropertyOfTypeOrDefault<std::shared_ptr<API::Model::Sport>>(nullptr);
    // A missing sport gives an empty name instead of a null dereference.
    SetSportName(_sport ? Helpers::SportExtensions::GetLocalizedName(*_sport) : QString());
    SetDividerVisibility(context->GetPropertyOfTypeOrDefault<Visibility>(Visibility::Visible));
}

void FavoritesEditorSportHeaderViewModel::UpdateCore(ViewModel* other)
{
    // The cast also accepts the suggested sport header, which derives from this class; another
    // type or null changes nothing.
    if (auto* header = dynamic_cast<FavoritesEditorSportHeaderViewModel*>(other)) {
        _sport = header->_sport;
        SetSportName(header->SportName());
        SetDividerVisibility(header->DividerVisibility());
    }
}

void FavoritesEditorCategoryHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    SetText(Localization::Strings::SearchPageViewSuggestions());
    // Visible unless a context carries another visibility.
    SetDividerVisibility(context ? context->GetPropertyOfTypeOrDefault<Visibility>(Visibility::Visible) : Visibility::Visible);
}

void FavoritesEditorCategoryHeaderViewModel::UpdateCore(ViewModel* other)
{
    if (auto* header = dynamic_cast<FavoritesEditorCategoryHeaderViewModel*>(other)) {
        SetText(header->Text());
        SetDividerVisibility(header->DividerVisibility());
    }
}

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
