/*
 * Derives the hidden flag by comparing each incoming offset with a slowly following reference
 * offset.
 */
#include "ChatButtonScrollTracker.h"

#include "foundation/infrastructure/QmlCallGuard.h"

#include <cmath>

namespace Qorvalynx::Views {

void ChatButtonScrollTracker::OnViewChanging(double verticalOffset)
try {
    // With the reference at 100, an offset of 110 hides the button without moving the reference,
    // so going back to 105 keeps it hidden.
    const bool hide = verticalOffset > _previousOffset;
    if (hide != _hidden) {
        _hidden = hide;
        emit HiddenChanged();
    }
    if (std::abs(verticalOffset - _previousOffset) > ReferenceStep) {
        _previousOffset = verticalOffset;
        emit PreviousOffsetChanged();
    }
}
QORV_QML_CATCH()

} // namespace Qorvalynx::Views
