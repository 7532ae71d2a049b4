/*
 * Tests row storage on SQLite, from typed data access down to the shared connection and the
 * handling of damaged files. Two small row types describe their tables through static descriptors,
 * and the typed suite runs the same expectations against the plain and the cached access. The
 * cached kind keeps a mirror in memory that must match the committed table after failures, nested
 * transactions and concurrent writes. Tests that work on the file itself place or change it before
 * the connection is opened, because an open connection is pooled by path.
 */
#include "DatabaseTestSupport.h"

#include "data/database/BaseDataAccess.h"
#include "data/database/CachedDataAccess.h"
#include "data/database/SqliteException.h"
#include "foundation/helpers/DamagedFiles.h"

#include "common/FileModes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <future>
#include <thread>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Database;
using Qorvalynx::Tests::TempDatabase;

namespace {

// The member defaults matter: a null Text and zero Stars are what a read yields when the column
// holds NULL. The key is stored in a column called Id, so member and column names may differ.
struct NoteRow
{
    using KeyType = int;
    int PrimaryKey = 0;
    qint64 LastUpdatedTimestamp = 0;
    QString Text;
    int Stars = 0;

    static const TableDescriptor<NoteRow>& Table()
    {
        // Built once on first use, which C++ makes thread-safe, so the returned reference stays
        // valid for the rest of the run.
        static const TableDescriptor<NoteRow> table(u"NoteRow"_s, {
            KeyColumn(u"Id"_s, &NoteRow::PrimaryKey),
            Column(u"LastUpdatedTimestamp"_s, &NoteRow::LastUpdatedTimestamp),
            Column(u"Text"_s, &NoteRow::Text),
            Column(u"Stars"_s, &NoteRow::Stars),
        });
        return table;
    }
};

// A text key whose column is listed second, so nothing may rely on an integer key or on the key
// coming first.
struct TagRow
{
    using KeyType = QString;
    QString PrimaryKey;
    qint64 LastUpdatedTimestamp = 0;

