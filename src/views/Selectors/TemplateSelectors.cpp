/*
 * Decides which row template an item gets by testing its type and, where the type is not enough,
 * its properties or its model. Most selectors hand an ordered rule table to SelectByRules; those
 * that also depend on a side, a kind or a flag spell out their tests by hand. Selectors of match
 * lists pass event rows through SelectEventTemplate to a nested selector, normally one that looks
 * at sport and status. Nothing is cached, so an item whose state has changed can get another name
 * at the next call. An empty name means that no rule applied.
 */
#include "TemplateSelectors.h"

#include "api/model/Event.h"
#include "api/model/Incident.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "viewmodels/items/EventViewModel.h"
#include "viewmodels/items/incidents/IncidentViewModel.h"

namespace Qorvalynx::Views::Selectors {

namespace {

// Compares the pointed-to values, not the pointers, so two separately created objects for the same
// sport or status can match. A null on either side is no match, and neither are two nulls.
template <class T>
bool SameShared(const std::shared_ptr<T>& value, const std::shared_ptr<T>& shared)
{
    return value && shared && *value == *shared;
}

// The incident's sport is basketball.
bool IsBasketballIncident(const QObject* item)
{
    // qobject_cast gives null for a null item as well as for an item of another class, so callers
    // need no check of their own.
    const auto* incident = qobject_cast<const ViewModels::Items::IncidentViewModel*>(item);
    // An item that is no incident and an incident without a model both end as a null model, which
    // counts as not basketball.
    const auto model = incident ? incident->Model() : nullptr;
    return model && SameShared(model->Sport, API::Model::Sport::Basketball());
}

// Home or away: the home/away template; neither: none.
QString BySide(const QObject* item, const QString& home, const QString& away)
{
    // The home flag is tested first, so it wins if both flags are set. Both names arrive as
    // arguments, which means the caller has read both properties before the side is known.
    if (BoolProperty(item, "IsHomeIncident"))
        return home;
    if (BoolProperty(item, "IsAwayIncident"))
        return away;
    return {};
}

} // namespace

// A tennis match that has not started gets the football row, the general row while it is in
// progress, and the football row again once finished. A football match keeps the football row
// through all of these.
QString EventTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    const auto* row = qobject_cast<const ViewModels::Items::EventViewModel*>(item);
    if (!row)
        return {};
    const auto event = row->Model();
    // The item is known to be an event row even without its model, so it gets the general row and
    // not an empty name.
    if (!event)
        return EventTemplate();
    // The sport comes before the status, so football is settled whatever its status. An event with
    // no sport fails this test and is judged by its status alone.
    if (SameShared(event->Sport, API::Model::Sport::Football()))
        return FootballEventTemplate();
    if (SameShared(event->Status, API::Model::Status::Finished()))
        return FootballEventTemplate();
    if (SameShared(event->Status, API::Model::Status::NotStarted()))
        return FootballEventTemplate();
    // A match of another sport with no status also ends here, because a null status equals neither
    // of the two above.
    return EventTemplate();
}

// Passing null clears the nested selector, after which event rows get the fallback name.
void EventRowsSelector::SetNestedEventSelector(DataTemplateSelector* selector)
{
    // Setting the same selector again sends no signal, so bindings on the property are not
    // evaluated again for nothing.
    if (_eventTemplateSelector == selector)
        return;
    _eventTemplateSelector = selector;
    // Sent after the store, so that a handler reading the property sees the new selector.
    emit eventTemplateSelectorChanged();
}

// The fallback stands in for a missing selector only. When a nested selector is set and answers
// with an empty name, that empty name is returned as it is.
QString EventRowsSelector::SelectEventTemplate(const QObject* item, const QString& fallback) const
{
    // The QPointer reads as null once the selector has been destroyed, so a deleted selector leads
    // to the fallback and not to a dangling call.
    return _eventTemplateSelector ? _eventTemplateSelector->SelectTemplateFor(item) : fallback;
}

