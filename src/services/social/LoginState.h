#pragma once

namespace Qorvalynx::Services {

// The step of a sign-in.
enum class LoginState
{
    LoggingIn = 0,
    LoggedIn = 1,
    LoadingProfile = 2,
    LoadingFavorites = 3,
    LoggingOut = 4,
    LoggedOut = 5,
};

} // namespace Qorvalynx::Services
