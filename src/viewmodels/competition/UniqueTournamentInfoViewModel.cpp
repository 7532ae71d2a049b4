/*
 * Builds the list of club entries for the title holder and the clubs with the most titles.
 * Initialize creates a team item per club, takes its logo and wraps its selection in a command
 * stored in the entry. The list is held by a shared pointer, so UpdateCore can take over another
 * view model's entries without rebuilding them. ItemObjects exposes the same entries as plain
 * object pointers for binding.
 */
#include "viewmodels/competition/UniqueTournamentInfoViewModel.h"

#include "api/model/Team.h"
#include "api/model/UniqueTournamentMostTitles.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/common/TeamViewModel.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items::LeagueDetails {

namespace {

QString InfoEntryClubName(const API::Model::Team& team)
{
    return !team.ShortName.isNull() ? team.ShortName : team.Name;
}

} // namespace

UniqueTournamentInfoViewModel::EntryPtr UniqueTournamentInfoViewModel::CreatePlayerInfoItem(
    const QString& title, const QString& mainText, const QString& subText, const QString& mainImageUri,
    std::shared_ptr<Infrastructure::ICommand> selectedCommand, const QString& imageUri,
    const std::optional<Brush>& mainTextForeground, const std::optional<Brush>& subTextForeground)
{
    // The entry's properties are declared CONSTANT and have no change signal, so they are all
    // filled before it is handed out.
    auto entry = std::make_shared<UniqueTournamentInfoEntry>();
    entry->Title = title;
    entry->MainText = mainText;
    entry->SubText = subText;
    entry->MainImageUri = mainImageUri;
    entry->ImageUri = imageUri;
    entry->MainTextForeground = mainTextForeground.value_or(Resources::Constants::QorvalynxBlack40Brush());
    entry->SubTextForeground = subTextForeground.value_or(Resources::Constants::QorvalynxBlackBrush());
    entry->SelectedCommand = std::move(selectedCommand);
    return entry;
}

void UniqueTournamentInfoViewModel::Initialize(const ContextPtr& context)
{
    if (_items)
        return;
    // Created before the model is checked: a call without a model leaves an empty list, and that
    // already counts as the one build.
    _items = std::make_shared<std::vector<EntryPtr>>();
    const auto info = context ? context->Model : nullptr;
    if (!info)
        return;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    const auto addClub = [&](const std::shared_ptr<API::Model::Team>& team, const QString& title, const QString& subText) {
        auto item = factory->CreateViewModel<TeamViewModel, API::Model::Team>(
            std::make_shared<ModelWrapperContext<API::Model::Team>>(team));
        // Captures the item by value, because the local variable is gone by the time the command
        // runs.
        std::shared_ptr<Infrastructure::ICommand> command =
            std::make_shared<Infrastructure::RelayCommand<>>([item] { item->OnSelected(); });
        _items->push_back(CreatePlayerInfoItem(title, QString(), subText, item->ImageUri(), std::move(command)));
    };
    // The holder comes first. It gets a second entry if it is also among the clubs with the most
    // titles, as the two sources are not compared.
    if (info->TitleHolder)
        addClub(info->TitleHolder, Strings::Title_holder(), InfoEntryClubName(*info->TitleHolder));
    if (info->MostTitles && info->MostTitles->Teams) {
        for (const auto& team : *info->MostTitles->Teams) {
            // A club with the short name "ABC" and a count of 5 gives "ABC (5)"; each club gets
            // the same shared count.
            if (team)
                addClub(team, Strings::Most_titles(),
                        InfoEntryClubName(*team) % u" ("_s % info->MostTitles->Count % u")"_s);
        }
    }
    emit ItemsChanged();
}

void UniqueTournamentInfoViewModel::UpdateCore(ModelWrapper<API::Model::UniqueTournamentInfo>* other)
{
    auto* info = dynamic_cast<UniqueTournamentInfoViewModel*>(other);
    // Compares the list pointers, not their contents; the same list means there is nothing to
    // announce.
    if (!info || info->_items == _items)
        return;
    _items = info->_items;
    NotifyOfPropertyChange(QStringLiteral("Items"));
}

QList<QObject*> UniqueTournamentInfoViewModel::ItemObjects() const
{
    QList<QObject*> result;
    if (_items) {
        // The raw pointers own nothing; the shared entries in the list keep the objects alive.
        for (const auto& entry : *_items)
            result.append(entry.get());
    }
    return result;
}

} // namespace Qorvalynx::ViewModels::Items::LeagueDetails
