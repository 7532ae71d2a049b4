/*
 * Turns a view-model type name into a live QML item. A request goes from the model object to its
 * class name, through the renaming rule to a view name, into ViewRegistry::Find for the QML file,
 * and finally to CreateView. A type without a view ends as an empty result or a null pointer,
 * while a view that is found but fails to build throws. The new item carries its full name as a
 * dynamic property, which ViewNameOf reads back.
 */
#include "views/ViewLocator.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views {

QString ViewLocator::ViewNameForModelName(const QString& modelTypeName)
{
    QString name = modelTypeName;
    name.replace(u"::"_s, u"."_s);
    // Also turns the ViewModels namespace segment into Views, since the plural contains the same
    // text.
    name.replace(u"ViewModel"_s, u"View"_s);
    return name;
}

QString ViewLocator::ModelNameForViewName(const QString& viewTypeName)
{
    QString name = viewTypeName;
    name.replace(u"::"_s, u"."_s);
    // Namespace segment and type suffix alike: every whole "View" word becomes "ViewModel".
    const QStringList parts = name.split(u'.');
    QStringList renamed;
    for (QString part : parts) {
        if (part == u"Views"_s)
            part = u"ViewModels"_s;
        else if (part.endsWith(u"View"_s))
            part += u"Model"_s;
        renamed << part;
    }
    return renamed.join(u'.');
}

// metaObject() is virtual, so a base pointer still yields the derived class's name. The pointer
// must not be null; LocateForModel checks that first.
QString ViewLocator::ModelTypeName(const QObject* viewModel)
{
    return QString::fromLatin1(viewModel->metaObject()->className()).replace(u"::"_s, u"."_s);
}

std::optional<ViewType> ViewLocator::LocateTypeForModelType(const QString& modelTypeName)
{
    return ViewRegistry::Find(ViewNameForModelName(modelTypeName));
}

std::optional<ViewType> ViewLocator::LocateTypeForModelType(const QMetaObject& modelType)
{
    return LocateTypeForModelType(QString::fromLatin1(modelType.className()));
}

QQuickItem* ViewLocator::LocateForModelType(const QString& modelTypeName, QQmlEngine* engine, QQmlContext* context)
{
    const auto type = LocateTypeForModelType(modelTypeName);
    if (!type || !engine)
        return nullptr;
    return CreateView(*type, engine, context);
}

QQuickItem* ViewLocator::CreateView(const ViewType& type, QQmlEngine* engine, QQmlContext* context)
{
    QQmlComponent component(engine, type.Source, QQmlComponent::PreferSynchronous);
    QObject* created = component.create(context ? context : engine->rootContext());
    auto* view = qobject_cast<QQuickItem*>(created);
    // Covers two failures: create() returned null, or the root object is no QQuickItem and has to
    // be deleted here.
    if (!view) {
        delete created;
        const QString message = u"The view "_s + type.FullName + u" cannot be created: "_s + component.errorString();
        throw std::runtime_error(message.toStdString());
    }
    // Keeps the QML garbage collector off the item, so deleting it is left to C++.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setProperty("qorvViewName", type.FullName);
    return view;
}

QQuickItem* ViewLocator::LocateForModel(const QObject* viewModel, QQmlEngine* engine, QQmlContext* context)
{
    if (!viewModel)
        return nullptr;
    return LocateForModelType(ModelTypeName(viewModel), engine, context);
}

QString ViewLocator::ViewNameOf(const QObject* view)
{
    return view ? view->property("qorvViewName").toString() : QString();
}

} // namespace Qorvalynx::Views
