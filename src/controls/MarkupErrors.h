#pragma once

#include <QObject>
#include <QQmlEngine>
#include <exception>

namespace Qorvalynx::Controls {

// Runs a property change asked for by markup: an error it raises becomes a script error of the
// engine that runs the markup (and a warning without one), so that it never crosses into QML.
template<typename Action>
void RunFromMarkup(QObject* control, Action&& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        if (QQmlEngine* engine = qmlEngine(control))
            engine->throwError(QString::fromUtf8(error.what()));
        else
            qWarning("%s: %s", control->metaObject()->className(), error.what());
    }
}

} // namespace Qorvalynx::Controls
