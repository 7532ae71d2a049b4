#include "foundation/mvvm/RelayCommand.h"

#include "foundation/infrastructure/ExceptionLogger.h"

namespace Qorvalynx::Infrastructure {

bool ICommand::CanExecute(const QVariant& parameter)
{
    try {
        return CanExecuteCore(parameter);
    } catch (...) {
        ExceptionLogger::HandleException(std::current_exception());
        return false;
    }
}

void ICommand::Execute(const QVariant& parameter)
{
    try {
        ExecuteCore(parameter);
    } catch (...) {
        ExceptionLogger::HandleException(std::current_exception());
    }
}

} // namespace Qorvalynx::Infrastructure
