/*
 * Gives a sport's display name through a replaceable lookup, and decides whether it can be drawn
 * by comparing it with a fixed list. The lookup is shared state behind a mutex and can be swapped
 * while names are being asked for.
 */
#include "data/helpers/SportExtensions.h"

#include <mutex>

namespace Qorvalynx::Helpers {

namespace {

std::mutex& TranslatorMutex()
{
    static std::mutex mutex;
    return mutex;
}

SportExtensions::NameTranslator& Translator()
{
    static SportExtensions::NameTranslator translator;
    return translator;
}

} // namespace

void SportExtensions::SetSportNameTranslator(NameTranslator translator)
{
    std::lock_guard guard(TranslatorMutex());
    Translator() = std::move(translator);
}

QString SportExtensions::GetLocalizedName(const API::Model::Sport& sport)
{
    // Name() already falls back to the fixed sport of the slug when the sport has no name.
    QString name = sport.Name();
    if (name.isEmpty()) {
        if (sport.Slug.isEmpty())
            return {};
        name = API::Model::Sport::FromSlug(sport.Slug)->Name();
    }
    if (name.isEmpty())
        return {};
    NameTranslator translate;
    {
        // Copied under the lock but called after its release, so the translator may itself use
        // this class without deadlocking.
        std::lock_guard guard(TranslatorMutex());
        translate = Translator();
    }
    if (!translate)
        return name;
    const QString localized = translate(name);
    return localized.isEmpty() ? name : localized;
}

bool SportExtensions::CanBeDraw(const API::Model::Sport& sport)
{
    using API::Model::Sport;
    // Compares the sports themselves, not their addresses. A sport missing from this list counts
    // as one without draws.
    for (const auto& drawn : {Sport::Football(), Sport::Handball(), Sport::Cricket(), Sport::Rugby(), Sport::Futsal(),
                              Sport::Waterpolo(), Sport::AussieRules()}) {
        if (sport == *drawn)
            return true;
    }
    return false;
}

} // namespace Qorvalynx::Helpers
