#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Qorvalynx::Views {

// The attached property View.model of a content host: the host shows a new view of the view model it
// is given (found by name, ViewLocator) with the view model as the view's data context; another view
// model replaces the view, none empties the host, the same object again changes nothing.
class ViewAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ Model WRITE SetModelFromMarkup NOTIFY ModelChanged)
    Q_PROPERTY(QQuickItem* view READ ViewItem NOTIFY ModelChanged)
public:
    explicit ViewAttached(QObject* target);
    ~ViewAttached() override;

    QObject* Model() const { return _model; }
    // Throws when the located view cannot be built.
    void SetModel(QObject* model);
    void SetModelFromMarkup(QObject* model);
    QQuickItem* ViewItem() const { return _view; }

    // While held (the program's start, until its first frame shows), a view asked for here is made
    // when the hold ends: the first frame shows the page's own frame, the content of its tabs
    // follows. Releasing makes the views asked for meanwhile, for the view models they have then.
    static void HoldNewViews();
    static void ReleaseHeldViews();
    // Ends the hold without making the views held (their hosts are going).
    static void ForgetHeldViews();

signals:
    void ModelChanged();

private:
    bool SetContentProperty(QQuickItem* view);
    bool SetContentPropertyCore(QObject* target, QQuickItem* view);
    void FitView();
    QQuickItem* CreateView(QObject* model);
    // Shows a new view of the model.
    void MakeView(QObject* model);

    QPointer<QObject> _target;
    QPointer<QObject> _model;
    QPointer<QQuickItem> _view;
    // The view model the view shown was made for.
    QPointer<QObject> _shownModel;
    QMetaObject::Connection _widthConnection;
    QMetaObject::Connection _heightConnection;
};

class View : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View only offers the attached property View.model")
    QML_ATTACHED(Qorvalynx::Views::ViewAttached)
public:
    static ViewAttached* qmlAttachedProperties(QObject* target) { return new ViewAttached(target); }

    static QObject* GetModel(QObject* element);
    static void SetModel(QObject* element, QObject* value);
};

// For markup: whether the program's start still holds the parts of its first page that its first
// frame need not show, as ViewAttached holds the views. Such a part binds to it (StartupHold.holding)
// and is made when the start ends the hold, after the views held and the work the first rows wait for.
class StartupHold : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool holding READ Holding NOTIFY HoldingChanged)
public:
    // The one instance of the process, whatever engine asks.
    static StartupHold* Instance();
    static StartupHold* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    bool Holding() const;
    static void Begin();
    static void End();

signals:
    void HoldingChanged();

private:
    StartupHold() = default;
};

} // namespace Qorvalynx::Views
