/*
 * Passes GET, POST and PUT requests to the HttpHelper and converts what comes back into the
 * client's own response type.
 */
#include "api/client/HttpHelperTransport.h"

namespace Qorvalynx::API {

std::optional<HttpResponse> HttpHelperTransport::Convert(const Infrastructure::HttpHelper::Response& response)
{
    // Only a missing reply becomes nullopt. A reply with an error status, such as 404, is still
    // converted, so callers must check the status themselves.
    if (!response)
        return std::nullopt;
    return HttpResponse{response->StatusCode, response->Headers, response->Content};
}

QCoro::Task<std::optional<HttpResponse>> HttpHelperTransport::GetAsync(QUrl uri, int attempts)
{
    // The number of attempts goes through unchanged; there is no retry loop here.
    auto response = co_await _httpHelper->GetRequestAsync(std::move(uri), attempts);
    co_return Convert(response);
}

QCoro::Task<std::optional<HttpResponse>> HttpHelperTransport::PostAsync(QUrl uri, QString content, int attempts)
{
    auto response = co_await _httpHelper->PostRequestAsync(std::move(uri), std::move(content), attempts);
    co_return Convert(response);
}

QCoro::Task<std::optional<HttpResponse>> HttpHelperTransport::PutAsync(QUrl uri, std::shared_ptr<QIODevice> content, int attempts)
{
    auto response = co_await _httpHelper->PutRequestAsync(std::move(uri), std::move(content), attempts);
    co_return Convert(response);
}

} // namespace Qorvalynx::API
