/*
 * Signs requests with OAuth 1.0 and HMAC-SHA1 and writes the Authorization header. The parameters
 * and the address's query are encoded, sorted and joined; that text, the method and the bare
 * address form the signature base, which is hashed with a key made of the two secrets.
 * GetAuthorizationString first adds the timestamp, the nonce and any missing defaults, whereas
 * Sign takes the parameters as they are and returns the signature alone.
 */
#include "services/social/OAuth.h"

#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IRandom.h"
#include "foundation/infrastructure/IoC.h"

#include <QMessageAuthenticationCode>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

bool OAuthParameters::Contains(const QString& name) const
{
    return std::any_of(_items.cbegin(), _items.cend(), [&](const auto& p) { return p.first == name; });
}

// An absent name and an empty value both read as empty; Contains tells them apart.
QString OAuthParameters::Value(const QString& name) const
{
    for (const auto& p : _items)
        if (p.first == name)
            return p.second;
    return {};
}

// Replaces the value in place, so the item keeps its position; a new name goes to the end. Names
// are compared with case.
void OAuthParameters::Set(const QString& name, const QString& value)
{
    for (auto& p : _items)
        if (p.first == name) {
            p.second = value;
            return;
        }
    _items.append({name, value});
}

void OAuthParameters::Remove(const QString& name)
{
    _items.removeIf([&](const auto& p) { return p.first == name; });
}

// Works on the UTF-8 bytes and leaves only letters, digits and "-._~" as they are, so a space
// becomes "%20" and the result is pure ASCII.
QString OAuth::PercentEncode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

void OAuth::AddMissingOAuthParameters(OAuthParameters& parameters, Infrastructure::IClock& clock, Infrastructure::IRandom& random)
{
    // Timestamp and nonce are overwritten even when present, so parameters used again for another
    // request get new ones; the version and the signature method keep a value the caller has set.
    parameters.Set(u"oauth_timestamp"_s, QString::number(clock.UtcNow().toSecsSinceEpoch()));
    parameters.Set(u"oauth_nonce"_s, QString::number(random.Next(111111, 9999999)));
    if (!parameters.Contains(u"oauth_version"_s))
        parameters.Set(u"oauth_version"_s, QString::fromLatin1(OAuthVersion));
    if (!parameters.Contains(u"oauth_signature_method"_s))
        parameters.Set(u"oauth_signature_method"_s, QString::fromLatin1(OAuthSignatureMethod));
}

QString OAuth::BuildEncodedSortedString(const QUrl& address, const OAuthParameters& parameters)
{
    QList<QPair<QString, QString>> encoded;
    for (const auto& [name, value] : parameters.Items())
        encoded.append({PercentEncode(name), PercentEncode(value)});
    // Query parameters as form-encoded text: "+" is a space.
    QString query = address.query(QUrl::FullyEncoded);
    // Must come before decoding: a "+" turns into a space, while a real plus sign, written "%2B",
    // is still intact.
    query.replace(u'+', u"%20"_s);
    for (const QString& piece : query.split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" separates: "a=b=c" has the value "b=c", and a piece without "=" is a
        // name with an empty value.
        const qsizetype eq = piece.indexOf(u'=');
        const QString name = QUrl::fromPercentEncoding(piece.left(eq < 0 ? piece.size() : eq).toUtf8());
        const QString value = eq < 0 ? QString() : QUrl::fromPercentEncoding(piece.mid(eq + 1).toUtf8());
        encoded.append({PercentEncode(name), PercentEncode(value)});
    }
    // Sorts the encoded names by byte and equal names by value, so "a=2&a=1" becomes "a=1&a=2".
    // Comparing joined pairs would differ: "a1=" sorts before "a=", though the name "a" comes
    // first.
    std::sort(encoded.begin(), encoded.end(), [](const auto& a, const auto& b) {
        const QByteArray an = a.first.toLatin1(), bn = b.first.toLatin1();
        if (an != bn)
            return an < bn;
        return a.second.toLatin1() < b.second.toLatin1();
    });
    QStringList pairs;
    for (const auto& [name, value] : encoded)
        pairs.append(name + u'=' + value);
    return pairs.join(u'&');
}

