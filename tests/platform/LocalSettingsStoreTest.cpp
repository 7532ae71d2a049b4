/*
 * Tests the SQLite settings store on real files in temporary folders: access modes, typed values,
 * damaged rows and files, and parallel writers. The persistence tests write through a container,
 * let it go and open the same path again, so the values have to come from the file. Sub-containers
 * live in the same file but keep separate keys. The two tests about value types use an in-memory
 * store, as no file matters there.
 */
#include <gtest/gtest.h>

#include "foundation/helpers/DamagedFiles.h"
#include "common/FileModes.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "platform/desktop/LocalSettingsStore.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using Qorvalynx::Platform::LocalSettingsStore;
using Qorvalynx::Settings::ApplicationDataContainerExtensions;

namespace {

// Runs SQL on the file through its own connection, to plant rows that did not come from Insert.
// The ASSERT macros need a void function and leave just this one on failure; the calling test goes
// on.
void ExecuteSql(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

TEST(LocalSettingsStore, TheFileAndItsLogsAreTheOwnersOnly)
{
    QTemporaryDir dir;
    // Neither folder level exists yet, so opening the file has to create both, and both are
    // checked for mode 0700.
    const QString folder = dir.filePath(u"data/Qorvalynx"_s);
    const QString file = folder + u"/settings.sqlite"_s;
    auto root = LocalSettingsStore::Open(file);
    // The write makes sure the log exists. SQLite normally deletes it when the last connection
    // closes, so root must stay open during the checks below.
    root->Insert(u"AccessHint"_s, u"x"_s);
    EXPECT_EQ(Qorvalynx::Tests::FileMode(folder), 0700);
    EXPECT_EQ(Qorvalynx::Tests::FileMode(dir.filePath(u"data"_s)), 0700);
    EXPECT_EQ(Qorvalynx::Tests::FileMode(file), 0600);
    // The write-ahead log and its index take the database file's mode.
    ASSERT_TRUE(QFile::exists(file + u"-wal"_s));
    EXPECT_EQ(Qorvalynx::Tests::FileMode(file + u"-wal"_s), 0600);
    EXPECT_EQ(Qorvalynx::Tests::FileMode(file + u"-shm"_s), 0600);

    // A file an earlier version left readable by others is narrowed when opened again.
    root.reset();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ASSERT_EQ(Qorvalynx::Tests::FileMode(file), 0644);
    // The temporary container is closed at the end of this statement; the narrowed mode remains on
    // the file afterwards.
    EXPECT_EQ(LocalSettingsStore::Open(file)->Lookup(u"AccessHint"_s), QVariant(u"x"_s));
    EXPECT_EQ(Qorvalynx::Tests::FileMode(file), 0600);
}

TEST(LocalSettingsStore, ValuesSurviveARestartWithTheirTypes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"sub/settings.sqlite"_s);
    {
        auto root = LocalSettingsStore::Open(file);
        root->Insert(u"Flag"_s, true);
        root->Insert(u"Count"_s, 7);
        // 2 to the power of 40 does not fit a 32-bit int, so a narrowed value would be noticed.
        root->Insert(u"Stamp"_s, qlonglong(1LL << 40));
        root->Insert(u"Ratio"_s, 0.25);
        root->Insert(u"Text"_s, u"héllo"_s);
        root->Insert(u"Gone"_s, 1);
        // The result tells whether a value was there, so the second removal of the same key
        // returns false.
        EXPECT_TRUE(root->Remove(u"Gone"_s));
        EXPECT_FALSE(root->Remove(u"Gone"_s));
        // Uses the key "Text" again, so a store that mixed up its containers would overwrite the
        // value in the root.
        root->CreateContainer(u"SharedAPIConfig"_s)->Insert(u"Text"_s, u"shared"_s);
    }
    auto root = LocalSettingsStore::Open(file);
    EXPECT_EQ(root->Lookup(u"Flag"_s), QVariant(true));
    // QVariant compares numbers across types, so an int 7 equals a long 7. The type has to be
    // checked on its own.
    EXPECT_EQ(root->Lookup(u"Count"_s).typeId(), QMetaType::Int);
    EXPECT_EQ(root->Lookup(u"Count"_s), QVariant(7));
    EXPECT_EQ(root->Lookup(u"Stamp"_s).typeId(), QMetaType::LongLong);
    EXPECT_EQ(root->Lookup(u"Stamp"_s).toLongLong(), 1LL << 40);
    EXPECT_EQ(root->Lookup(u"Ratio"_s), QVariant(0.25));
    EXPECT_EQ(root->Lookup(u"Text"_s), QVariant(u"héllo"_s));
    EXPECT_FALSE(root->ContainsKey(u"Gone"_s));
    // Sub-containers keep their own keys.
    auto shared = root->CreateContainer(u"SharedAPIConfig"_s);
    EXPECT_EQ(shared->Name(), u"SharedAPIConfig"_s);
    EXPECT_EQ(shared->Lookup(u"Text"_s), QVariant(u"shared"_s));
    EXPECT_EQ(shared->Keys(), QStringList{u"Text"_s});
    EXPECT_FALSE(shared->ContainsKey(u"Flag"_s));
}

TEST(LocalSettingsStore, UnreadableRowsCountAsAbsentAndTheOthersAreKept)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"settings.sqlite"_s);
    {
        auto root = LocalSettingsStore::Open(file);
        root->Insert(u"ExitConfirmation"_s, false);
        root->Insert(u"Broken"_s, 1);
    }
    // The third column is the type and the fourth the value. "Broken" gets text in a number row,
    // 99 is no known type, a bool holds 5, 4294967296 is 2 to the power of 32 and too wide for an
    // int, and the last text row holds raw bytes.
    ExecuteSql(file, "UPDATE Settings SET Value = 'yes' WHERE Key = 'Broken';"
                     "INSERT INTO Settings VALUES ('', 'UnknownType', 99, 1);"
                     "INSERT INTO Settings VALUES ('', 'BadBool', 1, 5);"
                     "INSERT INTO Settings VALUES ('', 'WideInt', 2, 4294967296);"
                     "INSERT INTO Settings VALUES ('', 'NotText', 5, x'00ff');");
    auto root = LocalSettingsStore::Open(file);
    for (const auto& key : {u"Broken"_s, u"UnknownType"_s, u"BadBool"_s, u"WideInt"_s, u"NotText"_s})
        EXPECT_FALSE(root->ContainsKey(key)) << key.toStdString();
    // One bad row must not cost the user the readable ones.
    EXPECT_EQ(root->Lookup(u"ExitConfirmation"_s), QVariant(false));
    // Writing the key again replaces the unreadable row.
    root->Insert(u"Broken"_s, 3);
    // The file is opened a second time while root is still open, so the write must already be
    // visible outside root.
    EXPECT_EQ(LocalSettingsStore::Open(file)->Lookup(u"Broken"_s), QVariant(3));
}

