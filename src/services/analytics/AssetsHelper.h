#pragma once

#include <QString>

namespace Qorvalynx::Services {

// Addresses of the image assets of the application package.
class AssetsHelper
{
public:
    AssetsHelper() = delete;

    static QString BasePath();       // "ms-appx:///Assets/Images/"
    static QString FlagsPath();      // "ms-appx:///Assets/Images/Flags/"
    static QString TournamentPath(); // "ms-appx:///Assets/Images/Tournament/{0}.png"

    // The flag picture of a flag code ("-" written as "_"); a null string for a null, empty or
    // blank code.
    static QString FromCategoryFlag(const QString& flag);
};

} // namespace Qorvalynx::Services
