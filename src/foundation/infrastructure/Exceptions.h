/*
 * Gives standard exceptions more specific types that take QString texts and store them as UTF-8
 * for what(). InvalidCastException and FormatException fall under std::runtime_error, the others
 * under std::logic_error. The order of catch clauses therefore matters: a handler for one of these
 * bases placed first also takes the classes below it.
 */
#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace Qorvalynx::Infrastructure {

// The error kinds the foundation raises. Argument errors carry the name of the offending
// parameter, so callers and tests can tell which argument was refused.
class ArgumentException : public std::invalid_argument
{
public:
    ArgumentException(const QString& message, const QString& paramName = {})
        : std::invalid_argument(Compose(message, paramName).toStdString()), _paramName(paramName)
    {
    }

    const QString& ParamName() const noexcept { return _paramName; }

private:
    // Static because it runs while the base class is being constructed, before _paramName exists.
    // "Value cannot be null." with "marshal" gives "Value cannot be null. (Parameter 'marshal')";
    // without a name the message stays unchanged.
    static QString Compose(const QString& message, const QString& paramName)
    {
        if (paramName.isEmpty())
            return message;
        return message + QStringLiteral(" (Parameter '") + paramName + QStringLiteral("')");
    }

    QString _paramName;
};

class ArgumentNullException : public ArgumentException
{
public:
    explicit ArgumentNullException(const QString& paramName)
        : ArgumentException(QStringLiteral("Value cannot be null."), paramName)
    {
    }
};

class ArgumentOutOfRangeException : public ArgumentException
{
public:
    // The name comes first here, the reverse of ArgumentException, so that the message can be left
    // out.
    explicit ArgumentOutOfRangeException(const QString& paramName,
        const QString& message = QStringLiteral("Specified argument was out of the range of valid values."))
        : ArgumentException(message, paramName)
    {
    }
};

class InvalidOperationException : public std::logic_error
{
public:
    explicit InvalidOperationException(const QString& message) : std::logic_error(message.toStdString()) {}
};

// Not a std::bad_cast, so a handler for that type does not catch it.
class InvalidCastException : public std::runtime_error
{
public:
    explicit InvalidCastException(const QString& message = QStringLiteral("Specified cast is not valid."))
        : std::runtime_error(message.toStdString())
    {
    }
};

class NotImplementedException : public std::logic_error
{
public:
    explicit NotImplementedException(const QString& message = QStringLiteral("The method or operation is not implemented."))
        : std::logic_error(message.toStdString())
    {
    }
};

// A handler for std::out_of_range takes this as well as a failed std::map::at.
class KeyNotFoundException : public std::out_of_range
{
public:
    explicit KeyNotFoundException(const QString& message = QStringLiteral("The given key was not present."))
        : std::out_of_range(message.toStdString())
    {
    }
};

// A text that does not have the form a reader expects (a number, a hexadecimal pair ...).
class FormatException : public std::runtime_error
{
public:
    explicit FormatException(const QString& message = QStringLiteral("Input string was not in a correct format."))
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace Qorvalynx::Infrastructure
