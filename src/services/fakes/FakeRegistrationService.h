#pragma once

#include "services/registration/IRegistrationService.h"

#include <QList>

#include <atomic>

namespace Qorvalynx::Services::Fakes {

// Records every registration asked for; answers with Result.
class FakeRegistrationService final : public IRegistrationService
{
public:
    QCoro::Task<bool> RegisterAsync(bool sync) override
    {
        Calls.append(sync);
        co_return Result;
    }
    QCoro::Task<> RegisterIfErrorAsync() override
    {
        ++RegisterIfErrorCalls;
        co_return;
    }

    QList<bool> Calls; // the sync flag of each RegisterAsync, in order
    int RegisterIfErrorCalls = 0;
    bool Result = true;
};

} // namespace Qorvalynx::Services::Fakes
