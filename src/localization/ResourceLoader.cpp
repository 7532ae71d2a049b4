/*
 * Adds lookup by key name to the lookup by id: a name is turned into its StringId through a hash
 * built once, and the id then selects the text. This relies on KeyNames being in StringId order.
 */
#include "localization/ResourceLoader.h"

#include <QHash>

namespace Qorvalynx::Localization {

namespace {

const QHash<QStringView, StringId>& KeyIndex()
{
    // Built on the first lookup by name, from whichever thread comes first.
    static const QHash<QStringView, StringId> index = [] {
        // The keys are views into the static KeyNames data, so no name is copied and they stay
        // valid.
        QHash<QStringView, StringId> result;
        result.reserve(StringCount);
        for (int i = 0; i < StringCount; ++i) {
            const std::u16string_view name = Detail::KeyNames[i];
            result.insert(QStringView(name.data(), qsizetype(name.size())), StringId(i));
        }
        return result;
    }();
    return index;
}

} // namespace

const ResourceLoader& ResourceLoader::GetForViewIndependentUse()
{
    static constinit const ResourceLoader loader;
    return loader;
}

QString ResourceLoader::GetString(QStringView key) const
{
    const auto id = FindKey(key);
    // An unknown key gives an empty text that is not null.
    return id ? Detail::Text(*id) : Detail::FromStatic({});
}

QString ResourceLoader::KeyName(StringId id)
{
    // As an unsigned value a negative id becomes huge, so the single comparison rejects both ends
    // of the range.
    const auto index = std::size_t(id);
    return index < std::size_t(StringCount) ? Detail::FromStatic(Detail::KeyNames[index]) : QString();
}

std::optional<StringId> ResourceLoader::FindKey(QStringView key)
{
    const auto& index = KeyIndex();
    const auto it = index.constFind(key);
    if (it == index.cend())
        return std::nullopt;
    return it.value();
}

} // namespace Qorvalynx::Localization
