/*
 * Renames an unreadable file and its SQLite companions as one group and queues a record of the
 * move for whoever shows the notice. MoveAside only touches the disk; MoveAsideAndReport adds the
 * record and then raises the signal, upon which a receiver can collect the records with
 * TakePending. The queue is the only shared state, and the mutex guards each access to it.
 */
#include "foundation/helpers/DamagedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers {

namespace {

// The files SQLite keeps beside a database, which belong to it.
constexpr const char16_t* Companions[] = {u"-wal", u"-shm", u"-journal"};

} // namespace

// The instance is never deleted, so it stays usable while other static objects are being destroyed
// at exit.
DamagedFiles& DamagedFiles::Instance()
{
    static DamagedFiles* instance = new DamagedFiles;
    return *instance;
}

// Only the last dot starts the suffix, and a dot at position 0 does not: ".config" has no suffix
// and gets the date at its end.
QString DamagedFiles::KeptName(const QString& fileName, const QDateTime& when)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString suffix = dot > 0 ? fileName.mid(dot) : QString();
    return base + u".damaged-"_s + when.toString(u"yyyy-MM-dd-HHmmss"_s) + suffix;
}

QString DamagedFiles::MoveAside(const QString& path, const QDateTime& when)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return {};
    const QDir folder = info.absoluteDir();
    const QString kept = KeptName(info.fileName(), when);
    // A free name for the file and every companion it has.
    QString target;
    // The second try for "a.damaged-2026-03-14-150000.sqlite" is
    // "a.damaged-2026-03-14-150000-2.sqlite". After 999 taken names the search gives up with a
    // null target.
    for (int n = 1; n < 1000 && target.isNull(); ++n) {
        QString candidate = kept;
        if (n > 1) {
            const qsizetype dot = kept.lastIndexOf(u'.');
            const QString number = u'-' + QString::number(n);
            candidate = dot > 0 ? QString(kept.left(dot) + number + kept.mid(dot)) : QString(kept + number);
        }
        bool free = !QFileInfo::exists(folder.filePath(candidate));
        // A leftover "-wal" beside a free name would be taken for part of the kept database, so
        // the companion names must be free too.
        for (const char16_t* companion : Companions)
            free = free && !QFileInfo::exists(folder.filePath(candidate + QString::fromUtf16(companion)));
        if (free)
            target = folder.filePath(candidate);
    }
    if (target.isNull() || !QFile::rename(info.absoluteFilePath(), target))
        return {};
    for (const char16_t* companion : Companions) {
        const QString from = info.absoluteFilePath() + QString::fromUtf16(companion);
        if (QFileInfo::exists(from) && !QFile::rename(from, target + QString::fromUtf16(companion))) {
            // A companion that stays would be taken for the new file's own: put everything back.
            for (const char16_t* moved : Companions) {
                // Companions before the failed one in the array are the only ones that can have
                // moved, so the way back stops there.
                if (moved == companion)
                    break;
                QFile::rename(target + QString::fromUtf16(moved), info.absoluteFilePath() + QString::fromUtf16(moved));
            }
            QFile::rename(target, info.absoluteFilePath());
            return {};
        }
    }
    return target;
}

QString DamagedFiles::MoveAsideAndReport(Kind kind, const QString& path, const QDateTime& when)
{
    const QString kept = MoveAside(path, when);
    if (kept.isNull())
        return kept;
    {
        // The lock ends before the signal is raised: a directly connected slot may call
        // TakePending, which would deadlock on this non-recursive mutex.
        QMutexLocker lock(&_mutex);
        _pending.append({kind, QFileInfo(path).absoluteFilePath(), kept});
    }
    emit FileMovedAside();
    return kept;
}

QList<DamagedFiles::Move> DamagedFiles::TakePending()
{
    QMutexLocker lock(&_mutex);
    // Reading and emptying under one lock ensures that two callers cannot receive the same move.
    return std::exchange(_pending, {});
}

bool DamagedFiles::HasPending()
{
    QMutexLocker lock(&_mutex);
    return !_pending.isEmpty();
}

} // namespace Qorvalynx::Helpers
