/*
 * Builds the terms of service address once, at construction, for both the tab and its browser
 * command.
 */
#include "viewmodels/settings/TermsOfServiceTabViewModel.h"

#include "localization/Strings.h"
#include "viewmodels/common/OpenInBrowser.h"
#include "viewmodels/common/ProductLinks.h"

namespace Qorvalynx::ViewModels::Tabs {

TermsOfServiceTabViewModel::TermsOfServiceTabViewModel(QObject* parent)
    : BaseTabViewModel(parent), _openInBrowserCommand(Other::MakeOpenInBrowserCommand([this] { return SourceUri(); }))
{
    // The command reads SourceUri through its lambda, so the address can be set after the command
    // is created.
    SetSourceUri(Other::ProductLinks::WebSitePage(QString::fromLatin1(Path), QStringLiteral("http")));
}

QString TermsOfServiceTabViewModel::Header() const
{
    return Localization::Strings::LoginPageViewPrivacyTermsOfService();
}

} // namespace Qorvalynx::ViewModels::Tabs
