#pragma once

#include <QString>
#include <stdexcept>

namespace Qorvalynx::Database {

// A caller passed an argument the operation cannot take; names the parameter.
class ArgumentException : public std::invalid_argument
{
public:
    ArgumentException(const QString& message, const QString& paramName)
        : std::invalid_argument(Compose(message, paramName).toStdString())
        , _message(message)
        , _paramName(paramName)
    {
    }

    const QString& Message() const noexcept { return _message; }
    const QString& ParamName() const noexcept { return _paramName; }

private:
    static QString Compose(const QString& message, const QString& paramName)
    {
        using namespace Qt::StringLiterals;
        return paramName.isEmpty() ? message : message + u" (Parameter '"_s + paramName + u"')"_s;
    }

    QString _message;
    QString _paramName;
};

// An operation this repository does not offer (no conversion back from its rows).
class NotImplementedException : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace Qorvalynx::Database
