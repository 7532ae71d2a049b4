#pragma once

#include "api/model/Sport.h"

#include <QString>
#include <functional>

namespace Qorvalynx::Helpers {

// What screens of several kinds ask of a sport: its name in the user's language and whether
// its matches can end in a draw.
class SportExtensions
{
public:
    SportExtensions() = delete;

    // The sport's own name, else the fixed sport's of its slug, translated through the sport-name
    // table (the name itself when the table has none); null without name and slug.
    static QString GetLocalizedName(const API::Model::Sport& sport);
    static bool CanBeDraw(const API::Model::Sport& sport);

    // The sport-name table lives in the localization layer above this one; the application
    // installs its lookup here at start-up. Without one, names are given untranslated.
    using NameTranslator = std::function<QString(const QString& name)>;
    static void SetSportNameTranslator(NameTranslator translator);
};

} // namespace Qorvalynx::Helpers
