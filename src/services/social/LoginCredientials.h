#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"

namespace Qorvalynx::Services {

// The own-account credentials the login tab fills before an own-account sign-in; the sign-in
// empties both when it ends. Never stored.
class LoginCredientials : public Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, Username)
    QORV_PROPERTY(QString, Password)

public:
    using PropertyChangedBase::PropertyChangedBase;
};

} // namespace Qorvalynx::Services
