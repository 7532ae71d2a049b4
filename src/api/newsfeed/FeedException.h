#pragma once

#include <QString>
#include <stdexcept>

namespace Qorvalynx::API::NewsFeed {

// A feed that cannot be found, fetched or read.
class FeedException : public std::runtime_error
{
public:
    explicit FeedException(const QString& message)
        : std::runtime_error(message.toStdString())
        , _message(message)
    {
    }

    const QString& Message() const { return _message; }

private:
    QString _message;
};

} // namespace Qorvalynx::API::NewsFeed
