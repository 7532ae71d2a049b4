/*
 * Picks the text for the interface language out of a translation map and returns a null QString
 * when map, language or entry is missing.
 */
#include "viewmodels/common/Translations.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/IApplicationSettings.h"

namespace Qorvalynx::ViewModels::Items {

QString CurrentLanguage()
{
    return Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->CurrentLanguage();
}

QString TranslationFor(const std::optional<API::JsonMap<QString>>& translations)
{
    // Checked first, so the settings are not resolved when there is nothing to translate.
    if (!translations || translations->IsEmpty())
        return {};
    const QString language = CurrentLanguage();
    if (language.isEmpty())
        return {};
    if (const QString* text = translations->Find(language))
        return *text;
    return {};
}

} // namespace Qorvalynx::ViewModels::Items
