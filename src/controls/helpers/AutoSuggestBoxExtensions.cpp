/*
 * Walks the search box's descendants and selects the text of the first text input or text edit it
 * meets, matching by class name and calling selectAll through the meta-object.
 */
#include "controls/helpers/AutoSuggestBoxExtensions.h"

#include "controls/helpers/DependencyObjectExtensions.h"

namespace Qorvalynx::Controls {

void AutoSuggestBoxExtensions::SelectAll(QQuickItem* searchBox)
{
    for (QQuickItem* item : DependencyObjectExtensions::GetDescendants(searchBox)) {
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
            QMetaObject::invokeMethod(item, "selectAll");
            return;
        }
    }
}

} // namespace Qorvalynx::Controls
