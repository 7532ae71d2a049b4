#pragma once

#include "data/database/DatabaseContext.h"
#include "data/database/SqliteConnection.h"

#include <QTemporaryDir>
#include <atomic>
#include <memory>

namespace Qorvalynx::Tests {

// A fresh folder for "qorvDB.sqlite" with a settable clock; drops the pooled connection on exit.
struct TempDatabase
{
    QTemporaryDir Folder;
    std::shared_ptr<std::atomic<qint64>> Now = std::make_shared<std::atomic<qint64>>(1'700'000'000);
    std::shared_ptr<Database::DatabaseContext> Context;

    TempDatabase()
    {
        auto now = Now;
        Context = std::make_shared<Database::DatabaseContext>(Folder.path(), [now] { return now->load(); });
    }
    ~TempDatabase() { Database::SqliteConnection::Release(Context->DatabasePath()); }

    QString Path() const { return Context->DatabasePath(); }
    std::shared_ptr<Database::SqliteConnection> Connection() const { return Context->GetConnection(); }
};

} // namespace Qorvalynx::Tests
