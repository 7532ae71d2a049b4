#pragma once

class QQuickItem;

namespace Qorvalynx::Controls {

class AutoSuggestBoxExtensions
{
public:
    AutoSuggestBoxExtensions() = delete;

    // Selects the whole text of the first text field inside the search box; nothing when it has
    // none (yet).
    static void SelectAll(QQuickItem* searchBox);
};

} // namespace Qorvalynx::Controls
