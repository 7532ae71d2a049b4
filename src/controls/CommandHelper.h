#pragma once

#include <QObject>
#include <QVariant>

namespace Qorvalynx::Controls {

// Runs a bound command object: any QObject with invokable CanExecute(QVariant) -> bool and
// Execute(QVariant) methods (the view models' relay commands).
class CommandHelper
{
public:
    static bool CanExecute(QObject* command, const QVariant& parameter);
    // Executes the command when it exists and can execute with the parameter; tells whether it ran.
    static bool TryExecute(QObject* command, const QVariant& parameter);
};

} // namespace Qorvalynx::Controls
