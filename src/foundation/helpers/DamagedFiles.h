#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

namespace Qorvalynx::Helpers {

// Local files that could not be read as what they should be (a database that SQLite cannot open,
// the settings file). Such a file is never deleted: it is moved aside in its folder, with the date
// in its name, so that the program can start over with a new one and the old one stays for anyone
// who wants to look at it or mend it. Each move is reported once: the application tells the person
// and, for the database, takes the favourites over from the server again.
class DamagedFiles : public QObject
{
    Q_OBJECT
public:
    enum class Kind
    {
        Database,
        Settings,
    };
    Q_ENUM(Kind)

    struct Move
    {
        Kind FileKind = Kind::Database;
        QString OriginalPath;
        QString KeptPath;
    };

    static DamagedFiles& Instance();

    // The name a damaged file is kept under: "qorvDB.sqlite" damaged at 2026-03-14 15:00:00 local
    // time is kept as "qorvDB.damaged-2026-03-14-150000.sqlite", in the same folder.
    static QString KeptName(const QString& fileName, const QDateTime& when);

    // Moves the file and its companions of the same name ("-wal", "-shm", "-journal") aside under
    // KeptName (with "-2", "-3" ... added when that name is taken). Returns the path the file is
    // kept at, or a null text when it could not be moved (then nothing was moved).
    static QString MoveAside(const QString& path, const QDateTime& when = QDateTime::currentDateTime());

    // MoveAside, then records the move for the notice; the kept path or a null text.
    QString MoveAsideAndReport(Kind kind, const QString& path, const QDateTime& when = QDateTime::currentDateTime());

    // The moves not taken yet, oldest first; each is handed out once. Any thread.
    QList<Move> TakePending();
    bool HasPending();

signals:
    // A move was recorded (raised on the thread that moved the file).
    void FileMovedAside();

private:
    DamagedFiles() = default;

    QMutex _mutex;
    QList<Move> _pending;
};

} // namespace Qorvalynx::Helpers
