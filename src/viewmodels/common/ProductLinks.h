#pragma once

#include <QString>
#include <QUrl>

namespace Qorvalynx::ViewModels::Other {

// Addresses of the product outside the sports-data service: the support mail, the social pages and
// the public web site (whose host is the one the data service was built with).
class ProductLinks
{
public:
    ProductLinks() = delete;

    static QString SupportEmail();
    static QUrl FacebookPage();
    static QUrl GooglePage();
    static QUrl TwitterPage();
    // A page of the web site over the given scheme ("http" or "https"); path starts with "/".
    static QUrl WebSitePage(const QString& path, const QString& scheme = QStringLiteral("https"));
};

} // namespace Qorvalynx::ViewModels::Other
