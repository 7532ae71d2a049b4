/*
 * Supplies the privacy policy tab with its page address and a command that opens it in the
 * browser.
 */
#include "viewmodels/settings/PrivacyPolicyTabViewModel.h"

#include "localization/Strings.h"
#include "viewmodels/common/OpenInBrowser.h"
#include "viewmodels/common/ProductLinks.h"

namespace Qorvalynx::ViewModels::Tabs {

// The command gets a function rather than an address, because SourceUri is set only in the body,
// after the command exists.
PrivacyPolicyTabViewModel::PrivacyPolicyTabViewModel(QObject* parent)
    : BaseTabViewModel(parent), _openInBrowserCommand(Other::MakeOpenInBrowserCommand([this] { return SourceUri(); }))
{
    SetSourceUri(Other::ProductLinks::WebSitePage(QString::fromLatin1(Path), QStringLiteral("http")));
}

QString PrivacyPolicyTabViewModel::Header() const
{
    return Localization::Strings::LoginPageViewPrivacyPrivacyPolicy();
}

} // namespace Qorvalynx::ViewModels::Tabs
