#include "controls/CommandHelper.h"

#include <QMetaMethod>

namespace Qorvalynx::Controls {

namespace {

// The method by its own name, or in the camel case of functions declared in markup. The form that
// takes the parameter wins over a parameterless one: an invocable with a default argument
// ("Execute(const QVariant& = {})") is listed twice, and the short form would drop the parameter.
QMetaMethod FindMethod(QObject* object, const char* name)
{
    QByteArray camel(name);
    camel[0] = static_cast<char>(QChar::toLower(static_cast<char16_t>(camel[0])));
    const QMetaObject* meta = object->metaObject();
    for (const QByteArray& wanted : {QByteArray(name), camel}) {
        QMetaMethod parameterless;
        for (int i = meta->methodCount() - 1; i >= 0; --i) {
            QMetaMethod method = meta->method(i);
            if (method.name() != wanted)
                continue;
            if (method.parameterCount() == 1)
                return method;
            if (method.parameterCount() == 0 && !parameterless.isValid())
                parameterless = method;
        }
        if (parameterless.isValid())
            return parameterless;
    }
    return {};
}

// The parameter in the form the method takes (a QVariant as is, anything else converted).
QVariant Argument(const QMetaMethod& method, const QVariant& parameter)
{
    const QMetaType type = method.parameterMetaType(0);
    // QVariant::fromValue of a variant gives that variant back rather than a variant holding it;
    // the method needs the holder, whose data is then the variant it takes.
    if (type == QMetaType::fromType<QVariant>())
        return QVariant(type, &parameter);
    QVariant converted = parameter;
    if (converted.metaType() != type && !converted.convert(type))
        converted = QVariant(type);
    return converted;
}

} // namespace

bool CommandHelper::CanExecute(QObject* command, const QVariant& parameter)
{
    if (!command)
        return false;
    QMetaMethod method = FindMethod(command, "CanExecute");
    if (!method.isValid())
        return true;
    // Commands declared in markup answer with a variant.
    QVariant answer(method.returnMetaType());
    QGenericReturnArgument returned(method.returnMetaType().name(), answer.data());
    bool invoked = false;
    if (method.parameterCount() == 1) {
        QVariant argument = Argument(method, parameter);
        invoked = method.invoke(command, Qt::DirectConnection, returned,
                                QGenericArgument(method.parameterMetaType(0).name(), argument.constData()));
    } else {
        invoked = method.invoke(command, Qt::DirectConnection, returned);
    }
    if (!invoked)
        return false;
    const QVariant result = answer.metaType() == QMetaType::fromType<QVariant>() ? *static_cast<const QVariant*>(answer.constData()) : answer;
    return result.toBool();
}

bool CommandHelper::TryExecute(QObject* command, const QVariant& parameter)
{
    if (!command || !CanExecute(command, parameter))
        return false;
    QMetaMethod method = FindMethod(command, "Execute");
    if (!method.isValid())
        return false;
    if (method.parameterCount() == 1) {
        QVariant argument = Argument(method, parameter);
        method.invoke(command, Qt::DirectConnection,
                      QGenericArgument(method.parameterMetaType(0).name(), argument.constData()));
    }
    else
        method.invoke(command, Qt::DirectConnection);
    return true;
}

} // namespace Qorvalynx::Controls
