#pragma once

#include "services/tile/ILiveTileService.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace Qorvalynx::Settings {
class IApplicationDataContainer;
}
namespace Qorvalynx::Platform {
class ITileUpdater;
}

namespace Qorvalynx::Services {

// Applies and remembers the look of the tile.
class LiveTileService final : public ILiveTileService
{
public:
    static constexpr const char* IsDefaultTileTransparentKeyName = "UseTransparentTile";
    static constexpr bool IsDefaultTileTransparentDefault = false;
    static constexpr const char* TransparentTileTemplatePath = "Assets/TileTemplates/TransparentTileTemplate.xml";

    // Reads a package file's text; fails when the file is missing or unreadable.
    using PackageFileReader = std::function<QString(const QString& path)>;

    // Null arguments are taken from the installed local settings, the service container and the
    // application's resources.
    explicit LiveTileService(std::shared_ptr<Settings::IApplicationDataContainer> localSettings = nullptr,
                             std::shared_ptr<Platform::ITileUpdater> tileUpdater = nullptr, PackageFileReader readPackageFile = {});

    bool IsDefaultTileTransparent() const override;
    void SetIsDefaultTileTransparent(bool value) override;

    QCoro::Task<> SetDefaultTileTransparency(bool transparent);

private:
    std::shared_ptr<Settings::IApplicationDataContainer> _localSettings;
    std::shared_ptr<Platform::ITileUpdater> _tileUpdater;
    PackageFileReader _readPackageFile;
};

} // namespace Qorvalynx::Services
