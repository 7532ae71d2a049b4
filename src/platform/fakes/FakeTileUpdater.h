/*
 * Logs tile calls as text in call order: a clear and then an update with X give Clear, Update:X.
 */
#pragma once

#include "platform/ITileUpdater.h"

#include <QStringList>

namespace Qorvalynx::Platform {

class FakeTileUpdater final : public ITileUpdater
{
public:
    void Clear() override { Calls.append(QStringLiteral("Clear")); }
    void Update(const QString& tileXml) override { Calls.append(QStringLiteral("Update:") + tileXml); }
    QStringList Calls;
};

} // namespace Qorvalynx::Platform