// Type tests run from top to bottom and the first match returns. Only the tournament row needs a
// second look at the item, to tell pinned leagues from the others.
QString GamesTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    if (IsOfType(item, "EventViewModel"))
        return SelectEventTemplate(item);
    // The flag is read at each call, so pinning or unpinning a league changes the name given at
    // the next one.
    if (IsOfType(item, "TournamentViewModel"))
        return BoolProperty(item, "IsInPinnedLeagues") ? PinnedLeaguesTournamentTemplate() : TournamentTemplate();
    if (IsOfType(item, "CategoryViewModel"))
        return CategoryTemplate();
    if (IsOfType(item, "PinnedLeaguesCategoryViewModel"))
        return PinnedLeaguesCategoryTemplate();
    if (IsOfType(item, "PinnedLeaguesEmptyStateItemViewModel"))
        return PinnedLeaguesEmptyStateTemplate();
    return {};
}

// Tournament rows get one template here whether or not the league is pinned; the flag that the
// games list reads is not consulted.
QString FavoritesTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    if (IsOfType(item, "EventViewModel"))
        return SelectEventTemplate(item);
    if (IsOfType(item, "TournamentViewModel"))
        return TournamentTemplate();
    if (IsOfType(item, "FavoritesDateInfoHeaderViewModel"))
        return DateInfoHeaderTemplate();
    if (IsOfType(item, "EmptyItemViewModel"))
        return EmptyItemTemplate();
    // The separator takes EmptyTemplate, while the empty item above takes EmptyItemTemplate. The
    // two names are easy to mix up and stand for different rows.
    if (IsOfType(item, "ItemSeparatorViewModel"))
        return EmptyTemplate();
    return {};
}

// The header item is one class for several headings, so its MatchesHeaderType picks the template;
// the other rows are settled by type alone.
QString MatchesTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    if (IsOfType(item, "EventViewModel"))
        return SelectEventTemplate(item);
    if (IsOfType(item, "TournamentViewModel"))
        return TournamentTemplate();
    if (IsOfType(item, "MatchesHeaderViewModel")) {
        // Type 0 gives the head to head header and 3 gives the shared last and next header. A
        // value such as 5 gives an empty name, so a new header type needs a case here.
        switch (IntProperty(item, "MatchesHeaderType")) {
        case 0: // head to head
            return Head2HeadHeaderTemplate();
        case 1: // last matches of the home team
        case 2: // last matches of the away team
        case 3: // next matches of the home team
        case 4: // next matches of the away team
            return LastNextMatchesTemplate();
        default:
            return {};
        }
    }
    if (IsOfType(item, "LastMatchesFilterSelectorViewModel"))
        return LastMatchesFilterSelectorTemplate();
    // This class name has no ViewModel ending, unlike the others tested in these selectors.
    if (IsOfType(item, "NextMatchesEmptyStateItem"))
        return NextMatchesEmptyTemplate();
    return {};
}

// Without a nested selector an event row ends with an empty name here, since no fallback is
// passed; tournament and round rows do not depend on it.
QString LeagueMatchesTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    if (IsOfType(item, "EventViewModel"))
        return SelectEventTemplate(item);
    if (IsOfType(item, "TournamentViewModel"))
        return TournamentTemplate();
    if (IsOfType(item, "RoundInfoViewModel"))
        return RoundTemplate();
    return {};
}

QString PlayerMatchesTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    // The other match lists leave the fallback empty; this one passes its own EventTemplate, so
    // event rows still get a name without a nested selector. The fallback is the same for every
    // sport and status.
    if (IsOfType(item, "EventViewModel"))
        return SelectEventTemplate(item, EventTemplate());
    if (IsOfType(item, "TournamentViewModel"))
        return TournamentTemplate();
    return {};
}

