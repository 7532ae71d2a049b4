/*
 * Fills a SignInConfiguration from the macros of the build settings header. QStringLiteral needs a
 * string literal, so each macro has to expand to one or the build stops. The values are fixed at
 * compile time; SocialMediaClient falls back to them when the container has no configuration.
 */
#include "services/social/SignInConfiguration.h"

#include "services/social/SignInBuildSettings.h"

namespace Qorvalynx::Services {

SignInConfiguration SignInConfiguration::FromBuild()
{
    SignInConfiguration c;
    c.FacebookAppId = QStringLiteral(QORV_FACEBOOK_APP_ID);
    c.GoogleClientId = QStringLiteral(QORV_GOOGLE_CLIENT_ID);
    c.GoogleClientSecret = QStringLiteral(QORV_GOOGLE_CLIENT_SECRET);
    c.TwitterApiKey = QStringLiteral(QORV_TWITTER_API_KEY);
    c.TwitterApiSecret = QStringLiteral(QORV_TWITTER_API_SECRET);
    c.FacebookWebHost = QUrl(QStringLiteral(QORV_FACEBOOK_WEB_HOST));
    c.FacebookGraphHost = QUrl(QStringLiteral(QORV_FACEBOOK_GRAPH_HOST));
    c.GoogleAccountsHost = QUrl(QStringLiteral(QORV_GOOGLE_ACCOUNTS_HOST));
    c.GoogleApisHost = QUrl(QStringLiteral(QORV_GOOGLE_APIS_HOST));
    c.TwitterApiHost = QUrl(QStringLiteral(QORV_TWITTER_API_HOST));
    return c;
}

} // namespace Qorvalynx::Services
