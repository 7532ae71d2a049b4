/*
 * Keeps analytics calls in memory instead of sending them: events and exceptions become records in
 * one list, in call order, and AllSent hands back a copy. One mutex guards the list, so calls may
 * come from several threads.
 */
#pragma once

#include "platform/IAnalyticsClient.h"

#include <QList>
#include <QMutex>

namespace Qorvalynx::Platform {

class FakeAnalyticsClient final : public IAnalyticsClient
{
public:
    struct Sent
    {
        bool IsException = false;
        QString Category, Action, Label;
        qint64 Value = 0;
        bool IsFatal = false;
    };

    void SendEvent(const QString& category, const QString& action, const QString& label, qint64 value) override
    {
        QMutexLocker lock(&_mutex);
        _sent.append({false, category, action, label, value, false});
    }
    void SendException(const QString& description, bool isFatal) override
    {
        QMutexLocker lock(&_mutex);
        // The description is kept in Category; Action and Label stay empty and Value is 0.
        _sent.append({true, description, {}, {}, 0, isFatal});
    }
    QList<Sent> AllSent() const
    {
        QMutexLocker lock(&_mutex);
        return _sent;
    }

private:
    mutable QMutex _mutex;
    QList<Sent> _sent;
};

} // namespace Qorvalynx::Platform