// Walks the rules in the order given and stops at the first type that matches, so a rule for a
// base class hides later rules for its subclasses. A null item or one that no rule covers gives an
// empty name.
QString TableTemplateSelector::SelectByRules(const QObject* item, std::initializer_list<Rule> rules) const
{
    if (!item)
        return {};
    for (const Rule& rule : rules) {
        // The template name is read only for the matching rule; the accessors of the other rules
        // are not called.
        if (IsOfType(item, rule.Type))
            return rule.Template(this);
    }
    return {};
}

// The ranking row and the tournament section title are item classes of their own here, so no
// property of the item has to be read.
QString LeaguesTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = LeaguesTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("TournamentViewModel", S, TournamentTemplate),
        QORV_RULE("CategoryViewModel", S, CategoryTemplate),
        QORV_RULE("CategoryTournamentsSectionViewModel", S, SectionTitleTemplate),
        QORV_RULE("GroupHeaderViewModel", S, GroupHeaderTemplate),
        QORV_RULE("RankingItemViewModel", S, RankingItemTemplate),
        QORV_RULE("Euro2016ItemViewModel", S, Euro2016ItemTemplate),
    });
}

// Several template names do not follow the item class: a highlight gets the media item template,
// and the tournament info gets plain LeagueInfoTemplate. Look the pair up in this table and do not
// derive one from the other.
QString LeagueDetailsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = LeagueDetailsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("LeagueInfoHeaderViewModel", S, LeagueInfoHeaderTemplate),
        QORV_RULE("EventHighlightViewModel", S, LeagueInfoMediaItemTemplate),
        QORV_RULE("FeaturedMatchViewModel", S, LeagueInfoFeaturedMatchTemplate),
        QORV_RULE("TeamViewModel", S, LeagueInfoTeamTemplate),
        QORV_RULE("TournamentViewModel", S, LeagueInfoTournamentTemplate),
        QORV_RULE("UniqueTournamentFactViewModel", S, LeagueInfoFactTemplate),
        QORV_RULE("UniqueTournamentInfoViewModel", S, LeagueInfoTemplate),
        QORV_RULE("MoreNewsItemViewModel", S, LeagueMoreNewsTemplate),
    });
}

// The category item is the heading above its players, so it maps to the header template and not to
// one named after a category.
QString LeagueTopStatsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = LeagueTopStatsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("TopPlayerCategoryViewModel", S, TopPlayerHeaderTemplate),
        QORV_RULE("TopPlayerViewModel", S, TopPlayerTemplate),
    });
}

QString StandingsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = StandingsTabTemplateSelector;
    // The standings' info line derives from the plain info line: both get the info template.
    return SelectByRules(item, {
        QORV_RULE("TournamentTableRowViewModel", S, TableRowTemplate),
        QORV_RULE("TournamentTableHeaderViewModel", S, TableHeaderTemplate),
        QORV_RULE("TournamentDescriptionViewModel", S, TableDescriptionTemplate),
        QORV_RULE("TournamentTableInfoViewModel", S, InfoItemTemplate),
        QORV_RULE("InfoItemViewModel", S, InfoItemTemplate),
    });
}

// The position header takes HeaderTemplate, whose name says nothing of positions; within this list
// it is the only header.
QString SquadTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = SquadTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("PlayerViewModel", S, PlayerTemplate),
        QORV_RULE("SquadPositionHeaderViewModel", S, HeaderTemplate),
    });
}

// The group rule and the item rule give separate names, so a group row and the rows of its figures
// are never built from the same template choice unless both properties are given the same text.
QString PlayerStatisticsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = PlayerStatisticsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("PlayerStatisticsGroupViewModel", S, StatisticsGroupTemplate),
        QORV_RULE("PlayerStatisticsItemViewModel", S, StatisticItemTemplate),
    });
}