TEST(LocalSettingsStore, AFileThatCannotBeOpenedLeavesAWorkingStoreInMemory)
{
    QTemporaryDir dir;
    // A folder in place of the file.
    auto root = LocalSettingsStore::Open(dir.path());
    root->Insert(u"Key"_s, u"value"_s);
    // Open does not report the failure by an exception; the caller gets a usable container whose
    // values are not kept on disk.
    EXPECT_EQ(root->Lookup(u"Key"_s), QVariant(u"value"_s));
}

TEST(LocalSettingsStore, AFileThatIsNoDatabaseIsKeptAsideAndANewOneStoresTheSettings)
{
    using Qorvalynx::Helpers::DamagedFiles;
    // The list of moved files is shared by the whole process; emptying it first makes the count
    // below belong to this test.
    DamagedFiles::Instance().TakePending();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"settings.sqlite"_s);
    // 24 bytes repeated 100 times give 2400 bytes. An empty file would not do, because SQLite
    // takes that for a new database.
    const QByteArray damaged = QByteArray("not a settings database\n").repeated(100);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file object closes at the end of this block, so the bytes are on disk before the
        // store opens the path.
        f.write(damaged);
    }
    {
        // Uses the store class itself, because the check needs IsPersistent: the fallback to
        // memory would accept the value too, but lose it.
        LocalSettingsStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.Insert(QString(), u"Count"_s, 3);
    }
    // The new file keeps what is written; the damaged one is kept untouched beside it.
    EXPECT_EQ(LocalSettingsStore::Open(file)->Lookup(u"Count"_s), QVariant(3));
    const auto moves = DamagedFiles::Instance().TakePending();
    // The path was opened twice by now, yet there is one move, so the replacement file was
    // accepted as it is.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].FileKind, DamagedFiles::Kind::Settings);
    EXPECT_TRUE(QFileInfo(moves[0].KeptPath).fileName().startsWith(u"settings.damaged-"_s));
    QFile kept(moves[0].KeptPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    // A readable file is never moved.
    LocalSettingsStore again(file);
    // TakePending emptied the list above, so an entry here could come only from this last opening.
    EXPECT_FALSE(DamagedFiles::Instance().HasPending());
}

