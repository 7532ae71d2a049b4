#pragma once

#include <QString>
#include <stdexcept>

namespace Qorvalynx::Database {

// A failure reported by SQLite: the extended result code and SQLite's own message,
// prefixed with what the layer was doing.
class SqliteException : public std::runtime_error
{
public:
    SqliteException(int extendedCode, const QString& message)
        : std::runtime_error(message.toStdString())
        , _extendedCode(extendedCode)
        , _message(message)
    {
    }

    int ExtendedCode() const noexcept { return _extendedCode; }
    // The primary result code (SQLITE_BUSY, SQLITE_NOTADB ...).
    int Code() const noexcept { return _extendedCode & 0xff; }
    const QString& Message() const noexcept { return _message; }

private:
    int _extendedCode;
    QString _message;
};

} // namespace Qorvalynx::Database
