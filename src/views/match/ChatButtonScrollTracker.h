#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// The floating chat button of the details tab: it slides away while the list scrolls down and
// comes back when it scrolls up. The reference offset follows the list only in steps of more than
// 19 pixels, so small movements do not make the button flicker.
class ChatButtonScrollTracker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hidden READ Hidden NOTIFY HiddenChanged)
    Q_PROPERTY(double previousOffset READ PreviousOffset NOTIFY PreviousOffsetChanged)
public:
    static constexpr double ReferenceStep = 19.0;

    using QObject::QObject;

    bool Hidden() const { return _hidden; }
    double PreviousOffset() const { return _previousOffset; }

    // A change of the list's vertical offset.
    Q_INVOKABLE void OnViewChanging(double verticalOffset);

signals:
    // The button starts sliding out (hidden) or back in.
    void HiddenChanged();
    void PreviousOffsetChanged();

private:
    bool _hidden = false;
    double _previousOffset = 0;
};

} // namespace Qorvalynx::Views
