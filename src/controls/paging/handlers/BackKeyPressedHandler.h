#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <list>

namespace Qorvalynx::Services {
class BackRequestedEventArgs;
}

namespace Qorvalynx::Controls {

class CustomPage;

// The one receiver of the application's back requests, shared by all loaded pages: the most
// recently loaded page that can go back takes the request.
class BackKeyPressedHandler : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<bool()>;

    static BackKeyPressedHandler& Instance();

    void Add(CustomPage* page, Handler handler);
    void Remove(CustomPage* page);
    bool IsEventRegistered() const { return _isEventRegistered; }
    int Count() const { return static_cast<int>(_handlers.size()); }

    void OnBackKeyPressed(Services::BackRequestedEventArgs* args);

private:
    BackKeyPressedHandler() = default;

    struct Entry
    {
        QPointer<CustomPage> page;
        Handler handler;
    };
    bool _isEventRegistered = false;
    std::list<Entry> _handlers;
    QMetaObject::Connection _connection;
};

} // namespace Qorvalynx::Controls
