/*
 * Fills the about tab: on activation it composes the version text, parses the translation credits
 * from an XML resource and hands both to the view through properties. The mail and social commands
 * forward to the matching methods, which start a launcher task and return without waiting for it.
 * Version text and text colour depend on the same developer switch. Flag pictures come through a
 * replaceable lookup shared by the whole process, so the parser itself needs only a device and a
 * function.
 */
#include "viewmodels/settings/AboutTabViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/helpers/PackageInfo.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "localization/Strings.h"
#include "services/analytics/AssetsHelper.h"
#include "viewmodels/common/ProductLinks.h"

#include <QFile>
#include <QXmlStreamReader>

// Stands at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void InitViewModelsConfigResources()
{
    Q_INIT_RESOURCE(viewmodels_config);
}

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using namespace Qt::StringLiterals;

namespace {

// Returns a reference to a function-local static, so the default lookup is built on first use and
// an assignment through the reference replaces it for later callers.
AboutTabViewModel::FlagLookup& AboutFlagLookup()
{
    static AboutTabViewModel::FlagLookup lookup = [](const QString& flag) { return Services::AssetsHelper::FromCategoryFlag(flag); };
    return lookup;
}

} // namespace

AboutTabViewModel::AboutTabViewModel(QObject* parent)
    : BaseTabViewModel(parent)
    , _applicationSettings(IoC::Resolve<Settings::IApplicationSettings>())
    , _supportEmail(Other::ProductLinks::SupportEmail())
    , _facebookLink(Other::ProductLinks::FacebookPage())
    , _googleLink(Other::ProductLinks::GooglePage())
    , _twitterLink(Other::ProductLinks::TwitterPage())
    , _supportCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OnSupportSelected(); }))
    , _betaTestingCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OnBetaTestingSelected(); }))
    , _visitSocialNetworkCommand(std::make_unique<Infrastructure::RelayCommand<int>>([this](int type) { OnVisitSocialNetwork(type); }))
{
}

// Affects every instance, but credits already shown keep their flags until the tab is activated
// again. An empty function is allowed and leaves FlagUri empty.
void AboutTabViewModel::SetFlagLookup(FlagLookup lookup)
{
    AboutFlagLookup() = std::move(lookup);
}

QString AboutTabViewModel::Header() const
{
    return Localization::Strings::AboutPageViewAbout();
}

// Missing developer settings count as switched off.
bool AboutTabViewModel::DevSettingsEnabled() const
{
    const auto developer = _applicationSettings->DeveloperSettings();
    return developer && developer->DevSettingsEnabled();
}

// The colour has no signal of its own: it is declared with VersionChanged. Flipping the developer
// switch also changes the version text by its suffix, so one signal covers both.
Brush AboutTabViewModel::VersionForeground() const
{
    return DevSettingsEnabled() ? Resources::Constants::QorvalynxOrangeBrush() : Resources::Constants::QorvalynxBlackBrush();
}

QString AboutTabViewModel::GetVersionString() const
{
    QString text = Localization::Strings::AboutPageViewVersion() + u": "_s + Helpers::PackageInfo::PublicVersion();
    if (DevSettingsEnabled())
        text += u" (Dev)"_s;
    return text;
}

// Walks the XML as a stream and returns the credits in document order. The result is all or
// nothing: a parse error anywhere discards the credits read before it.
QList<TranslationCredit> AboutTabViewModel::ReadCredits(QIODevice& device, const FlagLookup& flagLookup)
{
    QList<TranslationCredit> credits;
    QXmlStreamReader reader(&device);
    // Holds a value only between the start and end tags of a translationCredit, so country,
    // language and user elements elsewhere are ignored.
    std::optional<TranslationCredit> current;
    QStringList users;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == u"translationCredit") {
                current = TranslationCredit();
                users.clear();
            } else if (current && name == u"country") {
                // Reading the text also moves the reader to the element's end tag. A nested child
                // element counts as an error here and so empties the whole result.
                const QString country = reader.readElementText().trimmed();
                current->FlagUri = flagLookup ? flagLookup(country) : QString();
            } else if (current && name == u"language") {
                current->Language = reader.readElementText().trimmed();
            } else if (current && name == u"user") {
                // Users are collected and joined at the end tag: entries A and B become "A, B".
                users << reader.readElementText().trimmed();
            }
        } else if (reader.isEndElement() && reader.name() == u"translationCredit" && current) {
            // A credit without any translator shows no names.
            current->UserString = users.join(u", "_s);
            credits << *current;
            current.reset();
        }
    }
    if (reader.hasError())
        return {};
    return credits;
}

QList<TranslationCredit> AboutTabViewModel::LoadCredits() const
{
    // Must come before the open, since the ":/" path can be found only once the resource is
    // registered.
    InitViewModelsConfigResources();
    QFile file(QString::fromLatin1(XmlFilePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadCredits(file, AboutFlagLookup());
}

void AboutTabViewModel::OnActivate()
{
    // Everything is rebuilt on each activation, so a developer switch changed meanwhile shows up
    // when the user returns.
    BaseTabViewModel::OnActivate();
    SetVersion(GetVersionString());
    QVariantList credits;
    for (const auto& credit : LoadCredits())
        credits << QVariant::fromValue(credit);
    SetCredits(credits);
}

void AboutTabViewModel::OnSupportSelected()
{
    Async::Detach(Helpers::Launchers::LaunchEmailComposeTaskAsync(_supportEmail, u"[WP] Support"_s));
}

void AboutTabViewModel::OnBetaTestingSelected()
{
    Async::Detach(Helpers::Launchers::LaunchEmailComposeTaskAsync(
        _supportEmail, u"[WP] Beta testing"_s, u"Hello, I want to participate in beta testing Qorvalynx."_s));
}

// The number comes from the view and is matched against AboutSocialMediaType: 1 opens the Google
// page, while 7 matches nothing and returns before any launch.
void AboutTabViewModel::OnVisitSocialNetwork(int type)
{
    QUrl link;
    switch (static_cast<AboutSocialMediaType>(type)) {
    case AboutSocialMediaType::Facebook:
        link = _facebookLink;
        break;
    case AboutSocialMediaType::GooglePlus:
        link = _googleLink;
        break;
    case AboutSocialMediaType::Twitter:
        link = _twitterLink;
        break;
    default:
        return;
    }
    Async::Detach(Helpers::Launchers::LaunchUriAsync(link));
}

} // namespace Qorvalynx::ViewModels::Tabs
