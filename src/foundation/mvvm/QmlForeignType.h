#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A class made outside QML as a QML type of the module that lists the registration, named `Name`,
// so that markup declares its values typed and QML checks the names it reads. One line registers one
// class: `QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolNegationConverter, BoolNegationConverter)`.
// The build's moc is told of these names (CMAKE_AUTOMOC_MACRO_NAMES), so a header of registrations
// alone is read by moc.
#define QORV_QML_FOREIGN(Class, Name)                                                               \
    struct Name##Type                                                                               \
    {                                                                                               \
        Q_GADGET                                                                                    \
        QML_FOREIGN(Class)                                                                          \
        QML_NAMED_ELEMENT(Name)                                                                     \
    };

// The same for a view model: markup reads it and never makes one (the view-model factory does).
#define QORV_QML_VIEW_MODEL(Class, Name)                                                            \
    struct Name##Type                                                                               \
    {                                                                                               \
        Q_GADGET                                                                                    \
        QML_FOREIGN(Class)                                                                          \
        QML_NAMED_ELEMENT(Name)                                                                     \
        QML_UNCREATABLE("made by the view-model factory")                                           \
    };
