/*
 * Checks a user name and password without keeping state, one error text per field. A field that
 * passes keeps a null string, which is what Errors::Any tests.
 */
#include "viewmodels/account/LoginValidation.h"

#include "localization/Strings.h"

#include <QRegularExpression>

namespace Qorvalynx::ViewModels::Tabs {

using Localization::Strings;

bool LoginValidation::ContainsEmailAddress(const QString& text)
{
    // Static, so the pattern is built on the first call and reused afterwards.
    static const QRegularExpression pattern(QStringLiteral(R"(\b[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,4}\b)"));
    return pattern.match(text).hasMatch();
}

LoginValidation::Errors LoginValidation::Validate(const QString& username, const QString& password)
{
    Errors errors;
    if (username.isEmpty())
        errors.Username = Strings::LoginPageViewSigninEmailRequired();
    else if (!ContainsEmailAddress(username))
        errors.Username = Strings::LoginPageViewSigninInvalidEmail();
    // A password of one character is refused as invalid, while two characters pass.
    if (password.isEmpty())
        errors.Password = Strings::LoginPageViewSigninPasswordRequired();
    else if (password.length() < 2)
        errors.Password = Strings::LoginPageViewSigninInvalidPassword();
    return errors;
}

} // namespace Qorvalynx::ViewModels::Tabs
