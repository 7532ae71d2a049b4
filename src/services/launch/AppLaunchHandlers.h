#pragma once

#include "foundation/http/NameValueCollection.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace Qorvalynx::Services {

// One launch target ("openTarget") and what opening it does.
class IHandleAppLaunch
{
public:
    virtual ~IHandleAppLaunch() = default;
    virtual QString OpenTarget() const = 0;
    // Fails (ArgumentException) when a required key is missing or not what it must be.
    virtual void Handle(const Infrastructure::NameValueCollection& arguments) = 0;
};

// The navigation parameters the launch targets open their pages with, in the pages' own types. The
// pages live in the view-model layer above this one, so that layer installs the builders when it
// registers its view models. A target whose builder is missing opens nothing and is reported.
struct LaunchParameterBuilders
{
    // DetailsTabViewModel.ActivationParameters { Id }
    std::function<QVariant(const QString& id)> EventActivation;
    // PlayerDetailsPageViewModel.ActivationParameters { PlayerId }
    std::function<QVariant(const QString& playerId)> PlayerActivation;
    // LeagueDetailsPageViewModel.ActivationParameters { TournamentId }
    std::function<QVariant(const QString& tournamentId)> LeagueActivation;
    // WebContentPageViewModel.ActivationParameters { SourceUri }
    std::function<QVariant(const QUrl& sourceUri)> WebContentActivation;
    // AppNewsTabViewModel.ActivationParameter { ItemLink }
    std::function<QVariant(const QUrl& itemLink)> NewsActivation;
    // BasePageViewModel.NavigationParameter { InitialTabType, Parameter }: the tab by its view-model
    // name ("LineupsTabViewModel"), the subject as one of the forms above, a stored record or none.
    std::function<QVariant(const QString& initialTabTypeName, const QVariant& parameter)> TabParameter;

    static LaunchParameterBuilders& Current();
    static void Install(LaunchParameterBuilders builders);
};

// Routes launch arguments (a URL query naming "openTarget") to the handler of that target.
class AppLaunchRouter
{
public:
    AppLaunchRouter() = delete;

    // Empty text, no "openTarget" or an unknown target do nothing; a handler's failure goes to
    // the exception logger.
    static void HandleLaunchArguments(const QString& arguments);

    // Every handler, one of each, built on first use.
    static const std::vector<std::unique_ptr<IHandleAppLaunch>>& AppLaunchHandlers();

    // The full type name of a page view model ("MainPageViewModel" ->
    // "Qorvalynx::ViewModels::Pages::MainPageViewModel").
    static QString PageViewModelName(const QString& shortName);
};

} // namespace Qorvalynx::Services
