/*
 * Collects shown toasts and removed group names in two lists, in call order, with appends from
 * several threads serialized by a mutex.
 */
#pragma once

#include "platform/IToastNotifier.h"

#include <QList>
#include <QMutex>
#include <QStringList>

namespace Qorvalynx::Platform {

class FakeToastNotifier final : public IToastNotifier
{
public:
    void Show(const ToastNotification& toast) override
    {
        QMutexLocker lock(&_mutex);
        Shown.append(toast);
    }
    void RemoveGroup(const QString& group) override
    {
        QMutexLocker lock(&_mutex);
        // Only the name is noted; toasts already in Shown stay there.
        RemovedGroups.append(group);
    }
    QList<ToastNotification> Shown;
    QStringList RemovedGroups;

private:
    QMutex _mutex;
};

} // namespace Qorvalynx::Platform
