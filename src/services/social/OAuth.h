#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace Qorvalynx::Infrastructure {
class IClock;
class IRandom;
}

namespace Qorvalynx::Services {

// An ordered parameter set of an OAuth 1.0a request (name, value); names are unique.
class OAuthParameters
{
public:
    bool Contains(const QString& name) const;
    QString Value(const QString& name) const;
    void Set(const QString& name, const QString& value);
    void Remove(const QString& name);
    const QList<QPair<QString, QString>>& Items() const { return _items; }

private:
    QList<QPair<QString, QString>> _items;
};

// Request signing of OAuth 1.0a with HMAC-SHA1 (RFC 5849).
class OAuth
{
public:
    OAuth() = delete;

    static constexpr const char* OAuthVersion = "1.0";
    static constexpr const char* OAuthSignatureMethod = "HMAC-SHA1";
    static constexpr qint64 UnixEpocTicks = 621355968000000000LL;

    // The "Authorization" header text of a request. Sets a fresh oauth_timestamp and oauth_nonce
    // for every request (a nonce must never repeat with the same timestamp), and adds
    // oauth_version and oauth_signature_method when missing. Null clock and random are the
    // container's.
    static QString GetAuthorizationString(const QString& method, const QUrl& address, OAuthParameters& parameters,
                                          const QString& consumerSecret, const QString& tokenSecret,
                                          Infrastructure::IClock* clock = nullptr, Infrastructure::IRandom* random = nullptr);

    static void AddMissingOAuthParameters(OAuthParameters& parameters, Infrastructure::IClock& clock, Infrastructure::IRandom& random);

    // RFC 3986 percent-encoding of the UTF-8 bytes: everything but letters, digits, "-", ".", "_"
    // and "~", with upper-case hexadecimal digits.
    static QString PercentEncode(const QString& text);

    // The parameters and the address's query parameters (decoded), each name and value
    // percent-encoded, ordered by name then value, joined with "&".
    static QString BuildEncodedSortedString(const QUrl& address, const OAuthParameters& parameters);
    static QString BuildSignatureBaseString(const QString& method, const QUrl& address, const QString& normalizedParameters);
    static QString BuildSigningKey(const QString& consumerSecret, const QString& tokenSecret);
    static QString CalculateSignature(const QString& signatureBase, const QString& signingKey);
    // "OAuth " + the oauth_ and x_auth parameters and the signature, sorted by name, values quoted.
    static QString BuildAuthorizationHeaderString(const QString& normalizedParameters, const QString& signature);
    // The signature of a request over exactly the given parameters (nothing added).
    static QString Sign(const QString& method, const QUrl& address, const OAuthParameters& parameters, const QString& consumerSecret,
                        const QString& tokenSecret);
};

} // namespace Qorvalynx::Services