// Uses the same statistics item class as the player's statistics tab, but separates rows with
// ItemSeparatorViewModel in place of a group row.
QString EventPlayerStatisticsDialogTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = EventPlayerStatisticsDialogTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("ItemSeparatorViewModel", S, ItemSeparatorTemplate),
        QORV_RULE("PlayerStatisticsItemViewModel", S, StatisticItemTemplate),
    });
}

// EmptyItemViewModel acts as the header row in this list, whereas the favorites list gives the
// same class its empty item template.
QString StatisticsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = StatisticsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("EventStatisticsItemViewModel", S, ItemTemplate),
        QORV_RULE("EmptyItemViewModel", S, HeaderTemplate),
    });
}

// Each type test settles the row: once it matches, the function returns, even if the name is empty
// because the side is unknown. Types that exist for both sides go through BySide, and basketball
// matters for goals and periods only.
QString DetailsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    if (!item)
        return {};
    if (IsOfType(item, "GoalIncidentViewModel")) {
        // A goal of neither side goes on through the other tests, none of which it passes.
        const bool basketball = IsBasketballIncident(item);
        // Side and sport together choose among four names: a home goal in basketball gives
        // BasketballHomeGoalIncidentTemplate, an away goal in football gives
        // AwayGoalIncidentTemplate.
        if (BoolProperty(item, "IsHomeIncident"))
            return basketball ? BasketballHomeGoalIncidentTemplate() : HomeGoalIncidentTemplate();
        if (BoolProperty(item, "IsAwayIncident"))
            return basketball ? BasketballAwayGoalIncidentTemplate() : AwayGoalIncidentTemplate();
        return {};
    }
    if (IsOfType(item, "SubstitutionIncidentViewModel"))
        return BySide(item, HomeSubstitutionIncidentTemplate(), AwaySubstitutionIncidentTemplate());
    if (IsOfType(item, "CardIncidentViewModel"))
        return BySide(item, HomeCardIncidentTemplate(), AwayCardIncidentTemplate());
    // Injury time belongs to no side, so neither side flag is read.
    if (IsOfType(item, "InjuryTimeIncidentViewModel"))
        return InjuryTimeIncidentTemplate();
    // A period row is the same for both sides and varies by sport alone. An incident without a
    // model or sport gets the general period template.
    if (IsOfType(item, "PeriodIncidentViewModel"))
        return IsBasketballIncident(item) ? BasketballPeriodIncidentTemplate() : PeriodIncidentTemplate();
    if (IsOfType(item, "PenaltyIncidentViewModel"))
        return BySide(item, HomePenaltyTemplate(), AwayPenaltyTemplate());
    // The taker row has its own pair of templates, apart from the pair for the penalty itself.
    if (IsOfType(item, "PenaltyTakerIncidentViewModel"))
        return BySide(item, HomePenaltyTakerTemplate(), AwayPenaltyTakerTemplate());
    // Sets and games of the point-by-point list are settled by type, with no side or sport
    // involved.
    if (IsOfType(item, "PointByPointSetViewModel"))
        return PointByPointSetTemplate();
    if (IsOfType(item, "PointByPointGameViewModel"))
        return PointByPointGameTemplate();
    return {};
}

// The category header and the choices header are separate classes, so the two heading levels get
// different templates without reading a property.
QString EventOddsTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = EventOddsTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("OddsCategoryHeaderViewModel", S, CategoryHeaderTemplate),
        QORV_RULE("OddsChoicesHeaderViewModel", S, ChoicesHeaderTemplate),
        QORV_RULE("OddsChoicesViewModel", S, ChoicesTemplate),
    });
}

QString LineupsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = LineupsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("TeamViewModel", S, TeamTemplate),
        QORV_RULE("LineupsPlayerViewModel", S, PlayerTemplate),
        QORV_RULE("BasketballLineupsPlayerViewModel", S, BasketballPlayerTemplate),
        QORV_RULE("BasketballLineupsSortSelectorViewModel", S, BasketballSortSelectorTemplate),
    });
}

