/*
 * Checks when search suggestions are requested and which replies reach the screen. The fixture
 * hands the object under test a callback that stores suggestions and a request function whose
 * replies stay open until the test supplies them. This lets a test choose the order in which
 * replies arrive. Requests start some time after a text change, so tests wait for one to be
 * recorded before answering it.
 */
#include "viewmodels/home/HomeTestSupport.h"

#include "foundation/async/TaskCompletionSource.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/search/SearchSuggestions.h"

#include <map>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using ViewModels::Other::SearchSuggestions;

namespace SearchSuggestionsTests {

// Suggestion requests that the test answers one by one.
struct HeldRequests
{
    QStringList asked;
    // Keyed by the text as it was asked, so a repeated text would replace the earlier open reply.
    std::map<QString, std::shared_ptr<Async::TaskCompletionSource<API::TextList>>> pending;

    SearchSuggestions::Request Request()
    {
        // The query reference and the captured pointer are used only before the wait, so the
        // suspended coroutine depends on neither.
        return [this](const QString& query) -> QCoro::Task<API::TextList> {
            asked << query;
            auto source = std::make_shared<Async::TaskCompletionSource<API::TextList>>();
            pending[query] = source;
            co_return co_await source->Task();
        };
    }
    // The lookup throws if the text was never asked, so wait for the request first.
    void Answer(const QString& query, QStringList suggestions) { pending.at(query)->SetResult(API::TextList(suggestions)); }
};

struct SuggestionsFixture : HomeFixture
{
    HeldRequests requests;
    // Starts with a value so that clearing can be told apart from never being called.
    std::optional<QStringList> shown = QStringList { u"old"_s };
    int applied = 0;
    // Declared last because its callbacks use the members above: they exist before it and outlive
    // it.
    SearchSuggestions suggestions { [this](const std::optional<QStringList>& s) { shown = s; ++applied; }, requests.Request() };
};

} // namespace SearchSuggestionsTests

using namespace SearchSuggestionsTests;

TEST_F(SuggestionsFixture, QuickKeystrokesAskOnceForTheLastText)
{
    // No waiting between the changes, so "a" and "ab" are overtaken before being asked. The
    // remaining text is sent in lower case.
    Async::Detach(suggestions.OnQueryChanged(u"A"_s));
    Async::Detach(suggestions.OnQueryChanged(u"Ab"_s));
    Async::Detach(suggestions.OnQueryChanged(u"AbC"_s));
    ASSERT_TRUE(WaitUntil([&] { return !requests.asked.isEmpty(); }));
    Pump();
    EXPECT_EQ(requests.asked, QStringList { u"abc"_s });
    requests.Answer(u"abc"_s, { u"abcde"_s });
    ASSERT_TRUE(WaitUntil([&] { return applied == 1; }));
    EXPECT_EQ(shown, QStringList { u"abcde"_s });
}

TEST_F(SuggestionsFixture, ASlowReplyForAnOlderTextIsDropped)
{
    Async::Detach(suggestions.OnQueryChanged(u"a"_s));
    // The first request must be under way before the text changes, otherwise it would never be
    // sent.
    ASSERT_TRUE(WaitUntil([&] { return requests.asked.size() == 1; }));
    Async::Detach(suggestions.OnQueryChanged(u"ab"_s));
    ASSERT_TRUE(WaitUntil([&] { return requests.asked.size() == 2; }));
    // The newer reply comes first. One application in total shows that the late "alpha" was
    // discarded, not shown and then replaced.
    requests.Answer(u"ab"_s, { u"abba"_s });
    requests.Answer(u"a"_s, { u"alpha"_s });
    Pump();
    EXPECT_EQ(shown, QStringList { u"abba"_s });
    EXPECT_EQ(applied, 1);
}

TEST_F(SuggestionsFixture, ABlankTextClearsWithoutAskingAndAFailedReplyKeepsTheOldSuggestions)
{
    Async::Detach(suggestions.OnQueryChanged(u"   "_s));
    ASSERT_TRUE(WaitUntil([&] { return applied == 1; }));
    EXPECT_FALSE(shown.has_value());
    EXPECT_TRUE(requests.asked.isEmpty());

    shown = QStringList { u"kept"_s };
    Async::Detach(suggestions.OnQueryChanged(u"x"_s));
    ASSERT_TRUE(WaitUntil([&] { return requests.asked.size() == 1; }));
    // A default-constructed list plays the failed reply, which Answer cannot produce because it
    // wraps a given list.
    requests.pending.at(u"x"_s)->SetResult(API::TextList());
    Pump();
    EXPECT_EQ(shown, QStringList { u"kept"_s });
}
