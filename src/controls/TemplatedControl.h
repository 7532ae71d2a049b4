#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// Base of the controls whose look is a QML template: the control builds its template (the one set
// in "template", else its default look from the module) when it is complete, keeps it filling the
// control, takes its implicit size from it, and looks its parts up by object name. A part of
// another kind than the control expects counts as absent. A control made in code builds its look
// when it is first placed under an item of a QML scene, in that item's context.
class TemplatedControl : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* template READ Template WRITE SetTemplate NOTIFY TemplateChanged)
public:
    explicit TemplatedControl(QQuickItem* parent = nullptr);
    ~TemplatedControl() override;

    QQmlComponent* Template() const { return _template; }
    void SetTemplate(QQmlComponent* component);
    QQuickItem* TemplateRoot() const { return _templateRoot; }

    // The named part when it is an item whose class is, or derives from, the given QML class
    // ("QQuickImage", "QQuickText"); null otherwise.
    QQuickItem* GetTemplateChild(const QString& name, const char* className = "QQuickItem") const;
    // The named part when it is an object of type T.
    template<typename T>
    T* GetTemplateChildAs(const QString& name) const
    {
        return _templateRoot ? qobject_cast<T*>(FindPart(name)) : nullptr;
    }

signals:
    void TemplateChanged();

protected:
    // The module's default look ("qrc:/Qorvalynx/Controls/...").
    virtual QUrl DefaultTemplateUrl() const = 0;
    // Runs after a template has been built (and with no template when it cannot be built).
    virtual void OnApplyTemplate() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void ApplyTemplate();
    QObject* FindPart(const QString& name) const;

    QPointer<QQmlComponent> _template;
    QPointer<QQuickItem> _templateRoot;
    QList<QMetaObject::Connection> _rootConnections;
    bool _templateApplied = false;
};

} // namespace Qorvalynx::Controls
