#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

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

signals:
    void ModelChanged();

private:
    bool SetContentProperty(QQuickItem* view);
    bool SetContentPropertyCore(QObject* target, QQuickItem* view);
    void FitView();
    QQuickItem* CreateView(QObject* model);

    QPointer<QObject> _target;
    QPointer<QObject> _model;
    QPointer<QQuickItem> _view;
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

} // namespace Qorvalynx::Views