QString OAuth::BuildSignatureBaseString(const QString& method, const QUrl& address, const QString& normalizedParameters)
{
    QUrl base = address.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    base.setScheme(base.scheme().toLower());
    base.setHost(base.host().toLower());
    if ((base.scheme() == u"http"_s && base.port() == 80) || (base.scheme() == u"https"_s && base.port() == 443))
        base.setPort(-1);
    // The parameters are encoded a second time here, so "a=1&b=2" appears as "a%3D1%26b%3D2" and
    // the two "&" separators stay unambiguous.
    return method.toUpper() + u'&' + PercentEncode(base.toString(QUrl::FullyEncoded)) + u'&' + PercentEncode(normalizedParameters);
}

QString OAuth::BuildSigningKey(const QString& consumerSecret, const QString& tokenSecret)
{
    // The "&" stays even without a token secret: "abc" and an empty text give "abc&".
    return PercentEncode(consumerSecret) + u'&' + PercentEncode(tokenSecret);
}

QString OAuth::CalculateSignature(const QString& signatureBase, const QString& signingKey)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(signatureBase.toUtf8(), signingKey.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

QString OAuth::BuildAuthorizationHeaderString(const QString& normalizedParameters, const QString& signature)
{
    // Encoding the signature matters for the split below: the Base64 of a SHA-1 hash ends in "=",
    // which would make a third part and drop the piece; as "%3D" it stays inside the value.
    const QString all = normalizedParameters + u"&oauth_signature="_s + PercentEncode(signature);
    QList<QPair<QString, QString>> kept;
    for (const QString& piece : all.split(u'&')) {
        const QStringList parts = piece.split(u'=');
        if (parts.size() != 2)
            continue;
        if (parts[0].contains(u"oauth"_s) || parts[0].contains(u"x_auth"_s))
            kept.append({parts[0], parts[1]});
    }
    // The signature was appended last and moves to its place by name, ahead of
    // oauth_signature_method.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList written;
    for (const auto& [name, value] : kept)
        written.append(name + u"=\""_s + value + u'"');
    return u"OAuth "_s + written.join(u", "_s);
}

QString OAuth::Sign(const QString& method, const QUrl& address, const OAuthParameters& parameters, const QString& consumerSecret,
                    const QString& tokenSecret)
{
    const QString normalized = BuildEncodedSortedString(address, parameters);
    return CalculateSignature(BuildSignatureBaseString(method, address, normalized), BuildSigningKey(consumerSecret, tokenSecret));
}

QString OAuth::GetAuthorizationString(const QString& method, const QUrl& address, OAuthParameters& parameters,
                                      const QString& consumerSecret, const QString& tokenSecret, Infrastructure::IClock* clock,
                                      Infrastructure::IRandom* random)
{
    // These owners keep the resolved objects alive while the raw pointers are in use; a clock or
    // random source passed in stays the caller's.
    std::shared_ptr<Infrastructure::IClock> ownClock;
    std::shared_ptr<Infrastructure::IRandom> ownRandom;
    if (!clock) {
        ownClock = Infrastructure::IoC::Resolve<Infrastructure::IClock>();
        clock = ownClock.get();
    }
    if (!random) {
        ownRandom = Infrastructure::IoC::Resolve<Infrastructure::IRandom>();
        random = ownRandom.get();
    }
    // Changes the caller's parameters, and must run before the signature is built so that the
    // added values are signed too.
    AddMissingOAuthParameters(parameters, *clock, *random);
    const QString normalized = BuildEncodedSortedString(address, parameters);
    const QString signature =
        CalculateSignature(BuildSignatureBaseString(method, address, normalized), BuildSigningKey(consumerSecret, tokenSecret));
    // Only the OAuth parameters go into the header; the query stays in the address.
    OAuthParameters own = parameters;
    // An empty address adds no query pairs, and the values are encoded just as they were for
    // signing.
    const QString headerParameters = BuildEncodedSortedString(QUrl(), own);
    return BuildAuthorizationHeaderString(headerParameters, signature);
}

} // namespace Qorvalynx::Services
