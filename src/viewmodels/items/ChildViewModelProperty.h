#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Declares a property that holds a child view model (an item shown inside another item or tab):
// C++ reads and writes it as a std::shared_ptr, QML reads it as a QObject under the same name.
// The setter notifies only on a change. Leaves the class in a public section.
#define QORV_CHILD_PROPERTY(Type, Name)                                                                 \
    Q_PROPERTY(QObject* Name READ Name##Object NOTIFY Name##Changed)                                   \
public:                                                                                                \
    std::shared_ptr<Type> Name() const { return _child##Name; }                                        \
    void Set##Name(const std::shared_ptr<Type>& value) { this->SetProperty(_child##Name, value, QStringLiteral(#Name)); } \
    QObject* Name##Object() const { return _child##Name.get(); }                                       \
    Q_SIGNAL void Name##Changed();                                                                     \
                                                                                                       \
private:                                                                                               \
    std::shared_ptr<Type> _child##Name;                                                                \
                                                                                                       \
public:
