/*
 * Adapts HttpHelper to the IHttpTransport interface, holding a shared pointer to the helper that
 * all three request methods use.
 */
#pragma once

#include "api/client/IHttpTransport.h"
#include "foundation/http/HttpHelper.h"

namespace Qorvalynx::API {

// The service client's transport over the application's HttpHelper.
class HttpHelperTransport final : public IHttpTransport
{
public:
    // Without an argument each transport makes its own helper; pass one to share it. It must not
    // be null, as every request dereferences it.
    explicit HttpHelperTransport(std::shared_ptr<Infrastructure::HttpHelper> httpHelper = std::make_shared<Infrastructure::HttpHelper>())
        : _httpHelper(std::move(httpHelper)) { }

    QCoro::Task<std::optional<HttpResponse>> GetAsync(QUrl uri, int attempts) override;
    QCoro::Task<std::optional<HttpResponse>> PostAsync(QUrl uri, QString content, int attempts) override;
    QCoro::Task<std::optional<HttpResponse>> PutAsync(QUrl uri, std::shared_ptr<QIODevice> content, int attempts) override;

private:
    static std::optional<HttpResponse> Convert(const Infrastructure::HttpHelper::Response& response);
    std::shared_ptr<Infrastructure::HttpHelper> _httpHelper;
};

} // namespace Qorvalynx::API