TEST(LocalSettingsStore, RefusesValuesOfOtherTypes)
{
    auto root = LocalSettingsStore::CreateInMemory();
    // A date and an invalid QVariant are both refused by an exception, and the key stays absent
    // because nothing is stored first.
    EXPECT_THROW(root->Insert(u"Key"_s, QVariant(QDate(2024, 1, 1))), std::invalid_argument);
    EXPECT_THROW(root->Insert(u"Key"_s, QVariant()), std::invalid_argument);
    EXPECT_FALSE(root->ContainsKey(u"Key"_s));
}

TEST(LocalSettingsStore, WrongTypeReadsAsTheDefault)
{
    auto root = LocalSettingsStore::CreateInMemory();
    root->Insert(u"Flag"_s, 1);
    root->Insert(u"Count"_s, u"seven"_s);
    EXPECT_TRUE(ApplicationDataContainerExtensions::LoadFromContainer(*root, u"Flag"_s, true));
    // The type of the default decides what is accepted: "seven" is no int, so 3 comes back, while
    // the same key read with a text default gives the stored text.
    EXPECT_EQ(ApplicationDataContainerExtensions::LoadFromContainer(*root, u"Count"_s, 3), 3);
    EXPECT_EQ(ApplicationDataContainerExtensions::LoadFromContainer(*root, u"Count"_s, u"x"_s), u"seven"_s);
    // Nothing was removed.
    EXPECT_EQ(root->Lookup(u"Flag"_s), QVariant(1));
}

TEST(LocalSettingsStore, WritesFromSeveralThreadsAllArrive)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"settings.sqlite"_s);
    {
        auto root = LocalSettingsStore::Open(file);
        auto shared = root->CreateContainer(u"SharedAPIConfig"_s);
        std::vector<std::thread> writers;
        // Four threads write 50 keys each, and the thread number in the key keeps them from
        // overwriting one another, so 200 keys are expected in each container.
        for (int t = 0; t < 4; ++t) {
            // The thread number is copied because the loop goes on changing t; the containers are
            // shared by reference and must outlive the threads.
            writers.emplace_back([&, t] {
                for (int i = 0; i < 50; ++i) {
                    root->Insert(u"k%1_%2"_s.arg(t).arg(i), i);
                    shared->Insert(u"k%1_%2"_s.arg(t).arg(i), qlonglong(i));
                    // Mixes reads into the writes. The key may not exist yet, so the result is
                    // ignored.
                    root->Lookup(u"k0_0"_s);
                }
            });
        }
        // All writers have to finish before root and shared go out of scope and the file is opened
        // again.
        for (auto& writer : writers)
            writer.join();
    }
    auto root = LocalSettingsStore::Open(file);
    EXPECT_EQ(root->Keys().size(), 200);
    EXPECT_EQ(root->CreateContainer(u"SharedAPIConfig"_s)->Keys().size(), 200);
    // The last key of the last thread, checked by value as well as by count.
    EXPECT_EQ(root->Lookup(u"k3_49"_s), QVariant(49));
}
