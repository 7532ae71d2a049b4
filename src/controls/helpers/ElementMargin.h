#pragma once

#include "foundation/helpers/IApplicationView.h"

class QQuickItem;

namespace Qorvalynx::Controls {

// The margin of an item: its anchor margins, which take effect when the item is anchored to its
// parent (anchors.fill and the like).
class ElementMargin
{
public:
    ElementMargin() = delete;

    static void Set(QQuickItem* item, const Helpers::Thickness& margin);
    static Helpers::Thickness Get(const QQuickItem* item);
};

} // namespace Qorvalynx::Controls
