#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"

#include <QString>

#include <memory>

namespace Qorvalynx::Tests {

// A record equal to another with the same id, as the service's records are.
struct TestEvent
{
    qint64 Id = 0;
    QString Name;
    bool operator==(const TestEvent& other) const { return Id == other.Id; }
};

// A record without equality of its own: compared by identity.
struct PlainRecord
{
    int Value = 0;
};

using TestEventPtr = std::shared_ptr<TestEvent>;
using PlainRecordPtr = std::shared_ptr<PlainRecord>;

class BindableProbe : public Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(int, Score)
    QORV_PROPERTY(bool, IsVisible, true)
    QORV_PROPERTY(Qorvalynx::Tests::TestEventPtr, Event)
    QORV_PROPERTY(Qorvalynx::Tests::PlainRecordPtr, Record)

public:
    using PropertyChangedBase::PropertyChangedBase;

    int Field() const { return _field; }
    bool SetField(int value) { return SetProperty(_field, value, QStringLiteral("Field")); }

private:
    int _field = 0;
};

// Properties whose declared defaults are not their types' defaults.
class DefaultsProbe : public Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    QORV_PROPERTY(int, Limit, 5)
    QORV_PROPERTY(QString, Caption, QStringLiteral("none"))

public:
    using PropertyChangedBase::PropertyChangedBase;
};

} // namespace Qorvalynx::Tests
