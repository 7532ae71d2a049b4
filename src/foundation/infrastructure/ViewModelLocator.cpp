/*
 * Maps view-model names to factories in a mutex-guarded registry and turns a view, or its type
 * name, into a view model. A view's existing data context wins over the registry.
 */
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
    // A later registration under the same name replaces the earlier one.
    registry.factories.insert(fullName, std::move(factory));
}

QString ViewModelLocator::LocateTypeForViewType(const QString& viewTypeFullName)
{
    QString name = viewTypeFullName;
    // Every occurrence changes, so a name already ending in "ViewModel" would become
    // "ViewModelModel" and find nothing.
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
        // Copied out so that the factory runs unlocked; QMutex is not recursive, and a factory may
        // use the registry itself.
        factory = registry.factories.value(name);
    }
    return factory ? factory() : nullptr;
}

std::shared_ptr<QObject> ViewModelLocator::LocateForView(QObject* view)
{
    if (!view)
        return nullptr;
    if (auto* dataContext = view->property("dataContext").value<QObject*>())
        return std::shared_ptr<QObject>(std::shared_ptr<QObject>(), dataContext);
    QString viewTypeName = view->property("qorvViewName").toString();
    viewTypeName.replace(u'.', u"::"_s);
    return viewTypeName.isEmpty() ? nullptr : LocateForViewType(viewTypeName);
}

void ViewModelBinder::Bind(QObject* viewModel, QObject* view)
{
    // Checked first because setProperty would otherwise add a dynamic property to the view.
    if (view && view->metaObject()->indexOfProperty("dataContext") >= 0)
        view->setProperty("dataContext", QVariant::fromValue(viewModel));
}

} // namespace Qorvalynx::Infrastructure
