#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace Qorvalynx::Views {

// The share of the player statistics dialog: while a picture of the dialog is taken and shared,
// `sharing` is true (the dialog then hides its share button and shows the product logo); it turns
// false once the view model's share has been handed over, or failed (the failure goes to the
// exception logger).
class StatisticsDialogShare : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sharing READ Sharing NOTIFY sharingChanged)
public:
    explicit StatisticsDialogShare(QObject* parent = nullptr) : QObject(parent) {}

    bool Sharing() const { return _sharing; }

    // Shares a picture of the element through the dialog's view model; a view model of another
    // kind, or a share already running, does nothing.
    Q_INVOKABLE void share(QObject* viewModel, QObject* element);
    QCoro::Task<> ShareAsync(QObject* viewModel, QObject* element);

signals:
    void sharingChanged();
    void shared();

private:
    void SetSharing(bool sharing);

    bool _sharing = false;
};

} // namespace Qorvalynx::Views
