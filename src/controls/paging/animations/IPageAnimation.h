#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Controls {

// How the page host puts the new page into its grid.
enum class PageInsertionMode {
    ConcurrentAbove = 0, // added on top of the current page before the leave animation
    ConcurrentBelow = 1, // added beneath it
    Sequential = 2,      // the current page is replaced between the two animations
};

// A page transition: a leave animation of the page being left and an arrive animation of the
// new page, each in a forward and a backward form.
class IPageAnimation : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    virtual Controls::PageInsertionMode PageInsertionMode() const = 0;
    virtual QCoro::Task<> AnimateForwardNavigatingFromAsync(QQuickItem* previous, QQuickItem* next) = 0;
    virtual QCoro::Task<> AnimateForwardNavigatedToAsync(QQuickItem* previous, QQuickItem* next) = 0;
    virtual QCoro::Task<> AnimateBackwardNavigatingFromAsync(QQuickItem* previous, QQuickItem* next) = 0;
    virtual QCoro::Task<> AnimateBackwardNavigatedToAsync(QQuickItem* previous, QQuickItem* next) = 0;
};

} // namespace Qorvalynx::Controls