// Batting has an extra info row that bowling, fall of wicket and partnership lack, so the four
// sections do not have the same set of rules.
QString InningsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = InningsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("BattingLineHeaderViewModel", S, BattingLineHeaderTemplate),
        QORV_RULE("BattingLineRowViewModel", S, BattingLineRowTemplate),
        QORV_RULE("BattingLineExtraInfoViewModel", S, BattingLineExtraInfoTemplate),
        QORV_RULE("BowlingLineHeaderViewModel", S, BowlingLineHeaderTemplate),
        QORV_RULE("BowlingLineRowViewModel", S, BowlingLineRowTemplate),
        QORV_RULE("FallOfWicketHeaderViewModel", S, FallOfWicketHeaderTemplate),
        QORV_RULE("FallOfWicketRowViewModel", S, FallOfWicketRowTemplate),
        QORV_RULE("PartnershipHeaderViewModel", S, PartnershipHeaderTemplate),
        QORV_RULE("PartnershipRowViewModel", S, PartnershipRowTemplate),
    });
}

// These are the same six pairs as in FootballRankingsTabTemplateMapper. The mapper wants the exact
// class, whereas a rule here also accepts a subclass.
QString FootballRankingsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = FootballRankingsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("FifaRankingItemViewModel", S, FifaRankingItemTemplate),
        QORV_RULE("UefaRankingItemViewModel", S, UefaRankingItemTemplate),
        QORV_RULE("FifaRankingHeaderViewModel", S, FifaRankingHeaderTemplate),
        QORV_RULE("UefaRankingHeaderViewModel", S, UefaRankingHeaderTemplate),
        QORV_RULE("InfoItemViewModel", S, InfoItemTemplate),
        QORV_RULE("LastUpdatedViewModel", S, LastUpdatedTemplate),
    });
}

QString RugbyRankingsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = RugbyRankingsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("RugbyRankingHeaderViewModel", S, RugbyRankingHeaderTemplate),
        QORV_RULE("RugbyRankingItemViewModel", S, RugbyRankingItemTemplate),
        QORV_RULE("InfoItemViewModel", S, InfoItemTemplate),
        QORV_RULE("LastUpdatedViewModel", S, LastUpdatedTemplate),
    });
}

// The ranking row's class is the general CategoryRankingViewModel, yet its template is the tennis
// one. This table has no rule for a ranking header.
QString TennisRankingsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = TennisRankingsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("CategoryRankingViewModel", S, TennisRankingItemTemplate),
        QORV_RULE("InfoItemViewModel", S, InfoItemTemplate),
        QORV_RULE("LastUpdatedViewModel", S, LastUpdatedTemplate),
    });
}

// Header and driver rows are told apart by class and then by the same Type numbers. With Type 1 a
// header gives QualificationsHeaderTemplate and a driver gives QualificationsItemTemplate.
QString FormulaRaceResultsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    if (IsOfType(item, "FormulaSessionDriverHeaderViewModel")) {
        // A number outside 0 to 2 gives an empty name here and in the switch below, so a new kind
        // needs a case in both.
        switch (IntProperty(item, "Type")) {
        case 0:
            return PracticeHeaderTemplate();
        case 1:
            return QualificationsHeaderTemplate();
        case 2:
            return RaceHeaderTemplate();
        default:
            return {};
        }
    }
    if (IsOfType(item, "FormulaSessionDriverViewModel")) {
        switch (IntProperty(item, "Type")) {
        case 0:
            return PracticeItemTemplate();
        case 1:
            return QualificationsItemTemplate();
        case 2:
            return RaceItemTemplate();
        default:
            return {};
        }
    }
    return {};
}

