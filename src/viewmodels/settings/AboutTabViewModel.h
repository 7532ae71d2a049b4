#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/settings/IApplicationSettings.h"

#include <QIODevice>
#include <QList>
#include <QVariantList>

#include <functional>

namespace Qorvalynx::ViewModels::Tabs {

// Who translated the application into one language.
struct TranslationCredit
{
    Q_GADGET
    Q_PROPERTY(QString FlagUri MEMBER FlagUri)
    Q_PROPERTY(QString Language MEMBER Language)
    Q_PROPERTY(QString UserString MEMBER UserString)

public:
    QString FlagUri;
    QString Language;
    QString UserString;

    friend bool operator==(const TranslationCredit&, const TranslationCredit&) = default;
};

// The social pages of the product.
enum class AboutSocialMediaType
{
    Facebook = 0,
    GooglePlus = 1,
    Twitter = 2,
};

// The about tab of the settings page: version, translation credits, mail to support and the
// product's social pages.
class AboutTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Version)
    QORV_PROPERTY(QVariantList, Credits)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush VersionForeground READ VersionForeground NOTIFY VersionChanged)
    Q_PROPERTY(QObject* SupportCommand READ SupportCommand CONSTANT)
    Q_PROPERTY(QObject* BetaTestingCommand READ BetaTestingCommand CONSTANT)
    Q_PROPERTY(QObject* VisitSocialNetworkCommand READ VisitSocialNetworkCommand CONSTANT)
    // Declared for the view; nothing assigns it yet, so a control bound to it stays inert.
    Q_PROPERTY(QObject* PrivacyPolicyCommand READ PrivacyPolicyCommand WRITE SetPrivacyPolicyCommand NOTIFY PrivacyPolicyCommandChanged)

public:
    static constexpr const char* XmlFilePath = ":/Config/TranslationCredits.xml";
    // Turns a flag name into the flag picture's address; null when it has none.
    using FlagLookup = std::function<QString(const QString&)>;

    explicit AboutTabViewModel(QObject* parent = nullptr);

    QString Header() const override;
    Brush VersionForeground() const;

    QString GetVersionString() const;
    // The credits of the package file; an unreadable file gives none.
    QList<TranslationCredit> LoadCredits() const;
    static QList<TranslationCredit> ReadCredits(QIODevice& device, const FlagLookup& flagLookup);

    void OnSupportSelected();
    void OnBetaTestingSelected();
    void OnVisitSocialNetwork(int type);

    static void SetFlagLookup(FlagLookup lookup);

    QObject* SupportCommand() const { return _supportCommand.get(); }
    QObject* BetaTestingCommand() const { return _betaTestingCommand.get(); }
    QObject* VisitSocialNetworkCommand() const { return _visitSocialNetworkCommand.get(); }
    QObject* PrivacyPolicyCommand() const { return _privacyPolicyCommand; }
    void SetPrivacyPolicyCommand(QObject* command) { SetProperty(_privacyPolicyCommand, command, &AboutTabViewModel::PrivacyPolicyCommandChanged); }

signals:
    void PrivacyPolicyCommandChanged();

protected:
    void OnActivate() override;

private:
    bool DevSettingsEnabled() const;

    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    QString _supportEmail;
    QUrl _facebookLink;
    QUrl _googleLink;
    QUrl _twitterLink;
    std::unique_ptr<Infrastructure::RelayCommand<>> _supportCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _betaTestingCommand;
    std::unique_ptr<Infrastructure::RelayCommand<int>> _visitSocialNetworkCommand;
    QObject* _privacyPolicyCommand = nullptr;
};

} // namespace Qorvalynx::ViewModels::Tabs

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Tabs::TranslationCredit)
