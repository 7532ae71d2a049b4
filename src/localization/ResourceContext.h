#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Qorvalynx::Localization {

// The view-independent resource context: the qualifier values that select the texts (the
// user-interface language under "Language") and the one place that changes them. Bound to
// no window; usable from any thread. A change is visible to the next read of any text and is
// announced to the subscribers on the thread that made it.
class ResourceContext
{
public:
    static inline const QString LanguageQualifier = QStringLiteral("Language");

    // The language code last set ("en" at start).
    static QString Language();
    // The languages that have texts: the default "en" first, then the others, the generated
    // pseudo-language "qps-ploc" among them.
    static QStringList Languages();
    // Selects the texts of code: an exact match, else the language of its primary subtag
    // ("en-GB" -> "en"), else English. Announces a change when the code differs.
    static void SetLanguage(const QString& code);

    static QString QualifierValue(const QString& name);
    // Any qualifier; "Language" selects the texts as SetLanguage does.
    static void SetQualifierValue(const QString& name, const QString& value);

    using Handler = std::function<void()>;
    // Handlers run on the thread that changed a value, after the change took effect. A change
    // under way on another thread may still call a handler once after Unsubscribe returned.
    // Returns the token for Unsubscribe.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int token);
};

} // namespace Qorvalynx::Localization
