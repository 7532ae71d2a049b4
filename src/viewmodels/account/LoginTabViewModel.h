/*
 * Gives QML the fields, error texts and commands of a sign-in form. The commands are exposed as
 * constant properties returning raw pointers, while the tab keeps ownership in unique_ptr members,
 * so a pointer taken by the view is valid only while the tab lives. The social media client is
 * held by shared_ptr and is merely forward-declared here. A second tab derives from the first and
 * adds one more command under the same scheme.
 */
#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "services/social/SocialMediaType.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Qorvalynx::Services {
// A forward declaration is enough because the header only passes the client around by shared_ptr;
// code that calls into it needs the full type.
class SocialMediaClient;
}

namespace Qorvalynx::ViewModels::Tabs {

// The sign-in tab: the own account's fields with their checks, and one command per sign-in kind.
class LoginTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* SocialMediaClient READ SocialMediaClientObject CONSTANT)
    QORV_PROPERTY(QString, QorvUsername)
    QORV_PROPERTY(QString, QorvUsernameError)
    QORV_PROPERTY(QString, QorvPassword)
    QORV_PROPERTY(QString, QorvPasswordError)
    Q_PROPERTY(QObject* FacebookLoginCommand READ FacebookLoginCommand CONSTANT)
    Q_PROPERTY(QObject* GoogleLoginCommand READ GoogleLoginCommand CONSTANT)
    Q_PROPERTY(QObject* TwitterLoginCommand READ TwitterLoginCommand CONSTANT)
    Q_PROPERTY(QObject* QorvLoginCommand READ QorvLoginCommand CONSTANT)
    Q_PROPERTY(QObject* ForgotPasswordCommand READ ForgotPasswordCommand CONSTANT)
    Q_PROPERTY(QObject* PrivacyPolicyCommand READ PrivacyPolicyCommand CONSTANT)
    Q_PROPERTY(QObject* TermsOfServiceCommand READ TermsOfServiceCommand CONSTANT)

public:
    static constexpr const char* QorvUsernameKey = "QorvUsername";

    explicit LoginTabViewModel(QObject* parent = nullptr);
    ~LoginTabViewModel() override;

    QString Header() const override { return {}; }

    // The getter has the same name as the class, so inside this class the type has to be written
    // with its Services qualifier.
    const std::shared_ptr<Services::SocialMediaClient>& SocialMediaClient() const { return _socialMediaClient; }

    QCoro::Task<> Login(Services::SocialMediaType loginType);
    // True when the own-account fields have errors (both are checked).
    bool ValidateQorvalynxLogin();
    void ClearErrors();

    // QML reads a CONSTANT property without expecting changes, so a command must be in place
    // before the view binds and must not be replaced afterwards.
    QObject* FacebookLoginCommand() const { return _facebookLoginCommand.get(); }
    QObject* GoogleLoginCommand() const { return _googleLoginCommand.get(); }
    QObject* TwitterLoginCommand() const { return _twitterLoginCommand.get(); }
    QObject* QorvLoginCommand() const { return _qorvLoginCommand.get(); }
    QObject* ForgotPasswordCommand() const { return _forgotPasswordCommand.get(); }
    QObject* PrivacyPolicyCommand() const { return _privacyPolicyCommand.get(); }
    QObject* TermsOfServiceCommand() const { return _termsOfServiceCommand.get(); }

protected:
    void OnBackKeyPressed(Services::BackRequestedEventArgs* args) override;

private:
    // Defined out of line because turning the client into a QObject pointer needs its complete
    // type, which this header does not have.
    QObject* SocialMediaClientObject() const;
    // The caller receives sole ownership of the new command.
    std::unique_ptr<Infrastructure::RelayCommand<>> LoginCommand(const Services::SocialMediaType& type);
    std::unique_ptr<Infrastructure::RelayCommand<>> OpenWebPageCommand(const QString& path);

    std::shared_ptr<Services::SocialMediaClient> _socialMediaClient;
    std::unique_ptr<Infrastructure::RelayCommand<>> _facebookLoginCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _googleLoginCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _twitterLoginCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _qorvLoginCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _forgotPasswordCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _privacyPolicyCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _termsOfServiceCommand;
};

// The Facebook sign-in tab, with the way to every other sign-in method.
class FacebookLoginTabViewModel : public Qorvalynx::ViewModels::Tabs::LoginTabViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* MoreLoginMethodsCommand READ MoreLoginMethodsCommand CONSTANT)

public:
    explicit FacebookLoginTabViewModel(QObject* parent = nullptr);

    QObject* MoreLoginMethodsCommand() const { return _moreLoginMethodsCommand.get(); }

private:
    // Belongs to this class, so it is destroyed before the commands of the base tab.
    std::unique_ptr<Infrastructure::RelayCommand<>> _moreLoginMethodsCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
