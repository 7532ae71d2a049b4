#include "views/View.h"

#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "views/ViewLocator.h"

#include <QQmlContext>
#include <QJSEngine>
#include <QQmlEngine>

#include <utility>

namespace Qorvalynx::Views {

namespace {
// The program's start holds the views asked for until its first frame (UI thread only).
bool s_holding = false;
QList<QPointer<ViewAttached>> s_held;
// The parts of pages that follow the first frame wait (UI thread only).
bool s_startupHolding = false;
}

ViewAttached::ViewAttached(QObject* target) : QObject(target), _target(target) {}

ViewAttached::~ViewAttached()
{
    delete _view.data();
}

QQuickItem* ViewAttached::CreateView(QObject* model)
{
    QQmlEngine* engine = qmlEngine(_target);
    QQmlContext* context = qmlContext(_target);
    return ViewLocator::LocateForModel(model, engine, context);
}

void ViewAttached::SetModel(QObject* model)
{
    if (_model == model)
        return;
    _model = model;
    if (!model) {
        SetContentProperty(nullptr);
        emit ModelChanged();
        return;
    }
    if (s_holding) {
        s_held.append(QPointer<ViewAttached>(this));
        emit ModelChanged();
        return;
    }
    MakeView(model);
    emit ModelChanged();
}

void ViewAttached::MakeView(QObject* model)
{
    // Every change builds a new view; an earlier view of the same view model is never reused.
    QQuickItem* view = CreateView(model);
    if (!SetContentProperty(view)) {
        delete view;
        view = CreateView(model);
        SetContentProperty(view);
    }
    if (_view)
        Infrastructure::ViewModelBinder::Bind(model, _view);
    _shownModel = model;
}

void ViewAttached::HoldNewViews()
{
    s_holding = true;
}

void ViewAttached::ForgetHeldViews()
{
    s_holding = false;
    s_held.clear();
}

void ViewAttached::ReleaseHeldViews()
{
    s_holding = false;
    const auto held = std::exchange(s_held, {});
    for (const QPointer<ViewAttached>& attached : held) {
        // A host that went, or was emptied or given another model meanwhile (asking again), is
        // passed over; each host gets one view of the model it has now.
        if (!attached || !attached->_model || (attached->_view && attached->_shownModel == attached->_model))
            continue;
        try {
            attached->MakeView(attached->_model);
            emit attached->ModelChanged();
        } catch (...) {
            Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        }
    }
}

void ViewAttached::SetModelFromMarkup(QObject* model)
{
    try {
        SetModel(model);
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

bool ViewAttached::SetContentProperty(QQuickItem* view)
{
    if (view && view->parentItem())
        SetContentPropertyCore(view->parentItem(), nullptr);
    return SetContentPropertyCore(_target, view);
}

bool ViewAttached::SetContentPropertyCore(QObject* target, QQuickItem* view)
{
    try {
        disconnect(_widthConnection);
        disconnect(_heightConnection);
        QQuickItem* old = _view;
        _view = view;
        if (old && old != view) {
            old->setParentItem(nullptr);
            old->deleteLater();
        }
        auto* host = qobject_cast<QQuickItem*>(target);
        if (!view)
            return true;
        // The view belongs to this host; a host that is no item shows nothing.
        view->setParent(this);
        if (!host)
            return true;
        view->setParentItem(host);
        _widthConnection = connect(host, &QQuickItem::widthChanged, this, &ViewAttached::FitView);
        _heightConnection = connect(host, &QQuickItem::heightChanged, this, &ViewAttached::FitView);
        FitView();
        return true;
    } catch (...) {
        return false;
    }
}

void ViewAttached::FitView()
{
    auto* host = qobject_cast<QQuickItem*>(_target);
    if (_view && host) {
        _view->setPosition({0, 0});
        _view->setSize(host->size());
    }
}

QObject* View::GetModel(QObject* element)
{
    auto* attached = qobject_cast<ViewAttached*>(qmlAttachedPropertiesObject<View>(element, false));
    return attached ? attached->Model() : nullptr;
}

void View::SetModel(QObject* element, QObject* value)
{
    auto* attached = qobject_cast<ViewAttached*>(qmlAttachedPropertiesObject<View>(element, true));
    if (attached)
        attached->SetModel(value);
}

StartupHold* StartupHold::Instance()
{
    static StartupHold* const instance = new StartupHold;
    return instance;
}

StartupHold* StartupHold::create(QQmlEngine*, QJSEngine*)
{
    StartupHold* instance = Instance();
    // Shared by every engine of the process: none of them owns it.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

bool StartupHold::Holding() const
{
    return s_startupHolding;
}

void StartupHold::Begin()
{
    if (std::exchange(s_startupHolding, true))
        return;
    emit Instance()->HoldingChanged();
}

void StartupHold::End()
{
    if (!std::exchange(s_startupHolding, false))
        return;
    try {
        emit Instance()->HoldingChanged();
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

} // namespace Qorvalynx::Views
