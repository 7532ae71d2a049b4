/*
 * Turns the plain ids, addresses and tab names of a launch into the typed navigation parameters
 * that pages read when they open. RegisterLaunchParameters gathers one function per kind of target
 * in a LaunchParameterBuilders and installs them together. The kinds can be chained: the match
 * parameter made by EventActivation is one of the two subjects TabParameter accepts, so a match
 * known only by its id can still open on a chosen tab.
 */
#include "viewmodels/ViewModelsRegistration.h"

#include "api/model/Event.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "services/launch/AppLaunchHandlers.h"
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"
#include "viewmodels/player/PlayerDetailsPageViewModel.h"
#include "viewmodels/common/WebContentPageViewModel.h"
#include "viewmodels/news/AppNewsTabViewModel.h"
#include "viewmodels/match/DetailsTabActivationParameters.h"
#include "viewmodels/editor/FavoritesEditorTabViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"
#include "viewmodels/match/MediaTabViewModel.h"

#include <optional>
#include <typeindex>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels {

namespace {

// The tabs a launch may open a page on, by their view-model names.
std::optional<std::type_index> LaunchTabType(const QString& name)
{
    // The match is exact and case-sensitive, and the names are literals here, so renaming one of
    // these classes does not change the name a launch has to use.
    if (name == u"LineupsTabViewModel"_s)
        return std::type_index(typeid(Tabs::LineupsTabViewModel));
    if (name == u"MediaTabViewModel"_s)
        return std::type_index(typeid(Tabs::MediaTabViewModel));
    if (name == u"TeamsEditorTabViewModel"_s)
        return std::type_index(typeid(Tabs::TeamsEditorTabViewModel));
    if (name == u"LeaguesEditorTabViewModel"_s)
        return std::type_index(typeid(Tabs::LeaguesEditorTabViewModel));
    if (name == u"PlayersEditorTabViewModel"_s)
        return std::type_index(typeid(Tabs::PlayersEditorTabViewModel));
    return std::nullopt;
}

// A page opened on a tab: the subject keeps its own type, so that the page's tabs receive it as
// what it is (a stored match, or a match known by its id); no subject opens the page on the tab only.
QVariant TabParameter(const QString& tabName, const QVariant& subject)
{
    const auto tab = LaunchTabType(tabName);
    // An unknown name is refused even when the subject is usable, so no parameter is built without
    // the requested tab.
    if (!tab)
        throw Infrastructure::ArgumentException(u"No launch opens this tab."_s, tabName);
    // Types are compared, not converted: a bare QString id matches neither branch and ends in the
    // second exception.
    if (subject.metaType() == QMetaType::fromType<std::shared_ptr<API::Model::Event>>())
        return QVariant::fromValue(
            BasePageViewModel::NavigationParameter::Create(subject.value<std::shared_ptr<API::Model::Event>>(), tab));
    if (subject.metaType() == QMetaType::fromType<Tabs::DetailsTabActivationParameters>())
        return QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(subject.value<Tabs::DetailsTabActivationParameters>(), tab));
    // An invalid QVariant stands for no subject and passes on to the tab-only parameter; a valid
    // one of another type stops here.
    if (subject.isValid())
        throw Infrastructure::ArgumentException(u"A launch opens a tab on a match or on nothing."_s, u"parameter"_s);
    BasePageViewModel::NavigationParameter parameter;
    parameter.InitialTabType = tab;
    return QVariant::fromValue(parameter);
}

} // namespace

void ViewModelsRegistration::RegisterLaunchParameters()
{
    Services::LaunchParameterBuilders builders;
    builders.EventActivation = [](const QString& id) { return QVariant::fromValue(Tabs::DetailsTabActivationParameters{id}); };
    builders.PlayerActivation = [](const QString& id) {
        return QVariant::fromValue(Pages::PlayerDetailsPageViewModel::ActivationParameters{id});
    };
    builders.LeagueActivation = [](const QString& id) { return QVariant::fromValue(Pages::LeagueDetailsPageActivationParameters{id}); };
    builders.WebContentActivation = [](const QUrl& address) {
        return QVariant::fromValue(Pages::WebContentPageViewModel::ActivationParameters{address});
    };
    builders.NewsActivation = [](const QUrl& link) { return QVariant::fromValue(Tabs::AppNewsActivationParameter{link}); };
    builders.TabParameter = TabParameter;
    // The struct is moved away, so a new builder has to be assigned before this line.
    Services::LaunchParameterBuilders::Install(std::move(builders));
}

} // namespace Qorvalynx::ViewModels
