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
    // Kept in fields: one announced by its own signal, one by a signal not named after it.
    Q_PROPERTY(int Field READ Field NOTIFY FieldChanged)
    Q_PROPERTY(QString Note READ Note NOTIFY NoteEdited)

public:
    using PropertyChangedBase::PropertyChangedBase;

    int Field() const { return _field; }
    bool SetField(int value) { return SetProperty(_field, value, &BindableProbe::FieldChanged); }
    QString Note() const { return _note; }
    bool SetNote(const QString& value) { return SetProperty(_note, value, &BindableProbe::NoteEdited); }

signals:
    void FieldChanged();
    void NoteEdited();

private:
    int _field = 0;
    QString _note;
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
