/*
 * Backs the tab views' markup with stateless functions that scroll a list and decide whether a web
 * navigation stays in the tab. Scrolling and opening the browser are started and detached, so QML
 * gets control back without waiting for either.
 */
#include "views/common/EditorTabs.h"

#include "controls/helpers/ListViewBaseExtensions.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "viewmodels/settings/PrivacyPolicyTabViewModel.h"
#include "viewmodels/settings/TermsOfServiceTabViewModel.h"
#include "viewmodels/common/WebContentTabViewModel.h"

namespace Qorvalynx::Views {

namespace {

// Scrolls the search list to an item; nothing once the list is gone.
QCoro::Task<> ScrollSearchListTo(QPointer<QQuickItem> list, QObject* item)
{
    // The list is held through a guarded pointer, so a null or already destroyed list ends the
    // coroutine here.
    if (!list)
        co_return;
    auto scroll = Controls::ListViewBaseExtensions::ScrollToItem(list.data(), QVariant::fromValue(item));
    co_await scroll;
}

} // namespace

void EditorTabs::scrollToItem(QQuickItem* listView, QObject* item)
try {
    Async::Detach(ScrollSearchListTo(QPointer<QQuickItem>(listView), item));
}
QORV_QML_CATCH()

QUrl EditorTabs::SourceAddress(const QObject* dataContext)
{
    using namespace ViewModels::Tabs;
    // Each cast gives null for a null data context, which therefore falls through to the empty
    // address.
    if (const auto* web = qobject_cast<const WebContentTabViewModel*>(dataContext))
        return web->SourceUri();
    if (const auto* terms = qobject_cast<const TermsOfServiceTabViewModel*>(dataContext))
        return terms->SourceUri();
    if (const auto* privacy = qobject_cast<const PrivacyPolicyTabViewModel*>(dataContext))
        return privacy->SourceUri();
    return {};
}

bool EditorTabs::webViewNavigationStarting(QObject* dataContext, const QUrl& requested)
try {
    const QUrl own = SourceAddress(dataContext);
    const QString ownText = own.isEmpty() ? QString() : own.toString();
    const QString requestedText = requested.isEmpty() ? QString() : requested.toString();
    // A null text marks a tab without an address of its own; the check is needed because a null
    // QString equals an empty one. The comparison is exact: with "host/terms" as own address,
    // "host/terms/" counts as different, is opened in the browser and returns true.
    if (!ownText.isNull() && ownText == requestedText)
        return false;
    if (requestedText.isEmpty())
        return false;
    Async::Detach(Helpers::Launchers::LaunchUriAsync(requested));
    return true;
}
QORV_QML_CATCH(false)

bool EditorTabs::webViewFrameNavigationStarting(QObject*, const QUrl&)
try {
    return false;
}
QORV_QML_CATCH(false)

} // namespace Qorvalynx::Views
