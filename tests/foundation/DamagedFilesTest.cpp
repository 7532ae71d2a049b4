/*
 * Runs DamagedFiles on real files in temporary folders. A damaged file is renamed, not deleted,
 * along with its companion file, and the new name carries the time of the move. Passing a fixed
 * time makes the names predictable. Reported moves collect in one shared instance until
 * TakePending empties it.
 */
#include <gtest/gtest.h>

#include "foundation/helpers/DamagedFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Qorvalynx::Helpers::DamagedFiles;

namespace {

// A failed ASSERT leaves this helper but not the calling test, which goes on with the file
// missing. Content reaches the disk when file closes at the end of the scope.
void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives an empty array if the file cannot be opened, so comparing with non-empty text also proves
// that the file exists.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The time 15:04:05 appears as 150405 in the kept names.
const QDateTime Moment(QDate(2026, 3, 14), QTime(15, 4, 5));

} // namespace

TEST(DamagedFiles, TheKeptNameCarriesTheDateBeforeTheExtension)
{
    EXPECT_EQ(DamagedFiles::KeptName(u"qorvDB.sqlite"_s, Moment), u"qorvDB.damaged-2026-03-14-150405.sqlite"_s);
    EXPECT_EQ(DamagedFiles::KeptName(u"settings"_s, Moment), u"settings.damaged-2026-03-14-150405"_s);
}

TEST(DamagedFiles, AFileAndItsCompanionsAreKeptWholeUnderAFreeName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"qorvDB.sqlite"_s);
    Write(path, "damaged");
    Write(path + u"-wal"_s, "log");
    // A file kept earlier the same second is not overwritten.
    Write(dir.filePath(u"qorvDB.damaged-2026-03-14-150405.sqlite"_s), "earlier");

    // The plain dated name is taken, so -2 goes in before the extension. The companion follows the
    // name chosen for the main file and keeps its -wal ending.
    const QString kept = DamagedFiles::MoveAside(path, Moment);
    EXPECT_EQ(kept, dir.filePath(u"qorvDB.damaged-2026-03-14-150405-2.sqlite"_s));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + u"-wal"_s));
    EXPECT_EQ(Read(kept), "damaged");
    EXPECT_EQ(Read(kept + u"-wal"_s), "log");
    EXPECT_EQ(Read(dir.filePath(u"qorvDB.damaged-2026-03-14-150405.sqlite"_s)), "earlier");

    // Nothing to move: nothing happens.
    EXPECT_TRUE(DamagedFiles::MoveAside(path, Moment).isNull());
    // A folder is not moved either, although its path exists.
    EXPECT_TRUE(DamagedFiles::MoveAside(dir.path(), Moment).isNull());
    // The three are the earlier file, the kept one and its companion.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST(DamagedFiles, EachMoveIsHandedOutOnce)
{
    auto& files = DamagedFiles::Instance();
    // The instance is shared by the whole process, so moves left by other code are cleared before
    // counting.
    files.TakePending();
    QSignalSpy moved(&files, &DamagedFiles::FileMovedAside);
    QTemporaryDir dir;
    Write(dir.filePath(u"settings.sqlite"_s), "x");
    const QString kept = files.MoveAsideAndReport(DamagedFiles::Kind::Settings, dir.filePath(u"settings.sqlite"_s), Moment);
    ASSERT_FALSE(kept.isNull());
    // A file that is not there is no move.
    EXPECT_TRUE(files.MoveAsideAndReport(DamagedFiles::Kind::Database, dir.filePath(u"none.sqlite"_s), Moment).isNull());
    // Two calls but one signal, since the missing file was not reported.
    EXPECT_EQ(moved.count(), 1);

    ASSERT_TRUE(files.HasPending());
    const auto pending = files.TakePending();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].FileKind, DamagedFiles::Kind::Settings);
    EXPECT_EQ(pending[0].OriginalPath, QDir(dir.path()).absoluteFilePath(u"settings.sqlite"_s));
    EXPECT_EQ(pending[0].KeptPath, kept);
    EXPECT_FALSE(files.HasPending());
    // The first TakePending emptied the list, so the same move is not handed out again.
    EXPECT_TRUE(files.TakePending().isEmpty());
}
