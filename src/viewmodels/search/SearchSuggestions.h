#pragma once

#include "api/client/DataServiceTypes.h"
#include "foundation/async/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Qorvalynx::ViewModels::Other {

// The suggestions under a search box. Every keystroke cancels the requests still pending, waits a
// short pause and asks for the suggestions of the text typed; a reply that arrives after a newer
// keystroke is dropped. A blank text clears the suggestions without asking.
class SearchSuggestions
{
public:
    static constexpr std::chrono::milliseconds SearchDelay { 100 };

    using Request = std::function<QCoro::Task<API::TextList>(const QString& query)>;
    // Receives the new suggestions; none clears them.
    using Apply = std::function<void(const std::optional<QStringList>& suggestions)>;

    // An empty request asks the data service of the container.
    explicit SearchSuggestions(Apply apply, Request request = {});
    ~SearchSuggestions();

    // The typed text changed; the returned task ends quietly when a newer keystroke cancels it.
    QCoro::Task<> OnQueryChanged(QString query);
    QCoro::Task<> LoadSearchSuggestions(QString query, bool checkCancellation, Async::CancellationToken token);
    void CancelQueries();

    // The text as it is sent: composed Unicode form, lower case.
    static QString NormalizeQuery(const QString& query);

private:
    Apply _apply;
    Request _request;
    std::vector<std::shared_ptr<Async::CancellationTokenSource>> _cancellationSources;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Qorvalynx::ViewModels::Other
