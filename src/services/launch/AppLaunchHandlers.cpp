/*
 * Turns the query text of a launch into one action, which for most targets means opening a page.
 * The router parses the text, picks the handler whose target matches and runs it under a single
 * catch, so a handler reports bad input by throwing. Handlers check their arguments first, then
 * take a stored record or have an installed builder make the navigation parameter, and navigate
 * last. Builders are looked up when a handler runs, so they may be installed after the handler
 * list was built, but before a launch that needs them.
 */
#include "services/launch/AppLaunchHandlers.h"

#include "api/model/Event.h"
#include "api/model/Player.h"
#include "data/repositories/IUnitOfWork.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/http/HttpHelper.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/IoC.h"
#include "services/navigation/INavigationService.h"
#include "services/navigation/NavigateByName.h"
#include "services/push/IToastNotificationService.h"


using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

using Infrastructure::IoC;
using Infrastructure::NameValueCollection;

// One set shared by the whole program, created on the first call with its builders empty. Install
// and the handlers work on this same object.
LaunchParameterBuilders& LaunchParameterBuilders::Current()
{
    static LaunchParameterBuilders builders;
    return builders;
}

// Replaces the whole set without merging: a builder left empty in the argument is empty
// afterwards.
void LaunchParameterBuilders::Install(LaunchParameterBuilders builders)
{
    Current() = std::move(builders);
}

QString AppLaunchRouter::PageViewModelName(const QString& shortName) { return u"Qorvalynx::ViewModels::Pages::"_s + shortName; }

namespace {

// A builder the view models installed; none makes the launch fail (reported, nothing opens).
template <typename F>
const F& Builder(const F& builder)
{
    // Calling an empty std::function would throw std::bad_function_call; this check fails earlier,
    // with a message that names the cause.
    if (!builder)
        throw Infrastructure::InvalidOperationException(u"The launch parameters of the pages are not installed."_s);
    return builder;
}

// The integer value of a key; an argument error when it is missing or not an integer.
int RequiredLaunchInteger(const NameValueCollection& arguments, const QString& key)
{
    // Surrounding blanks are tolerated, but the rest must be a whole decimal number that fits an
    // int: " 42 " gives 42, while an empty value, "4x" and "2147483648" leave ok false and throw.
    bool ok = false;
    const int value = arguments.Get(key).trimmed().toInt(&ok);
    if (!ok)
        throw Infrastructure::ArgumentException(u"The launch argument is not an integer."_s, key);
    return value;
}

// "openUrl" as an absolute http(s) address (the query parser decoded it once already).
QUrl RequiredLaunchUrl(const NameValueCollection& arguments)
{
    const QUrl url(arguments.Get(u"openUrl"_s), QUrl::StrictMode);
    // A relative address can be valid to QUrl, hence the separate test. QUrl keeps the scheme in
    // lower case, so "HTTPS" passes as well, while "ftp" and "file" are refused.
    if (!url.isValid() || url.isRelative() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s))
        throw Infrastructure::ArgumentException(u"The launch address is not an absolute web address."_s, u"openUrl"_s);
    return url;
}

void NavigateToPage(const QString& shortName, const QVariant& parameter = {})
{
    // A false result becomes an exception, so the caller stops here; in EventPageHandler the toast
    // removal that follows is then skipped.
    if (!NavigateByName(*IoC::Resolve<INavigationService>(), AppLaunchRouter::PageViewModelName(shortName), parameter))
        throw Infrastructure::InvalidOperationException(u"No page is registered for "_s + shortName);
}

// The stored event when it is followed, else the activation parameter by id.
QVariant EventParameter(int id, const QString& idText)
{
    // Without a unit of work, or without a stored record for the id, control falls through to the
    // builder, which is needed only on that path.
    if (IoC::IsRegistered<Repositories::IUnitOfWork>())
        if (auto stored = IoC::Resolve<Repositories::IUnitOfWork>()->EventsRepository()->GetByPK(id))
            return QVariant::fromValue(stored);
    return Builder(LaunchParameterBuilders::Current().EventActivation)(idText);
}

void RemoveEventToasts(const QString& idText)
{
    if (IoC::IsRegistered<IToastNotificationService>())
        IoC::Resolve<IToastNotificationService>()->RemoveToast(idText);
}

// Pairs a target name with a function, so a new target needs only an entry in BuildLaunchHandlers.
// The name must be lower case, because the router compares it with lower-cased input.
class SimpleLaunchHandler final : public IHandleAppLaunch
{
public:
    SimpleLaunchHandler(QString target, std::function<void(const NameValueCollection&)> handle)
        : _target(std::move(target))
        , _handle(std::move(handle))
    {
    }
    QString OpenTarget() const override { return _target; }
    void Handle(const NameValueCollection& arguments) override { _handle(arguments); }

private:
    QString _target;
    std::function<void(const NameValueCollection&)> _handle;
};

