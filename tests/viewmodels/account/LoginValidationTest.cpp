/*
 * Feeds user names and passwords to the login validation and compares the returned messages with
 * their localized texts. A null message means that the field passed.
 */
#include "viewmodels/account/LoginValidation.h"

#include "localization/Strings.h"

#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qt::StringLiterals;
using Localization::Strings;
using ViewModels::Tabs::LoginValidation;

TEST(LoginValidation, UsernamePatternCases)
{
    struct Case
    {
        QString username;
        bool accepted;
    };
    const QList<Case> cases = {
        { u"name@domain"_s, false },          // no point after the at sign
        { u"name@domain.com"_s, true },
        { u"name@domain.io"_s, true },
        { u"name@domain.info"_s, true },
        { u"name@domain.museum"_s, false },   // five letters after the only point
        { u"write to a.b@mail.example.org please"_s, true }, // not anchored
    };
    for (const auto& c : cases) {
        // The password stays the same in all cases, so only the user name varies.
        const auto errors = LoginValidation::Validate(c.username, u"secret"_s);
        EXPECT_EQ(errors.Username.isNull(), c.accepted) << c.username.toStdString();
        if (!c.accepted) {
            // Text in the wrong form gets the "invalid" message, which differs from the "required"
            // one for an empty field.
            EXPECT_EQ(errors.Username, Strings::LoginPageViewSigninInvalidEmail());
        }
    }
}

TEST(LoginValidation, BothFieldsAreCheckedTogether)
{
    const auto empty = LoginValidation::Validate({}, {});
    EXPECT_EQ(empty.Username, Strings::LoginPageViewSigninEmailRequired());
    EXPECT_EQ(empty.Password, Strings::LoginPageViewSigninPasswordRequired());
    EXPECT_TRUE(empty.Any());

    // One character is refused as invalid, not as missing, and two are accepted, so two is the
    // shortest password that passes.
    EXPECT_EQ(LoginValidation::Validate(u"a@b.cd"_s, u"x"_s).Password, Strings::LoginPageViewSigninInvalidPassword());
    EXPECT_FALSE(LoginValidation::Validate(u"a@b.cd"_s, u"xy"_s).Any());
}
