#pragma once

#include "platform/ITileUpdater.h"

#include <QMutex>

namespace Qorvalynx::Platform {

// The desktop has no tiles: the state is kept (what the tile would show) and nothing is drawn.
class DesktopTileUpdater final : public ITileUpdater
{
public:
    void Clear() override
    {
        QMutexLocker lock(&_mutex);
        _tileXml.clear();
    }
    void Update(const QString& tileXml) override
    {
        QMutexLocker lock(&_mutex);
        _tileXml = tileXml;
    }
    // Empty while the default tile shows.
    QString CurrentTileXml() const
    {
        QMutexLocker lock(&_mutex);
        return _tileXml;
    }

private:
    mutable QMutex _mutex;
    QString _tileXml;
};

} // namespace Qorvalynx::Platform
