#pragma once

#include "platform/IApplicationFolders.h"

namespace Qorvalynx::Platform {

// The temporary folder is "temp" below the application's cache folder, readable by the user only.
class DesktopApplicationFolders final : public IApplicationFolders
{
public:
    // An empty root uses the application's cache folder.
    explicit DesktopApplicationFolders(QString root = {});

    QString TemporaryFolder() override;

private:
    QString _root;
};

} // namespace Qorvalynx::Platform
