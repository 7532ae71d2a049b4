#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// The attached object of UIElementExtensions on one item.
class UIElementExtensionsAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool animatedVisibility READ AnimatedVisibility WRITE SetAnimatedVisibility NOTIFY animatedVisibilityChanged)

public:
    explicit UIElementExtensionsAttached(QObject* owner);

    bool AnimatedVisibility() const { return _animatedVisibility; }
    void SetAnimatedVisibility(bool visible);

signals:
    void animatedVisibilityChanged();

private:
    QPointer<QQuickItem> _item;
    bool _animatedVisibility = true;
};

// UIElementExtensions.animatedVisibility: true makes the item visible and fades it in; false fades
// it out and then hides it.
class UIElementExtensions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("UIElementExtensions only offers attached properties.")
    QML_ATTACHED(UIElementExtensionsAttached)

public:
    static UIElementExtensionsAttached* qmlAttachedProperties(QObject* object)
    {
        return new UIElementExtensionsAttached(object);
    }

    // Renders the item and writes the picture as PNG into the file (replacing it), with the
    // screen's logical resolution; completes with true. An item that cannot be rendered (not in a
    // shown window) or a file that cannot be written fails with std::runtime_error.
    static QCoro::Task<bool> SaveVisualElementToFile(QQuickItem* element, QString filePath);
};

} // namespace Qorvalynx::Controls
