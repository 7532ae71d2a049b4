/*
 * Gives the web content and betting pages their address from the navigation parameter and opens it
 * in the system browser on request.
 */
#include "viewmodels/common/BettingPageViewModel.h"
#include "viewmodels/common/WebContentPageViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/QmlCallGuard.h"

namespace Qorvalynx::ViewModels::Pages {

namespace {

// The parameter as T, whether the page was opened with it directly or inside a NavigationParameter.
template<typename T>
std::optional<T> WebPageParameter(const QVariant& parameter)
{
    // Unwraps one level of NavigationParameter, then requires exactly T without converting. Any
    // other parameter gives nullopt, and the page's address stays unset.
    QVariant value = parameter;
    if (value.metaType() == QMetaType::fromType<BasePageViewModel::NavigationParameter>())
        value = value.value<BasePageViewModel::NavigationParameter>().Parameter;
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    return std::nullopt;
}

void OpenWebPageInBrowser(const QUrl& address)
{
    // An empty address covers a page opened without parameters.
    if (!address.isValid() || address.isEmpty())
        return;
    // Detached because the callers return void and cannot await the launch.
    auto launch = Helpers::Launchers::LaunchUriAsync(address);
    Async::Detach(std::move(launch));
}

} // namespace

void WebContentPageViewModel::OnInitialize()
{
    // The base class goes first, before the parameter is read.
    BasePageViewModel::OnInitialize();
    if (const auto parameters = WebPageParameter<ActivationParameters>(Parameter()))
        SetSourceUri(parameters->SourceUri);
}

void WebContentPageViewModel::OpenInBrowser()
try {
    OpenWebPageInBrowser(SourceUri());
}
// Closes the function try block, so an exception from reading or launching the address is caught
// at this call from QML.
QORV_QML_CATCH()

void BettingPageViewModel::OpenInBrowser()
try {
    OpenWebPageInBrowser(BettingSourceUri());
}
QORV_QML_CATCH()

void BettingPageViewModel::OnInitialize()
{
    BasePageViewModel::OnInitialize();
    if (const auto parameters = WebPageParameter<BettingPageNavigationParameter>(Parameter()))
        SetBettingSourceUri(parameters->BettingSourceUri);
}

} // namespace Qorvalynx::ViewModels::Pages
