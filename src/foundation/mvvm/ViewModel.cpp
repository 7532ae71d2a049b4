/*
 * Keeps one application-wide strings object in an atomic slot that all view models read, and
 * carries out the root class's untyped update and type naming.
 */
#include "foundation/mvvm/ViewModel.h"

#include <QMetaObject>

#include <atomic>

namespace Qorvalynx::ViewModels {

namespace {

std::atomic<QObject*>& StringsSlot()
{
    static std::atomic<QObject*> slot { nullptr };
    return slot;
}

QObject* EmptyStrings()
{
    // Never deleted: it has to outlive every item that may still bind to it.
    static QObject* empty = new QObject;
    return empty;
}

} // namespace

ViewModel::ViewModel(QObject* parent) : PropertyChangedBase(parent) {}

QObject* ViewModel::Strings()
{
    if (QObject* strings = StringsSlot().load())
        return strings;
    return EmptyStrings();
}

void ViewModel::SetStrings(QObject* strings)
{
    StringsSlot().store(strings);
}

void ViewModel::Update(ViewModel* other)
{
    // The context goes first, so UpdateCore already finds the new one in place; other must not be
    // null.
    SetContext(other->Context());
    UpdateCore(other);
}

QString ViewModel::TypeName() const
{
    QString name = QString::fromLatin1(metaObject()->className());
    // For "Qorvalynx::ViewModels::EventViewModel" the last separator is at 21, so the name starts
    // at 23.
    const qsizetype separator = name.lastIndexOf(QLatin1String("::"));
    return separator < 0 ? name : name.mid(separator + 2);
}

} // namespace Qorvalynx::ViewModels
