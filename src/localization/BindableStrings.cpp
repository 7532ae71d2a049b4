#include "localization/BindableStrings.h"

#include "localization/ResourceContext.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace Qorvalynx::Localization {

// What a change handler reaches the instance through: cleared when the instance goes, so a
// change under way, or an announcement already posted, finds nobody instead of a dead object.
struct BindableStrings::Link
{
    explicit Link(BindableStrings* owner) : Owner(owner) {}
    std::atomic<BindableStrings*> Owner;
};

BindableStrings::BindableStrings(QObject* parent)
    : QObject(parent)
    , _link(std::make_shared<Link>(this))
{
    // Instances made on a worker belong to the main thread, where bindings read them.
    if (auto* app = QCoreApplication::instance(); app && !parent && thread() != app->thread())
        moveToThread(app->thread());
    _subscription = ResourceContext::Subscribe([link = _link] { HandleMapChanged(link); });
}

BindableStrings::~BindableStrings()
{
    _link->Owner.store(nullptr);
    ResourceContext::Unsubscribe(_subscription);
}

void BindableStrings::HandleMapChanged(const std::shared_ptr<Link>& link)
{
    // Whatever qualifier changed, every text may have changed. The announcement belongs to the
    // main thread: at once when the change happens there (or when there is no application and
    // so no main loop), otherwise posted to it at normal priority and not awaited.
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        if (auto* owner = link->Owner.load())
            owner->TriggerUpdateBindings();
        return;
    }
    QMetaObject::invokeMethod(
        app,
        [link] {
            if (auto* owner = link->Owner.load())
                owner->TriggerUpdateBindings();
        },
        Qt::QueuedConnection);
}

void BindableStrings::TriggerUpdateBindings()
{
    emit PropertyChanged(QString());
}

} // namespace Qorvalynx::Localization
