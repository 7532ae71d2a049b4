#pragma once

#include "localization/StringId.h"

#include <QString>
#include <QStringView>

#include <atomic>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Qorvalynx::Localization {

// The texts of one language: one entry per key, in StringId order. A null view (no data)
// means the language has no text of its own for that key.
struct LanguageData
{
    std::u16string_view Code;
    const std::u16string_view* Texts;
};

namespace Detail {

// Generated from the language files: the key names, every language (English first) and
// the language the texts are currently read in. All of it is constant-initialised, so a
// read needs no start-up step and is safe from any thread at any time.
extern const std::u16string_view KeyNames[StringCount];
extern const LanguageData Languages[];
extern const int LanguageCount;
extern constinit std::atomic<const LanguageData*> CurrentLanguage;

inline QString FromStatic(std::u16string_view text)
{
    if (text.data() == nullptr)
        return QStringLiteral(""); // empty, never null: "no text" is an empty text
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// The text of the key at index in current, else in fallback, else the empty text.
inline QString Resolve(const LanguageData& current, const LanguageData& fallback, std::size_t index)
{
    if (index >= std::size_t(StringCount))
        return FromStatic({});
    std::u16string_view text = current.Texts[index];
    if (text.data() == nullptr)
        text = fallback.Texts[index];
    return FromStatic(text);
}

inline QString Text(StringId id)
{
    return Resolve(*CurrentLanguage.load(std::memory_order_acquire), Languages[0], std::size_t(id));
}

} // namespace Detail

// The one source of every text: asked by Strings, BindableStrings and the lookup tables, so a
// key gives the same text whichever of them reads it. Bound to no thread and no window.
class ResourceLoader
{
public:
    static const ResourceLoader& GetForViewIndependentUse();

    // The text of a key in the current language; English when the language lacks it.
    QString GetString(StringId id) const { return Detail::Text(id); }
    // The same by the key's exact name; an unknown key gives the empty text, never its name.
    QString GetString(QStringView key) const;

    static QString KeyName(StringId id);
    static std::optional<StringId> FindKey(QStringView key);

private:
    ResourceLoader() = default;
};

} // namespace Qorvalynx::Localization
