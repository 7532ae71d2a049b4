#pragma once

#include <QString>
#include <stdexcept>

namespace Qorvalynx::API::Chat {

// A chat operation that cannot be carried out (bad parameters, not connected, ...).
class ChatException : public std::runtime_error
{
public:
    explicit ChatException(const QString& message)
        : std::runtime_error(message.toStdString())
        , _message(message)
    {
    }

    const QString& Message() const { return _message; }

private:
    QString _message;
};

} // namespace Qorvalynx::API::Chat
