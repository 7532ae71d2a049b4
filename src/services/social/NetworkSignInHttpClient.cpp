#include "services/social/ISignInHttpClient.h"

#include "foundation/http/BoundedNetworkAccessManager.h"
#include "foundation/http/TransportSecurity.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>
#include <stdexcept>

namespace Qorvalynx::Services {

namespace {

// The providers' answers are small JSON or form texts.
constexpr qint64 MaxSignInReplySize = 1024 * 1024;
constexpr std::chrono::milliseconds SignInTransferTimeout{30000};

QNetworkAccessManager& SignInNetwork()
{
    thread_local Infrastructure::BoundedNetworkAccessManager manager({MaxSignInReplySize, SignInTransferTimeout});
    // A redirect stays with the provider's host: a token or code is never sent on to another one.
    manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    return manager;
}

QNetworkRequest BuildSignInRequest(const QUrl& address, const ISignInHttpClient::Headers& headers)
{
    // Codes, tokens and secrets travel over TLS only.
    if (!Infrastructure::IsSecureTransportAddress(address))
        throw std::runtime_error("A sign-in request must use https.");
    QNetworkRequest request(address);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

QString ReadSignInReply(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    // A reply with an HTTP status is a reply, whatever the status.
    if (Infrastructure::BoundedNetworkAccessManager::ExceededSizeCap(reply))
        throw std::runtime_error("The sign-in reply is too large.");
    if (reply->error() != QNetworkReply::NoError && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw std::runtime_error("The sign-in request failed: " + reply->errorString().toStdString());
    return QString::fromUtf8(reply->readAll());
}

} // namespace

QCoro::Task<QString> NetworkSignInHttpClient::GetAsync(QUrl address, Headers headers)
{
    QNetworkReply* reply = SignInNetwork().get(BuildSignInRequest(address, headers));
    co_await reply;
    co_return ReadSignInReply(reply);
}

QCoro::Task<QString> NetworkSignInHttpClient::PostFormAsync(QUrl address, QByteArray formBody, Headers headers)
{
    QNetworkRequest request = BuildSignInRequest(address, headers);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    QNetworkReply* reply = SignInNetwork().post(request, formBody);
    co_await reply;
    co_return ReadSignInReply(reply);
}

} // namespace Qorvalynx::Services
