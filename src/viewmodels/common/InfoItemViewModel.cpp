/*
 * Fills the text and symbol visibility of an information line from its context, and later from
 * another such item; a null source or one of another type leaves the present values untouched.
 */
#include "viewmodels/common/InfoItemViewModel.h"

#include "foundation/mvvm/contexts/TypedContexts.h"

namespace Qorvalynx::ViewModels::Items {

void InfoItemViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    if (auto info = std::dynamic_pointer_cast<Contexts::InfoItemViewModelContext>(context)) {
        SetText(info->Text);
        SetInfoImageVisibility(info->InfoImageVisibility);
    }
}

void InfoItemViewModel::UpdateCore(ViewModel* other)
{
    if (auto* item = qobject_cast<InfoItemViewModel*>(other)) {
        SetText(item->Text());
        SetInfoImageVisibility(item->InfoImageVisibility());
    }
}

} // namespace Qorvalynx::ViewModels::Items
