#pragma once

#include "api/json/JsonMap.h"

#include <QString>

#include <optional>

namespace Qorvalynx::ViewModels::Items {

// The interface language the application keeps (IApplicationSettings::CurrentLanguage).
QString CurrentLanguage();

// The translation of a delivered text for the current interface language, when the service sent one;
// otherwise a null text.
QString TranslationFor(const std::optional<API::JsonMap<QString>>& translations);

} // namespace Qorvalynx::ViewModels::Items
