#pragma once

#include <QString>

namespace Qorvalynx::ViewModels::Tabs {

// The checks of the own-account fields before a sign-in; both fields are always checked.
class LoginValidation
{
public:
    LoginValidation() = delete;

    struct Errors
    {
        QString Username;
        QString Password;

        bool Any() const { return !Username.isNull() || !Password.isNull(); }
    };

    static Errors Validate(const QString& username, const QString& password);
    // Whether the text holds an e-mail address somewhere (the pattern is not anchored).
    static bool ContainsEmailAddress(const QString& text);
};

} // namespace Qorvalynx::ViewModels::Tabs