// Drivers and teams each have a header class and a row class, so four rules cover the list without
// reading any property.
QString FormulaSeasonStandingsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = FormulaSeasonStandingsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("FormulaDriverRankingHeaderViewModel", S, DriverRankingHeaderTemplate),
        QORV_RULE("FormulaDriverRankingViewModel", S, DriverRankingRowTemplate),
        QORV_RULE("FormulaTeamRankingHeaderViewModel", S, TeamRankingHeaderTemplate),
        QORV_RULE("FormulaTeamRankingViewModel", S, TeamRankingRowTemplate),
    });
}

// A race is drawn with the circuit template and a standings entry with the ranking template, so
// here too the names do not follow the classes.
QString FormulaSeasonTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = FormulaSeasonTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("FormulaRaceViewModel", S, CircuitItemTemplate),
        QORV_RULE("FormulaStandingsItemViewModel", S, RankingItemTemplate),
        QORV_RULE("FormulaSeasonGroupHeaderItemViewModel", S, GroupHeaderTemplate),
    });
}

// Holds the same six pairs as SearchTabTemplateMapper. An item of a class derived from
// TeamViewModel gets TeamTemplate here but nothing from the mapper.
QString SearchTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = SearchTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("TeamViewModel", S, TeamTemplate),
        QORV_RULE("TournamentViewModel", S, TournamentTemplate),
        QORV_RULE("PlayerViewModel", S, PlayerTemplate),
        QORV_RULE("SearchCategoryHeaderViewModel", S, CategoryHeaderTemplate),
        QORV_RULE("SearchSportHeaderViewModel", S, SportHeaderTemplate),
        QORV_RULE("SearchLoadMoreViewModel", S, MoreItemsTemplate),
    });
}

// A suggested team is also a TeamViewModel: with the two rules swapped it would get TeamTemplate,
// and SuggestedTeamTemplate would never be chosen. Keep each suggested rule above its plain one.
QString FavoritesEditorTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = FavoritesEditorTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("SuggestedTeamViewModel", S, SuggestedTeamTemplate),
        QORV_RULE("TeamViewModel", S, TeamTemplate),
        QORV_RULE("SuggestedTournamentViewModel", S, SuggestedTournamentTemplate),
        QORV_RULE("TournamentViewModel", S, TournamentTemplate),
        QORV_RULE("SuggestedPlayerViewModel", S, SuggestedPlayerTemplate),
        QORV_RULE("PlayerViewModel", S, PlayerTemplate),
        QORV_RULE("SuggestedFavoritesEditorSportHeaderViewModel", S, SuggestedSportHeaderTemplate),
        QORV_RULE("FavoritesEditorSportHeaderViewModel", S, SportHeaderTemplate),
        QORV_RULE("FavoritesEditorCategoryHeaderViewModel", S, CategoryHeaderTemplate),
    });
}

// A plain SportViewModel serves as the section heading in this list, hence the header template.
QString NotificationsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = NotificationsTabTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("SportViewModel", S, SportHeaderTemplate),
        QORV_RULE("NotificationSettingsItemViewModel", S, SettingItemTemplate),
    });
}

QString QorvalynxNewsTabTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    // One item class has two row sizes, so the flag decides; any item of this class gets a name,
    // large or small.
    if (IsOfType(item, "QorvalynxNewsItemViewModel"))
        return BoolProperty(item, "IsLarge") ? LargeItemTemplate() : SmallItemTemplate();
    return {};
}

// MenuItemViewModel must stay last. If it came first, the account entry, which is also a menu
// item, would be drawn as a plain entry.
QString SplitViewTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    using S = SplitViewTemplateSelector;
    return SelectByRules(item, {
        QORV_RULE("AppNewsMenuItemViewModel", S, AppNewsMenuItemTemplate),
        QORV_RULE("QorvalynxNewsMenuItemViewModel", S, QorvalynxNewsMenuItemTemplate),
        QORV_RULE("AccountMenuItemViewModel", S, AccountMenuItemTemplate),
        QORV_RULE("MenuItemViewModel", S, MenuItemTemplate),
    });
}

} // namespace Qorvalynx::Views::Selectors