// "details", "lineups", "highlights", "event-player": the event page, on a tab when named.
std::function<void(const NameValueCollection&)> EventPageHandler(QString idKey, QString tab)
{
    return [idKey, tab](const NameValueCollection& arguments) {
        const int id = RequiredLaunchInteger(arguments, idKey);
        // Only "event-player" takes its id from "eventId". Its "playerId" must be an integer too,
        // but the value is dropped: the call is made for its exception.
        if (idKey == u"eventId"_s)
            RequiredLaunchInteger(arguments, u"playerId"_s);
        // Made from the number and not from the raw argument, so " 007" becomes "7" for both the
        // activation parameter and the toast lookup.
        const QString idText = QString::number(id);
        QVariant parameter = EventParameter(id, idText);
        if (!tab.isEmpty())
            parameter = Builder(LaunchParameterBuilders::Current().TabParameter)(tab, parameter);
        NavigateToPage(u"MatchDetailsPageViewModel"_s, parameter);
        // Comes last, so a launch that throws on the way leaves the event's toasts in place.
        RemoveEventToasts(idText);
    };
}

std::function<void(const NameValueCollection&)> EditorHandler(QString tab)
{
    return [tab](const NameValueCollection&) {
        // The plain editor passes an invalid QVariant and works without a builder, since the
        // conditional evaluates Builder only for a named tab.
        NavigateToPage(u"FavoritesEditorPageViewModel"_s, tab.isEmpty() ? QVariant() : Builder(LaunchParameterBuilders::Current().TabParameter)(tab, {}));
    };
}

std::vector<std::unique_ptr<IHandleAppLaunch>> BuildLaunchHandlers()
{
    std::vector<std::unique_ptr<IHandleAppLaunch>> h;
    auto add = [&h](const QString& target, std::function<void(const NameValueCollection&)> handle) {
        h.push_back(std::make_unique<SimpleLaunchHandler>(target, std::move(handle)));
    };
    add(u"main"_s, [](const NameValueCollection&) { Async::Detach(IoC::Resolve<INavigationService>()->GoHome()); });
    add(u"details"_s, EventPageHandler(u"openId"_s, {}));
    add(u"lineups"_s, EventPageHandler(u"openId"_s, u"LineupsTabViewModel"_s));
    add(u"highlights"_s, EventPageHandler(u"openId"_s, u"MediaTabViewModel"_s));
    add(u"event-player"_s, EventPageHandler(u"eventId"_s, {}));
    add(u"player"_s, [](const NameValueCollection& arguments) {
        const int id = RequiredLaunchInteger(arguments, u"openId"_s);
        QVariant parameter;
        if (IoC::IsRegistered<Repositories::IUnitOfWork>())
            if (auto stored = IoC::Resolve<Repositories::IUnitOfWork>()->PlayersRepository()->GetByPK(id))
                parameter = QVariant::fromValue(stored);
        // Still invalid when there was no unit of work or no stored player; the page then gets the
        // id alone.
        if (!parameter.isValid())
            parameter = Builder(LaunchParameterBuilders::Current().PlayerActivation)(QString::number(id));
        NavigateToPage(u"PlayerDetailsPageViewModel"_s, parameter);
    });
    add(u"tournament"_s, [](const NameValueCollection& arguments) {
        const int id = RequiredLaunchInteger(arguments, u"openId"_s);
        NavigateToPage(u"LeagueDetailsPageViewModel"_s, Builder(LaunchParameterBuilders::Current().LeagueActivation)(QString::number(id)));
    });
    add(u"url"_s, [](const NameValueCollection& arguments) { Async::Detach(Helpers::Launchers::LaunchUriAsync(RequiredLaunchUrl(arguments))); });
    add(u"web-view"_s, [](const NameValueCollection& arguments) {
        NavigateToPage(u"WebContentPageViewModel"_s, Builder(LaunchParameterBuilders::Current().WebContentActivation)(RequiredLaunchUrl(arguments)));
    });
    add(u"news-post"_s, [](const NameValueCollection& arguments) {
        NavigateToPage(u"AppNewsPageViewModel"_s, Builder(LaunchParameterBuilders::Current().NewsActivation)(RequiredLaunchUrl(arguments)));
    });
    add(u"login"_s, [](const NameValueCollection&) { NavigateToPage(u"LoginPageViewModel"_s); });
    add(u"favorites-editor"_s, EditorHandler({}));
    add(u"favorites-editor-team"_s, EditorHandler(u"TeamsEditorTabViewModel"_s));
    add(u"favorites-editor-league"_s, EditorHandler(u"LeaguesEditorTabViewModel"_s));
    add(u"favorites-editor-player"_s, EditorHandler(u"PlayersEditorTabViewModel"_s));
    return h;
}

} // namespace

const std::vector<std::unique_ptr<IHandleAppLaunch>>& AppLaunchRouter::AppLaunchHandlers()
{
    static const std::vector<std::unique_ptr<IHandleAppLaunch>> handlers = BuildLaunchHandlers();
    return handlers;
}

void AppLaunchRouter::HandleLaunchArguments(const QString& arguments)
{
    if (arguments.trimmed().isEmpty())
        return;
    const NameValueCollection parsed = Infrastructure::HttpHelper::ParseQueryString(arguments);
    const QString target = parsed.Get(u"openTarget"_s);
    if (target.isNull())
        return;
    // Makes the match ignore case: "News-Post" finds "news-post".
    const QString wanted = target.toLower();
    for (const auto& handler : AppLaunchHandlers()) {
        if (handler->OpenTarget() != wanted)
            continue;
        try {
            handler->Handle(parsed);
        } catch (...) {
            Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        }
        // At most one handler runs; a failed one is not followed by another.
        return;
    }
}

} // namespace Qorvalynx::Services
