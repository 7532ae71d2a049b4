/*
 * Holds the qualifier values and the change subscribers in one process-wide state, and points the
 * text lookup at the table of the chosen language. A change is stored, the language pointer
 * switched if needed, and then the subscribers are called, so they already read the new texts.
 */
#include "localization/ResourceContext.h"

#include "localization/ResourceLoader.h"

#include <QHash>

#include <map>
#include <mutex>
#include <vector>

namespace Qorvalynx::Localization {

namespace {

// Mutex guards all the other members. Text reads do not take it; they go through the atomic
// CurrentLanguage.
struct State
{
    std::mutex Mutex;
    QHash<QString, QString> Qualifiers{{ResourceContext::LanguageQualifier, QStringLiteral("en")}};
    std::map<int, ResourceContext::Handler> Handlers;
    int NextToken = 1;
};

State& TheState()
{
    static State state;
    return state;
}

QStringView CodeOf(const LanguageData& language)
{
    return QStringView(language.Code.data(), qsizetype(language.Code.size()));
}

// Tries the whole code, then the part before the first hyphen, then the first table. "en-GB"
// without a table of its own is cut at index 2 to "en"; a code without a hyphen is merely compared
// twice. The result is never null.
const LanguageData* Select(const QString& code)
{
    for (int i = 0; i < Detail::LanguageCount; ++i) {
        if (CodeOf(Detail::Languages[i]).compare(code, Qt::CaseInsensitive) == 0)
            return &Detail::Languages[i];
    }
    const QStringView primary = QStringView(code).left(code.indexOf(u'-') < 0 ? code.size() : code.indexOf(u'-'));
    for (int i = 0; i < Detail::LanguageCount; ++i) {
        if (CodeOf(Detail::Languages[i]).compare(primary, Qt::CaseInsensitive) == 0)
            return &Detail::Languages[i];
    }
    return &Detail::Languages[0];
}

} // namespace

QString ResourceContext::Language()
{
    return QualifierValue(LanguageQualifier);
}

QStringList ResourceContext::Languages()
{
    QStringList codes;
    for (int i = 0; i < Detail::LanguageCount; ++i)
        codes.append(CodeOf(Detail::Languages[i]).toString());
    return codes;
}

void ResourceContext::SetLanguage(const QString& code)
{
    SetQualifierValue(LanguageQualifier, code);
}

QString ResourceContext::QualifierValue(const QString& name)
{
    State& state = TheState();
    std::lock_guard lock(state.Mutex);
    // A name that was never set gives a null string.
    return state.Qualifiers.value(name);
}

void ResourceContext::SetQualifierValue(const QString& name, const QString& value)
{
    State& state = TheState();
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(state.Mutex);
        // The comparison is exact, so going from "en" to "EN" is announced although both select
        // the same table.
        const auto it = state.Qualifiers.constFind(name);
        if (it != state.Qualifiers.cend() && it.value() == value)
            return;
        // The value is kept as given, even when Select falls back: after "en-GB", Language()
        // returns "en-GB".
        state.Qualifiers.insert(name, value);
        // The release store pairs with the acquire load in Detail::Text. Doing it under the lock
        // keeps the pointer in step with the stored qualifier when two threads set the language.
        if (name == LanguageQualifier)
            Detail::CurrentLanguage.store(Select(value), std::memory_order_release);
        // Handlers are copied and called after unlocking, because one that calls back into this
        // class would otherwise deadlock on the non-recursive mutex. The map's order makes them
        // run in order of subscription.
        handlers.reserve(state.Handlers.size());
        for (const auto& [token, handler] : state.Handlers)
            handlers.push_back(handler);
    }
    for (const auto& handler : handlers)
        handler();
}

int ResourceContext::Subscribe(Handler handler)
{
    State& state = TheState();
    std::lock_guard lock(state.Mutex);
    const int token = state.NextToken++;
    state.Handlers.emplace(token, std::move(handler));
    return token;
}

void ResourceContext::Unsubscribe(int token)
{
    State& state = TheState();
    std::lock_guard lock(state.Mutex);
    // Erasing an unknown token does nothing.
    state.Handlers.erase(token);
}

} // namespace Qorvalynx::Localization
