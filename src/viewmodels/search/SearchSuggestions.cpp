/*
 * Fetches suggestions for typed text after a pause, so that fast typing leads to one request.
 * OnQueryChanged cancels the earlier queries, waits, then calls LoadSearchSuggestions, which hands
 * the reply to the callback. With keystrokes at 0 and 60 ms, the first wakes at about 100 ms,
 * finds its token cancelled and stops; the second asks at about 160 ms.
 */
#include "viewmodels/search/SearchSuggestions.h"

#include "api/client/IDataService.h"
#include "foundation/async/OperationCanceledException.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/IoC.h"

namespace Qorvalynx::ViewModels::Other {

using Infrastructure::IoC;

SearchSuggestions::SearchSuggestions(Apply apply, Request request) : _apply(std::move(apply)), _request(std::move(request))
{
    if (!_request) {
        _request = [](const QString& query) -> QCoro::Task<API::TextList> {
            auto dataService = IoC::Resolve<API::IDataService>();
            auto task = dataService->GetSearchSuggestAsync(query, false);
            co_return co_await task;
        };
    }
}

SearchSuggestions::~SearchSuggestions()
{
    *_alive = false;
    CancelQueries();
}

QString SearchSuggestions::NormalizeQuery(const QString& query)
{
    // An e followed by a combining acute accent becomes the single letter é, so both spellings
    // send the same text.
    return query.normalized(QString::NormalizationForm_C).toLower();
}

void SearchSuggestions::CancelQueries()
{
    for (const auto& source : _cancellationSources)
        source->Cancel();
    _cancellationSources.clear();
}

QCoro::Task<> SearchSuggestions::OnQueryChanged(QString query)
{
    CancelQueries();
    auto source = std::make_shared<Async::CancellationTokenSource>();
    _cancellationSources.push_back(source);
    const auto token = source->Token();
    // Shared with the destructor, so it can still be read here after the object is gone.
    const auto alive = _alive;

    auto sleeper = IoC::Resolve<Infrastructure::ISleeper>();
    auto pause = sleeper->SleepAsync(SearchDelay);
    co_await pause;
    // A newer keystroke (or the owner's end) cancelled this one meanwhile.
    if (!*alive || token.IsCancellationRequested())
        co_return;
    auto load = LoadSearchSuggestions(NormalizeQuery(query), true, token);
    co_await load;
}

QCoro::Task<> SearchSuggestions::LoadSearchSuggestions(QString query, bool checkCancellation, Async::CancellationToken token)
{
    const auto alive = _alive;
    if (query.trimmed().isEmpty()) {
        _apply(std::nullopt);
        co_return;
    }
    // A copy in the coroutine's frame keeps the function alive until the reply arrives, even if
    // the object ends first.
    auto request = _request;
    auto reply = request(query);
    const API::TextList suggestions = co_await reply;
    // No answer leaves the present suggestions in place, unlike a blank text, which clears them.
    if (!*alive || !suggestions)
        co_return;
    if (checkCancellation && token.IsCancellationRequested())
        co_return;
    _apply(QStringList(*suggestions));
}

} // namespace Qorvalynx::ViewModels::Other
