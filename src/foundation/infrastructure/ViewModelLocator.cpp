#include "foundation/infrastructure/ViewModelLocator.h"

#include <QHash>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Infrastructure {

namespace {

struct Registry
{
    QMutex mutex;
    QHash<QString, ViewModelLocator::Factory> factories;
};

Registry& GetRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

void ViewModelLocator::RegisterFactory(const QString& fullName, Factory factory)
{
    Registry& registry = GetRegistry();
    QMutexLocker lock(&registry.mutex);
    registry.factories.insert(fullName, std::move(factory));
}

QString ViewModelLocator::LocateTypeForViewType(const QString& viewTypeFullName)
{
    QString name = viewTypeFullName;
    name.replace(u"View"_s, u"ViewModel"_s);
    Registry& registry = GetRegistry();
    QMutexLocker lock(&registry.mutex);
    return registry.factories.contains(name) ? name : QString();
}

std::shared_ptr<QObject> ViewModelLocator::LocateForViewType(const QString& viewTypeFullName)
{
    const QString name = LocateTypeForViewType(viewTypeFullName);
    if (name.isNull())
        return nullptr;
    Factory factory;
    {
        Registry& registry = GetRegistry();
        QMutexLocker lock(&registry.mutex);
        factory = registry.factories.value(name);
    }
    return factory ? factory() : nullptr;
}

} // namespace Qorvalynx::Infrastructure
