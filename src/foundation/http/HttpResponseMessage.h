#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

namespace Qorvalynx::Infrastructure {

// The reply of one HTTP request: status, headers and the whole content.
struct HttpResponseMessage
{
    int StatusCode = 0;
    QByteArray ReasonPhrase;
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Content;
    QUrl RequestUri;

    // 200 to 299.
    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }

    // The value of the first header of that name (case ignored); empty when there is none.
    QByteArray Header(const QByteArray& name) const
    {
        for (const auto& [key, value] : Headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};

} // namespace Qorvalynx::Infrastructure
