// What the service client needs of the HTTP transport: send one request with a number of attempts and
// hand back the reply of the last attempt that produced one (status, headers, content), or none.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QUrl>

#include <memory>
#include <optional>

#include <QCoro/QCoroTask>

namespace Qorvalynx::API {

struct HttpResponse
{
    int StatusCode = 0;
    QList<QPair<QByteArray, QByteArray>> Headers;
    // The reply content; none when the reply had no content at all.
    std::optional<QByteArray> Content;

    // The first header of that name (case-insensitive), or a null array.
    QByteArray Header(const QByteArray& name) const
    {
        for (const auto& [key, value] : Headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
};

class IHttpTransport
{
public:
    virtual ~IHttpTransport() = default;
    virtual QCoro::Task<std::optional<HttpResponse>> GetAsync(QUrl uri, int attempts) = 0;
    virtual QCoro::Task<std::optional<HttpResponse>> PostAsync(QUrl uri, QString content, int attempts) = 0;
    virtual QCoro::Task<std::optional<HttpResponse>> PutAsync(QUrl uri, std::shared_ptr<QIODevice> content, int attempts) = 0;
};

} // namespace Qorvalynx::API
