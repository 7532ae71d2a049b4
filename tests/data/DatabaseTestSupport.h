/*
 * Gives each data test its own database in a temporary folder and a clock set by hand, so that
 * written timestamps are predictable. Path and connection both come from the one context.
 */
#pragma once

#include "data/database/DatabaseContext.h"
#include "data/database/SqliteConnection.h"
#include "platform/fakes/FakeClock.h"

#include <QTemporaryDir>
#include <memory>

namespace Qorvalynx::Tests {

// A fresh folder for "qorvDB.sqlite" with a settable clock; drops the pooled connection on exit.
struct TempDatabase
{
    QTemporaryDir Folder;
    std::shared_ptr<Platform::FakeClock> Clock =
        std::make_shared<Platform::FakeClock>(QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    std::shared_ptr<Database::DatabaseContext> Context;

    TempDatabase()
    {
        Context = std::make_shared<Database::DatabaseContext>(Folder.path(), Clock);
    }
    // The body runs before the members are destroyed, so the connection lets go of the file while
    // the folder still exists.
    ~TempDatabase() { Database::SqliteConnection::Release(Context->DatabasePath()); }

    void SetNow(qint64 unixSeconds) { Clock->SetUtcNow(QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC)); }
    qint64 Now() const { return Clock->UtcNow().toSecsSinceEpoch(); }
    QString Path() const { return Context->DatabasePath(); }
    std::shared_ptr<Database::SqliteConnection> Connection() const { return Context->GetConnection(); }
};

} // namespace Qorvalynx::Tests
