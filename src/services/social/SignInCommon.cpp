#include "services/social/SignInCommon.h"

#include <QJsonDocument>

namespace Qorvalynx::Services::SignIn {

QJsonObject ParseJsonObject(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw Infrastructure::InvalidOperationException(QStringLiteral("The provider's reply is not a JSON object."));
    return document.object();
}

} // namespace Qorvalynx::Services::SignIn
