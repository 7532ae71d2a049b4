/*
 * Keeps secrets in the desktop's Secret Service, or in memory when the session bus offers none.
 * The deferred store makes that choice at its first use and passes every call on to the store it
 * got. Each access to the service runs one keychain job in a local event loop, so the calls look
 * synchronous to the caller.
 */
#include "platform/desktop/DesktopCredentialStore.h"

#include "platform/InMemoryCredentialStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>

#include <mutex>
#include <qt6keychain/keychain.h>

namespace Qorvalynx::Platform {

namespace {

QString KeychainServiceName() { return QCoreApplication::applicationName() + QStringLiteral(".credentials"); }

// Runs a keychain job to its end (the jobs answer through the event loop).
void RunKeychainJob(QKeychain::Job& job)
{
    // The jobs live on their caller's stack and are still read after they finish, so they must not
    // delete themselves.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // User input waits until the job ends, but timers and other events are still handled, so other
    // code of this thread can run before the call returns.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Stands in for the real store until a secret is first touched, then forwards to it for the rest
// of the run.
class StoreOnFirstUse final : public ICredentialStore
{
public:
    std::optional<QString> Read(const QString& key) override { return Store().Read(key); }
    void Write(const QString& key, const QString& value) override { Store().Write(key, value); }
    void Remove(const QString& key) override { Store().Remove(key); }

private:
    ICredentialStore& Store()
    {
        // Threads that arrive together wait here for a single choice, so all of them use the same
        // store.
        std::call_once(_chosen, [this] { _store = DesktopCredentialStore::Create(); });
        return *_store;
    }

    std::once_flag _chosen;
    std::shared_ptr<ICredentialStore> _store;
};

} // namespace

std::shared_ptr<ICredentialStore> DesktopCredentialStore::CreateOnFirstUse()
{
    return std::make_shared<StoreOnFirstUse>();
}

bool DesktopCredentialStore::IsSecretServiceAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString name = QStringLiteral("org.freedesktop.secrets");
    if (bus.interface()->isServiceRegistered(name))
        return true;
    // A service that is not running yet but that the bus can start on demand counts as available.
    const QStringList activatable = bus.interface()->activatableServiceNames();
    return activatable.contains(name);
}

std::shared_ptr<ICredentialStore> DesktopCredentialStore::Create()
{
    // The constructor is private, which make_shared could not reach, hence the plain new.
    if (IsSecretServiceAvailable())
        return std::shared_ptr<ICredentialStore>(new DesktopCredentialStore());
    return std::make_shared<InMemoryCredentialStore>();
}

std::optional<QString> DesktopCredentialStore::Read(const QString& key)
{
    QKeychain::ReadPasswordJob job(KeychainServiceName());
    // Without a protected backend the job must fail instead of falling back to plain text storage.
    job.setInsecureFallback(false);
    job.setKey(key);
    RunKeychainJob(job);
    // A missing key and a failed access look the same to the caller: no value.
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

void DesktopCredentialStore::Write(const QString& key, const QString& value)
{
    QKeychain::WritePasswordJob job(KeychainServiceName());
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(value);
    RunKeychainJob(job);
}

void DesktopCredentialStore::Remove(const QString& key)
{
    QKeychain::DeletePasswordJob job(KeychainServiceName());
    job.setInsecureFallback(false);
    job.setKey(key);
    RunKeychainJob(job);
}

} // namespace Qorvalynx::Platform
