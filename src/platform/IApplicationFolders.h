#pragma once

#include <QString>

namespace Qorvalynx::Platform {

// The application's own folders.
class IApplicationFolders
{
public:
    virtual ~IApplicationFolders() = default;

    // A folder private to the application for short-lived files, created when missing; the
    // platform may clear it between runs.
    virtual QString TemporaryFolder() = 0;
};

} // namespace Qorvalynx::Platform
