/*
 * Checks what a provider sends back and makes the key pair of a code exchange. Both checks report
 * failure by throwing InvalidOperationException or its subclass, so a caller that gets past them
 * can go on with the reply. The functions share no state and can be called in any order.
 */
#include "services/social/SignInCommon.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace Qorvalynx::Services::SignIn {

QJsonObject ParseJsonObject(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw Infrastructure::InvalidOperationException(QStringLiteral("The provider's reply is not a JSON object."));
    return document.object();
}

void ThrowIfProviderRefused(const QUrlQuery& pairs)
{
    if (!pairs.hasQueryItem(QStringLiteral("error")))
        return;
    for (const char* name : {"error_description", "error_message", "error"}) {
        // Form encoding writes spaces as "+".
        QString raw = pairs.queryItemValue(QLatin1String(name), QUrl::FullyEncoded);
        // Must come before the percent-decoding, so that a real plus sign sent as %2B survives:
        // "a+b%2Bc" becomes "a b+c".
        raw.replace(QLatin1Char('+'), QStringLiteral("%20"));
        const QString text = QUrl::fromPercentEncoding(raw.toUtf8()).simplified();
        if (!text.isEmpty())
            throw SignInRefusedException(text.left(300));
    }
    // Reached when "error" is present but all three texts are blank. The empty message lets the
    // sign-in keep its general error text.
    throw SignInRefusedException(QString());
}

Pkce Pkce::Create()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray bytes(reinterpret_cast<const char*>(words), sizeof(words));
    Pkce pkce;
    pkce.Verifier = QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    pkce.Challenge = S256Challenge(pkce.Verifier);
    return pkce;
}

QString Pkce::S256Challenge(const QString& verifier)
{
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace Qorvalynx::Services::SignIn
