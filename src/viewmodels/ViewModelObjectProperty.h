#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"

#include <QObject>

#include <memory>

// Declares a bindable property that holds a child view model (or any QObject) kept in the property
// bag as std::shared_ptr<Type>: C++ reads and writes the shared pointer (Name(), Set##Name()), views
// read the object through a QObject* Q_PROPERTY of the same name that notifies with Name##Changed.
// The owner keeps the child alive; views never own it. Leaves the class in a public section.
#define QORV_OBJECT_PROPERTY(Type, Name)                                                                   \
    Q_PROPERTY(QObject* Name READ Name##Object NOTIFY Name##Changed)                                      \
public:                                                                                                    \
    std::shared_ptr<Type> Name() const                                                                     \
    {                                                                                                      \
        return this->template GetPropertyValue<std::shared_ptr<Type>>(QStringLiteral(#Name));             \
    }                                                                                                      \
    void Set##Name(const std::shared_ptr<Type>& value)                                                     \
    {                                                                                                      \
        this->template SetPropertyValue<std::shared_ptr<Type>>(value, QStringLiteral(#Name));              \
    }                                                                                                      \
    QObject* Name##Object() const { return Name().get(); }                                                 \
    Q_SIGNAL void Name##Changed();
