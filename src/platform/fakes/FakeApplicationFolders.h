#pragma once

#include "platform/IApplicationFolders.h"

namespace Qorvalynx::Platform {

// Folders inside a directory the test owns.
class FakeApplicationFolders final : public IApplicationFolders
{
public:
    explicit FakeApplicationFolders(QString temporaryFolder) : _temporaryFolder(std::move(temporaryFolder)) { }
    QString TemporaryFolder() override { return _temporaryFolder; }

private:
    QString _temporaryFolder;
};

} // namespace Qorvalynx::Platform
