/*
 * Turns a standings table model into the texts, live flag, column titles and competition item of
 * its header. Initialize stores the full titles first and then lets UpdateFullStandingsData choose
 * between them and the short ones, which it derives from the model at that moment. That method can
 * be called again when the full-columns setting changes. UpdateCore takes over another header's
 * finished values, and selection is passed on to the competition item.
 */
#include "viewmodels/competition/TournamentTableHeaderViewModel.h"

#include "api/model/TournamentTableRow.h"
#include "api/model/Tournament.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"

using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items::Standings {

TournamentTableHeaderViewModel::TournamentTableHeaderViewModel()
    : _applicationSettings(Infrastructure::IoC::Resolve<Settings::IApplicationSettings>())
{
}

QStringList TournamentTableHeaderViewModel::ColumnTitles(const std::optional<QList<QString>>& order,
                                                         const std::optional<API::JsonMap<QString>>& titles)
{
    QStringList result;
    if (!order)
        return result;
    // Two lookups per column: the key gives a title in the table's map, and that title gives the
    // localized text. With the order {a, b} and a title for a only, the result is the localized
    // title of a followed by an empty string.
    const auto& headers = Localization::StringResources::LocalizedStandingsHeaders();
    for (const QString& key : *order) {
        // A key without a title gets an empty column title, so that titles and values stay aligned.
        const QString title = titles ? titles->Value(key) : QString();
        result.append(title.isNull() ? QString() : headers.Get(title));
    }
    return result;
}

void TournamentTableHeaderViewModel::Initialize(const ContextPtr& context)
{
    const auto table = context ? context->Model : nullptr;
    if (!table)
        return;
    SetTableName(table->Name);
    bool isLive = false;
    if (table->TableRows) {
        // One live row is enough to mark the whole table as live; null rows are skipped, and a
        // table without rows is not live.
        for (const auto& row : *table->TableRows)
            isLive = isLive || (row && row->IsLive);
    }
    SetIsLive(isLive);
    SetLiveString(Strings::StandingsViewLive());
    SetLastUpdated(Helpers::DateTimeUtilities::FromTimeStampToDateString(
        table->UpdatedAtTimestamp, QString::fromLatin1(LastUpdatedDateFormat)));
    if (table->Tournament) {
        // The sport is held by the table, so it is put on the competition before the item is
        // created from it; the context carries the same sport.
        table->Tournament->SetSport(table->Sport);
        auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
        SetTournament(factory->CreateViewModel<Items::TournamentViewModel, API::Model::Tournament>(
            std::make_shared<Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(table->Tournament,
                                                                                               table->Sport)));
    }
    SetPosition(QString::fromLatin1(PositionString));
    SetTeam(Strings::StandingsTeam());
    // Must come before UpdateFullStandingsData, which copies these titles when the setting asks
    // for full columns.
    SetFullTableFields(ColumnTitles(table->TableKeysOrder, table->TotalTableKeys));
    UpdateFullStandingsData();
}

void TournamentTableHeaderViewModel::UpdateCore(ModelWrapper<API::Model::TournamentTable>* other)
{
    auto* header = dynamic_cast<TournamentTableHeaderViewModel*>(other);
    if (!header)
        return;
    SetTableName(header->TableName());
    SetIsLive(header->IsLive());
    SetLiveString(header->LiveString());
    SetLastUpdated(header->LastUpdated());
    SetTournament(header->Tournament());
    SetPosition(header->Position());
    SetTeam(header->Team());
    SetTableFields(header->TableFields());
    SetFullTableFields(header->FullTableFields());
    SetFullStandingsEnabled(header->FullStandingsEnabled());
}

void TournamentTableHeaderViewModel::UpdateFullStandingsData()
{
    // Only the short titles need the model. Without one they stay as they were, while the flag
    // still follows the setting.
    const auto table = Model();
    const bool full = _applicationSettings->IsFullStandingsEnabled();
    if (full)
        SetTableFields(FullTableFields());
    else if (table)
        SetTableFields(ColumnTitles(table->FilteredTableKeysOrder, table->FilteredTableKeys));
    SetFullStandingsEnabled(full);
    // Raised on each call, whichever branch ran.
    NotifyOfPropertyChange(QStringLiteral("TableFields"));
}

bool TournamentTableHeaderViewModel::CanSelect() const
{
    // A header without a competition item cannot be selected; otherwise the item decides.
    const auto tournament = Tournament();
    return tournament && tournament->CanSelect();
}

void TournamentTableHeaderViewModel::OnSelected()
{
    if (const auto tournament = Tournament())
        tournament->OnSelected();
}

} // namespace Qorvalynx::ViewModels::Items::Standings
