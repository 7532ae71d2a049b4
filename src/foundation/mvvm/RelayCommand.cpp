#include "foundation/mvvm/RelayCommand.h"

#include "foundation/infrastructure/QmlCallGuard.h"

namespace Qorvalynx::Infrastructure {

// Both are called from QML and from C++; a failure of the command's own work is reported and the
// command counts as not executable.
bool ICommand::CanExecute(const QVariant& parameter)
try {
    return CanExecuteCore(parameter);
}
QORV_QML_CATCH(false)

void ICommand::Execute(const QVariant& parameter)
try {
    ExecuteCore(parameter);
}
QORV_QML_CATCH()

} // namespace Qorvalynx::Infrastructure