    static const TableDescriptor<TagRow>& Table()
    {
        static const TableDescriptor<TagRow> table(u"TagRow"_s, {
            Column(u"LastUpdatedTimestamp"_s, &TagRow::LastUpdatedTimestamp),
            KeyColumn(u"PrimaryKey"_s, &TagRow::PrimaryKey),
        });
        return table;
    }
};

// Leaves the timestamp at 0, as writing sets it, and the text null unless one is given.
NoteRow Note(int id, const QString& text = {}, int stars = 0)
{
    return NoteRow{id, 0, text, stars};
}

// Sorted, because the tests do not depend on the order in which rows are returned.
std::vector<int> Keys(const std::vector<NoteRow>& rows)
{
    std::vector<int> keys;
    for (const auto& row : rows)
        keys.push_back(row.PrimaryKey);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Both kinds of data access must behave alike for every write and read.
template <class Access>
class DataAccessTest : public ::testing::Test
{
protected:
    TempDatabase Db;
};

using AccessKinds = ::testing::Types<BaseDataAccess<NoteRow>, CachedDataAccess<NoteRow>>;
// Instantiates each TYPED_TEST below once per access kind, with TypeParam standing for the kind
// under test.
TYPED_TEST_SUITE(DataAccessTest, AccessKinds);

TYPED_TEST(DataAccessTest, AddReplacesStampsAndRemoves)
{
    TypeParam access(this->Db.Context);
    NoteRow stale = Note(1, u"first"_s);
    stale.LastUpdatedTimestamp = 42; // never survives a write
    access.Add({stale, Note(2, u""_s)});
    this->Db.SetNow(1'700'000'100);
    access.Update({Note(1, u"second"_s, 5), Note(3)}); // replaces 1, inserts 3

    // Rows 1 and 3 carry the later time because the second call wrote them. Row 2 was not part of
    // it and keeps the clock's starting time of 1'700'000'000.
    EXPECT_EQ(access.Count(), 3);
    auto one = access.GetByPK(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->Text, u"second"_s);
    EXPECT_EQ(one->Stars, 5);
    EXPECT_EQ(one->LastUpdatedTimestamp, 1'700'000'100);
    EXPECT_EQ(access.GetByPK(2)->LastUpdatedTimestamp, 1'700'000'000);
    EXPECT_FALSE(access.GetByPK(2)->Text.isNull()); // empty text stays empty, not null
    EXPECT_TRUE(access.GetByPK(3)->Text.isNull());
    EXPECT_FALSE(access.GetByPK(99));

    access.Remove(QList<int>{99, 2}); // unknown key: no error
    EXPECT_EQ(Keys(access.GetAll()), (std::vector<int>{1, 3}));
    access.Remove([](const NoteRow& row) { return row.Stars == 5; });
    EXPECT_EQ(Keys(access.GetAll()), (std::vector<int>{3}));
    // The row passed has timestamp 0 while the stored one carries a stamp, so removal cannot
    // depend on the two rows being equal in every field.
    access.Remove(std::vector<NoteRow>{Note(3)});
    EXPECT_EQ(access.Count(), 0);

    access.Add({Note(4), Note(5)});
    access.RemoveAll();
    EXPECT_EQ(access.Count(), 0);
    EXPECT_TRUE(access.GetAll().empty());
    // A missing predicate is an error for a read but a no-op for a removal, so an empty function
    // can never wipe the table.
    EXPECT_THROW(access.GetList({}), ArgumentException);
    access.Remove(typename TypeParam::Predicate{}); // missing predicate: nothing happens
}

TYPED_TEST(DataAccessTest, FailingWriteLeavesTableAndMirrorAsTheyWere)
{
    TypeParam access(this->Db.Context);
    access.Add({Note(1, u"kept"_s)});
    // The trigger needs an existing table, so it is created after the access has made one. It
    // refuses key 13 alone, which stands last in the batch below: the new text for row 1 and the
    // insert of row 12 come before the failure and have to be taken back.
    this->Db.Connection()->Execute(
        u"CREATE TRIGGER refuse13 BEFORE INSERT ON NoteRow WHEN NEW.Id = 13 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);

    EXPECT_THROW(access.Add({Note(1, u"changed"_s), Note(12), Note(13)}), SqliteException);
    EXPECT_EQ(access.Count(), 1);
    EXPECT_EQ(access.GetAll().size(), 1u);
    EXPECT_EQ(access.GetByPK(1)->Text, u"kept"_s);
    EXPECT_FALSE(access.GetByPK(12));
}

TEST(CachedDataAccess, MirrorFollowsOnlyCommittedWorkOfNestedTransactions)
{
    TempDatabase db;
    CachedDataAccess<NoteRow> notes(db.Context);
    CachedDataAccess<TagRow> tags(db.Context);
    notes.Add({Note(1)});

    // An outer transaction that fails takes back the writes of both tables and both mirrors.
    EXPECT_THROW(db.Context->RunInTransaction([&] {
        notes.Add({Note(2)});
        tags.Add({TagRow{u"a"_s, 0}});
        // Row 1 was committed earlier, so the rollback must also bring back a row that was
        // deleted, not just drop the added ones.
        notes.RemoveAll();
        throw std::runtime_error("abandoned");
    }), std::runtime_error);
    EXPECT_EQ(Keys(notes.GetAll()), (std::vector<int>{1}));
    EXPECT_EQ(notes.Count(), 1);
    EXPECT_EQ(tags.Count(), 0);
    // Count could be right while the mirror still held the abandoned tag, so the mirror is asked
    // separately.
    EXPECT_EQ(tags.CachedCount(), 0);

    // An inner savepoint that fails is undone alone; the outer work commits.
    db.Context->RunInTransaction([&] {
        notes.Add({Note(3)});
        // The check catches the inner exception, so it never reaches the outer transaction, which
        // goes on to write a tag and commits notes 1 and 3 without 4.
        EXPECT_THROW(db.Context->RunInTransaction([&] {
            notes.Add({Note(4)});
            throw std::runtime_error("inner");
        }), std::runtime_error);
        tags.Add({TagRow{u"b"_s, 0}});
    });
    EXPECT_EQ(Keys(notes.GetAll()), (std::vector<int>{1, 3}));
    EXPECT_EQ(notes.Count(), 2);
    EXPECT_TRUE(tags.ContainsKey(u"b"_s));

    // Reads of a cached table are answered from memory: no statement reaches the database.
    const quint64 before = db.Connection()->StatementsRun();
    EXPECT_TRUE(notes.ContainsKey(3));
    EXPECT_TRUE(notes.GetByPK(1));
    EXPECT_EQ(notes.GetList([](const NoteRow& row) { return row.PrimaryKey > 1; }).size(), 1u);
    EXPECT_EQ(db.Connection()->StatementsRun(), before);

    // A second data access over the same table loads what was committed.
    CachedDataAccess<NoteRow> reloaded(db.Context);
    EXPECT_EQ(Keys(reloaded.GetAll()), (std::vector<int>{1, 3}));
}

// The predicate calls back into the database while the removal is in progress, so the locks of the
// mirror and of the connection have to be taken in an order that allows it.
TEST(CachedDataAccess, RemoveWhosePredicateReadsAnotherTableDoesNotDeadlock)
{
    TempDatabase db;
    CachedDataAccess<NoteRow> notes(db.Context);
    BaseDataAccess<TagRow> tags(db.Context); // uncached: reads the database under the lock
    notes.Add({Note(1), Note(2), Note(3)});
    tags.Add({TagRow{u"2"_s, 0}});

    auto done = std::async(std::launch::async, [&] {
        // The tag "2" matches the text form of key 2, so that note goes and 1 and 3 stay.
        notes.Remove([&](const NoteRow& row) { return tags.ContainsKey(QString::number(row.PrimaryKey)); });
    });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // Rethrows here an exception raised on the other thread, which would otherwise go unnoticed.
    done.get();
    EXPECT_EQ(Keys(notes.GetAll()), (std::vector<int>{1, 3}));
}

TEST(CachedDataAccess, ConcurrentWritersLoseNoRow)
{
    TempDatabase db;
    CachedDataAccess<NoteRow> notes(db.Context);
    constexpr int Threads = 6, PerThread = 150;
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t) {
        writers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                // Keys of different threads cannot collide, as each thread uses only 150 of its
                // 1000 numbers: thread 2 writes 2000 to 2149. All 6 * 150 = 900 rows must
                // therefore exist at the end.
                notes.Add({Note(t * 1000 + i)});
                // Mixes reads into the writing; whether the key is found does not matter.
                if (i % 10 == 0)
                    (void)notes.ContainsKey(i);
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    EXPECT_EQ(notes.Count(), Threads * PerThread);
    // Compares the table and the mirror with the same total, since a race could lose a row in just
    // one of them.
    EXPECT_EQ(notes.CachedCount(), Threads * PerThread);
}

TEST(SqliteConnection, TableGainsMissingColumnsAndOldRowsStillRead)
{
    TempDatabase db;
    auto connection = db.Connection();
    // Creates the table with two columns before any data access exists, so that the access meets
    // an older layout and has to extend it.
    connection->Execute(u"CREATE TABLE NoteRow (Id integer primary key not null, LastUpdatedTimestamp bigint)"_s);
    connection->Execute(u"INSERT INTO NoteRow (Id, LastUpdatedTimestamp) VALUES (?1, ?2)"_s, {qint64(7), qint64(5)});

    CachedDataAccess<NoteRow> notes(db.Context);
    // The missing columns are appended in descriptor order; row 7 then holds NULL in both, which
    // reads as a null text and 0 stars.
    EXPECT_EQ(connection->ColumnNames(u"NoteRow"_s),
              (QStringList{u"Id"_s, u"LastUpdatedTimestamp"_s, u"Text"_s, u"Stars"_s}));
    auto old = notes.GetByPK(7);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->LastUpdatedTimestamp, 5);
    EXPECT_TRUE(old->Text.isNull());
    EXPECT_EQ(old->Stars, 0);
}

TEST(SqliteConnection, ValuesAreBoundNeverSpliced)
{
    TempDatabase db;
    BaseDataAccess<TagRow> tags(db.Context);
    // Pasted into an INSERT, this text would end the statement and drop the table. As a bound
    // value it is an ordinary key that can be found again.
    const QString hostile = u"x'); DROP TABLE TagRow; --"_s;
    tags.Add({TagRow{hostile, 0}});
    EXPECT_TRUE(tags.ContainsKey(hostile));
    EXPECT_EQ(tags.Count(), 1);
}

TEST(SqliteConnection, FileThatIsNotADatabaseFailsClearlyAndStaysUntouched)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"qorvDB.sqlite"_s);
    QByteArray content("this is a text file, not a database\n");
    // 36 bytes repeated 200 times give 7200, well beyond the 100-byte SQLite header, so the file
    // is rejected for its content and not for being short.
    content = content.repeated(200);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    try {
        SqliteConnection::Get(path);
        FAIL() << "opened a file that is not a database";
    } catch (const SqliteException& error) {
        // The message has to name both the cause and the file.
        EXPECT_TRUE(error.Message().contains(u"not a database"_s)) << error.what();
        EXPECT_TRUE(error.Message().contains(path)) << error.what();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    // No write-ahead log may appear beside the file, as even that would be a trace of the failed
    // open.
    EXPECT_FALSE(QFile::exists(path + u"-wal"_s));
    // Nothing broken stays pooled: the next request tries again.
    EXPECT_THROW(SqliteConnection::Get(path), SqliteException);
}

TEST(DatabaseContext, ADatabaseSqliteCannotReadIsKeptAsideAndANewOneIsMade)
{
    using Qorvalynx::Helpers::DamagedFiles;
    // The list of moved files is shared by the whole process; emptying it first keeps entries from
    // other tests out of the counts below.
    DamagedFiles::Instance().TakePending();
    TempDatabase db;
    const QByteArray damaged = QByteArray("this is a text file, not a database\n").repeated(200);
    {
        // The bad file is written before the first call to Connection, so the very first open runs
        // into it.
        QFile file(db.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    auto connection = db.Connection();
    ASSERT_TRUE(connection);
    connection->Execute(u"CREATE TABLE Probe (Id INTEGER)"_s);
    connection->Execute(u"INSERT INTO Probe VALUES (1)"_s);
    EXPECT_EQ(ToInt64(connection->QueryScalar(u"SELECT count(*) FROM Probe"_s)), 1);

    const auto moves = DamagedFiles::Instance().TakePending();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].FileKind, DamagedFiles::Kind::Database);
    EXPECT_TRUE(QFileInfo(moves[0].KeptPath).fileName().startsWith(u"qorvDB.damaged-"_s)) << moves[0].KeptPath.toStdString();
    // The copy set aside must hold the damaged bytes unchanged, so that its owner can still try to
    // recover something.
    QFile kept(moves[0].KeptPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);

    // The new database is used from then on and is not moved again.
    EXPECT_EQ(db.Connection(), connection);
    // Dropping the pooled connection forces a real reopen from disk. The Probe row is still there,
    // so the replacement file was accepted as it is.
    SqliteConnection::Release(db.Path());
    EXPECT_EQ(ToInt64(db.Connection()->QueryScalar(u"SELECT count(*) FROM Probe"_s)), 1);
    EXPECT_FALSE(DamagedFiles::Instance().HasPending());
}

TEST(DatabaseContext, AFailureThatIsNotAboutTheFileMovesNothing)
{
    using Qorvalynx::Helpers::DamagedFiles;
    DamagedFiles::Instance().TakePending();
    QTemporaryDir folder;
    // A folder where the database file should be: SQLite cannot open it, but it is not a damaged database.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"qorvDB.sqlite"_s));
    DatabaseContext context(folder.path());
    // The failure reaches the caller and the folder stays in place: only content that SQLite does
    // not recognise leads to a move.
    EXPECT_THROW(context.GetConnection(), SqliteException);
    EXPECT_FALSE(DamagedFiles::Instance().HasPending());
    EXPECT_TRUE(QFileInfo(context.DatabasePath()).isDir());
}

TEST(DatabaseContext, TheDatabaseAndItsLogsAreTheOwnersOnly)
{
    QTemporaryDir root;
    // Neither level exists yet, so both folders are created by the context and both have to be
    // private.
    const QString folder = root.filePath(u"share/Qorvalynx"_s);
    auto context = std::make_shared<DatabaseContext>(folder);
    BaseDataAccess<TagRow> tags(context);
    tags.Add({TagRow{u"private"_s, 0}});
    const QString path = context->DatabasePath();
    EXPECT_EQ(Qorvalynx::Tests::FileMode(folder), 0700);
    EXPECT_EQ(Qorvalynx::Tests::FileMode(root.filePath(u"share"_s)), 0700);
    EXPECT_EQ(Qorvalynx::Tests::FileMode(path), 0600);
    // The log files exist only while a connection is open in WAL mode, hence the check before the
    // release.
    ASSERT_TRUE(QFile::exists(path + u"-wal"_s));
    EXPECT_EQ(Qorvalynx::Tests::FileMode(path + u"-wal"_s), 0600);
    EXPECT_EQ(Qorvalynx::Tests::FileMode(path + u"-shm"_s), 0600);
    SqliteConnection::Release(path);

    // Files an earlier version left readable by others are narrowed before the next open.
    for (const QString& file : QStringList{path, path + u"-wal"_s, path + u"-shm"_s})
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    // Owner read and write plus read for others is 0604. Opening through a new context must bring
    // that back to 0600 and still find the stored tag.
    auto again = std::make_shared<DatabaseContext>(folder);
    EXPECT_TRUE(BaseDataAccess<TagRow>(again).ContainsKey(u"private"_s));
    EXPECT_EQ(Qorvalynx::Tests::FileMode(path), 0600);
    SqliteConnection::Release(path);
}

TEST(SqliteConnection, SharedPerPathAndInWalMode)
{
    TempDatabase db;
    auto first = db.Connection();
    // Two requests for one path must give the same object, not just equal connections.
    EXPECT_EQ(first.get(), db.Context->GetConnection().get());
    EXPECT_EQ(ToText(first->QueryScalar(u"PRAGMA journal_mode"_s)), u"wal"_s);
    EXPECT_TRUE(QFile::exists(db.Path()));
}

} // namespace
