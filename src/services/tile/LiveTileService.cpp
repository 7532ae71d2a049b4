/*
 * Switches the application tile between its default look and a transparent template, and remembers
 * the choice. The setter starts the tile change and then stores the flag, which the getter reads
 * back. The template's text comes through a replaceable reader, by default from the compiled-in
 * resources.
 */
#include "services/tile/LiveTileService.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "platform/ITileUpdater.h"

#include <QFile>
#include <QXmlStreamReader>

// The tile template is compiled into this static library: register it.
static void InitTileResources()
{
    // The macro declares a function, so it must stay outside every namespace, or the linker looks
    // for the wrong name.
    Q_INIT_RESOURCE(services_tile);
}

namespace Qorvalynx::Services {

using Settings::ApplicationDataContainerExtensions;

namespace {

// Package files are resources: "Assets/..." is ":/Assets/...".
QString ReadTilePackageFile(const QString& path)
{
    InitTileResources();
    QFile file(QStringLiteral(":/") + path);
    if (!file.open(QIODevice::ReadOnly))
        throw Infrastructure::InvalidOperationException(QStringLiteral("The package file could not be read: ") + path);
    return QString::fromUtf8(file.readAll());
}

} // namespace

LiveTileService::LiveTileService(std::shared_ptr<Settings::IApplicationDataContainer> localSettings,
                                 std::shared_ptr<Platform::ITileUpdater> tileUpdater, PackageFileReader readPackageFile)
    : _localSettings(localSettings ? std::move(localSettings) : Settings::ApplicationData::LocalSettings())
    , _tileUpdater(tileUpdater ? std::move(tileUpdater) : Infrastructure::IoC::Resolve<Platform::ITileUpdater>())
    , _readPackageFile(readPackageFile ? std::move(readPackageFile) : PackageFileReader(ReadTilePackageFile))
{
}

bool LiveTileService::IsDefaultTileTransparent() const
{
    return ApplicationDataContainerExtensions::LoadFromContainer(*_localSettings, QString::fromLatin1(IsDefaultTileTransparentKeyName),
                                                                 IsDefaultTileTransparentDefault);
}

void LiveTileService::SetIsDefaultTileTransparent(bool value)
{
    // A QCoro task starts running at once and this one never suspends, so the tile work is over
    // before the flag is stored. An exception in it is captured by the task, not thrown from the
    // call.
    Async::Detach(SetDefaultTileTransparency(value));
    ApplicationDataContainerExtensions::StoreToContainer(*_localSettings, QString::fromLatin1(IsDefaultTileTransparentKeyName), value);
}

QCoro::Task<> LiveTileService::SetDefaultTileTransparency(bool transparent)
{
    // Clearing is all the default look needs. For the transparent look it comes first, so a
    // template that cannot be read or parsed leaves the tile cleared.
    _tileUpdater->Clear();
    if (!transparent)
        co_return;
    const QString xml = _readPackageFile(QString::fromLatin1(TransparentTileTemplatePath));
    // Only well-formed tile XML reaches the tile.
    QXmlStreamReader reader(xml);
    // Errors surface only as the reader advances, so it must run to the end: "<tile>" without its
    // closing tag fails only there.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw Infrastructure::InvalidOperationException(QStringLiteral("The tile template is not well-formed XML: ") + reader.errorString());
    _tileUpdater->Update(xml);
}

} // namespace Qorvalynx::Services
