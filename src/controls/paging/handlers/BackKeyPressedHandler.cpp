/*
 * Offers a back request to the registered pages, newest first, until one takes it. The connection
 * to the navigation manager exists while there are entries: the first Add makes it and the Remove
 * that empties the list drops it. An open dialog comes before all pages. Add and Remove have to be
 * paired by the caller, since an entry whose page is gone is skipped but stays in the list.
 */
#include "controls/paging/handlers/BackKeyPressedHandler.h"

#include "controls/CustomContentDialog.h"
#include "controls/paging/CustomPage.h"
#include "foundation/services/SystemNavigationManager.h"

namespace Qorvalynx::Controls {

BackKeyPressedHandler& BackKeyPressedHandler::Instance()
{
    static auto* instance = new BackKeyPressedHandler();
    return *instance;
}

void BackKeyPressedHandler::Add(CustomPage* page, Handler handler)
{
    if (!_isEventRegistered) {
        auto& manager = Services::SystemNavigationManager::GetForCurrentView();
        _connection = connect(&manager, &Services::SystemNavigationManager::BackRequested, this,
                              &BackKeyPressedHandler::OnBackKeyPressed);
        _isEventRegistered = true;
    }
    // Inserting at the front gives the order of asking: with A loaded before B, B is asked first
    // and A gets the request if B declines.
    _handlers.push_front(Entry{page, std::move(handler)});
}

// Takes out at most one entry, so a page added twice needs two calls. An unknown page changes
// nothing. A null page matches an entry whose page has been destroyed, because its QPointer then
// compares equal to null.
void BackKeyPressedHandler::Remove(CustomPage* page)
{
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
        if (it->page == page) {
            _handlers.erase(it);
            break;
        }
    }
    if (_handlers.empty() && _isEventRegistered) {
        disconnect(_connection);
        _isEventRegistered = false;
    }
}

void BackKeyPressedHandler::OnBackKeyPressed(Services::BackRequestedEventArgs* args)
{
    if (args->Handled())
        return;
    // A back request while a dialog is open dismisses the dialog instead of navigating under it.
    if (CustomContentDialog* dialog = CustomContentDialog::CurrentOpenDialog()) {
        dialog->OnCanceled();
        args->SetHandled(true);
        return;
    }
    // Copy first: a handler may load or unload pages.
    const auto handlers = _handlers;
    for (const Entry& entry : handlers) {
        // The copied entries still track their pages, so a page destroyed by an earlier handler in
        // this loop is skipped.
        if (!entry.page)
            continue;
        const bool handled = entry.handler();
        args->SetHandled(handled);
        if (handled)
            break;
    }
}

} // namespace Qorvalynx::Controls
