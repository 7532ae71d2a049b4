/*
 * Gives each kind of list a class that turns a row's item into the name of the template that draws
 * it. The decision sits in SelectTemplateCore, which the selectors override on top of
 * DataTemplateSelector. EventRowsSelector adds a nested selector for match rows that can be
 * exchanged at run time, and TableTemplateSelector adds an ordered table of rules written with
 * QORV_RULE. Besides the template names, the nested selector pointer is the only state declared
 * here. A new item class therefore needs a rule in its selector and a choice with the same name in
 * the list's delegate.
 */
#pragma once

#include "DataTemplateSelector.h"

#include <QPointer>

// The template selectors of the lists. Each answers, per item, the name of the row template: one
// of its template name properties (QORV_TEMPLATE_NAME), or an empty name when no rule matches.
// Rules test the item's type in the order written; a subclass matches its base, so the more
// derived types come first. A list maps the names onto template files with a DelegateChooser:
//
//   GroupListView {
//       childTemplateSelector: GamesTabTemplateSelector { eventTemplateSelector: EventTemplateSelector {} }
//       delegate: DelegateChooser {
//           role: "templateKey"
//           DelegateChoice { roleValue: "FootballEventTemplate"; FootballEventTemplate { item: model.item } }
//           DelegateChoice { roleValue: "EventTemplate"; EventTemplate { item: model.item } }
//           DelegateChoice { roleValue: "TournamentTemplate"; PinnableTournamentTemplate { item: model.item } }
//           ...
//
// Selectors with an `eventTemplateSelector` hand event rows to it; without one, event rows get no
// template (the player's and team's match lists fall back to their `eventTemplate`).
namespace Qorvalynx::Views::Selectors {

// Football rows for football, and for any sport once finished or before the start; the general
// row (with sets, games, serve and batting) for other sports while they are not in one of those
// two states (in progress, postponed, interrupted, cancelled ...).
class EventTemplateSelector : public DataTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(EventTemplate, eventTemplate)
    QORV_TEMPLATE_NAME(FootballEventTemplate, footballEventTemplate)
public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    // Reads the event model behind the row, so the answer follows the match: the same item can
    // give a different name after its status changes.
    QString SelectTemplateCore(const QObject* item) const override;
};

// A selector that passes event rows on to a nested event selector.
class EventRowsSelector : public DataTemplateSelector
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Qorvalynx::Views::Selectors::DataTemplateSelector* eventTemplateSelector READ NestedEventSelector
                   WRITE SetNestedEventSelector NOTIFY eventTemplateSelectorChanged)
public:
    using DataTemplateSelector::DataTemplateSelector;

    // Null when no selector was set or when the one set has since been destroyed.
    DataTemplateSelector* NestedEventSelector() const { return _eventTemplateSelector; }
    // Accepts any template selector, not just EventTemplateSelector, so a list can bring its own
    // rules for match rows. The selector is not owned by this object.
    void SetNestedEventSelector(DataTemplateSelector* selector);

signals:
    // Tells that a different nested selector was set. A change inside the nested selector itself
    // does not send this signal.
    void eventTemplateSelectorChanged();

protected:
    // The nested selector's answer for an event row; `fallback` when none is set.
    QString SelectEventTemplate(const QObject* item, const QString& fallback = {}) const;

private:
    // A guarded pointer, because the selector's lifetime is managed elsewhere: it turns null when
    // the selector is destroyed, and event rows then use the fallback.
    QPointer<DataTemplateSelector> _eventTemplateSelector;
};

// Besides matches, this list shows pinned leagues in a group of their own, which is why
// tournaments and categories each have a plain and a pinned template and why there is a row for
// the empty pinned group.
class GamesTabTemplateSelector : public EventRowsSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TournamentTemplate, tournamentTemplate)
    QORV_TEMPLATE_NAME(PinnedLeaguesTournamentTemplate, pinnedLeaguesTournamentTemplate)
    QORV_TEMPLATE_NAME(CategoryTemplate, categoryTemplate)
    QORV_TEMPLATE_NAME(PinnedLeaguesCategoryTemplate, pinnedLeaguesCategoryTemplate)
    QORV_TEMPLATE_NAME(PinnedLeaguesEmptyStateTemplate, pinnedLeaguesEmptyStateTemplate)
public:
    using EventRowsSelector::EventRowsSelector;

protected:
    // Type decides first; among tournaments the IsInPinnedLeagues property then chooses between
    // the two tournament templates.
    QString SelectTemplateCore(const QObject* item) const override;
};

// Has both an EmptyItemTemplate and an EmptyTemplate. They belong to different item classes, so a
// list has to provide a delegate choice for each.
class FavoritesTabTemplateSelector : public EventRowsSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TournamentTemplate, tournamentTemplate)
    QORV_TEMPLATE_NAME(DateInfoHeaderTemplate, dateInfoHeaderTemplate)
    QORV_TEMPLATE_NAME(EmptyItemTemplate, emptyItemTemplate)
    QORV_TEMPLATE_NAME(EmptyTemplate, emptyTemplate)
public:
    using EventRowsSelector::EventRowsSelector;

protected:
    // Decides by type alone, except that event rows get whatever the nested selector answers.
    QString SelectTemplateCore(const QObject* item) const override;
};

// One LastNextMatchesTemplate serves four headings, the last and the next matches of either team;
// the template has to tell them apart from the item.
class MatchesTabTemplateSelector : public EventRowsSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TournamentTemplate, tournamentTemplate)
    QORV_TEMPLATE_NAME(Head2HeadHeaderTemplate, head2HeadHeaderTemplate)
    QORV_TEMPLATE_NAME(LastNextMatchesTemplate, lastNextMatchesTemplate)
    QORV_TEMPLATE_NAME(LastMatchesFilterSelectorTemplate, lastMatchesFilterSelectorTemplate)
    QORV_TEMPLATE_NAME(NextMatchesEmptyTemplate, nextMatchesEmptyTemplate)
public:
    using EventRowsSelector::EventRowsSelector;

protected:
    // Reads MatchesHeaderType for header items only; a type outside 0 to 4 leaves the header
    // without a template.
    QString SelectTemplateCore(const QObject* item) const override;
};

// Rounds divide the matches of a league here, and unlike the headers of the matches tab they come
// in one form with one template.
class LeagueMatchesTabTemplateSelector : public EventRowsSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TournamentTemplate, tournamentTemplate)
    QORV_TEMPLATE_NAME(RoundTemplate, roundTemplate)
public:
    using EventRowsSelector::EventRowsSelector;

protected:
    // A nested event selector is needed for match rows to get a name; tournament and round rows
    // work without one.
    QString SelectTemplateCore(const QObject* item) const override;
};

// The match lists of a player and of a team: event rows fall back to `eventTemplate` when no
// nested event selector is set.
class PlayerMatchesTabTemplateSelector : public EventRowsSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(EventTemplate, eventTemplate)
    QORV_TEMPLATE_NAME(TournamentTemplate, tournamentTemplate)
public:
    using EventRowsSelector::EventRowsSelector;

protected:
    // Passes the EventTemplate name as the fallback, which goes unused as long as a nested
    // selector is set.
    QString SelectTemplateCore(const QObject* item) const override;
};

// Adds no rules or templates; it gives the team's list a QML type of its own. A change to the
// player's selector therefore changes the team's list as well.
class TeamMatchesTabTemplateSelector : public PlayerMatchesTabTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PlayerMatchesTabTemplateSelector::PlayerMatchesTabTemplateSelector;
};

// A selector given by a table: item type (an "is" test) -> template name property.
class TableTemplateSelector : public DataTemplateSelector
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    // One line of a table: the item class to test for and the way to read the template name if the
    // test succeeds.
    struct Rule
    {
        // A view that does not own its text. The rules pass string literals, which live as long as
        // the program.
        std::string_view Type;
        // A plain function pointer that takes the selector as an argument, so a rule holds no
        // captured object. The name is read when the rule matches, which means a template name
        // changed from QML counts from the next call on.
        QString (*Template)(const TableTemplateSelector*);
    };
    // The rules are used only during the call and not stored, so a table may be written in place
    // as a temporary list.
    QString SelectByRules(const QObject* item, std::initializer_list<Rule> rules) const;
};

// Builds a rule from a class name, the selector class and one of its template name properties. The
// lambda captures nothing and so converts to a function pointer. The cast to Class is unchecked,
// so Class has to be the selector that runs the table, or one of its bases; the overrides ensure
// this by naming themselves as S.
#define QORV_RULE(TypeName, Class, Property) \
    Rule { TypeName, [](const TableTemplateSelector* s) { return static_cast<const Class*>(s)->Property(); } }

// Mixes navigation rows such as categories and tournaments with ranking and tournament entries of
// their own, each recognised by class.
class LeaguesTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TournamentTemplate, tournamentTemplate)
    QORV_TEMPLATE_NAME(CategoryTemplate, categoryTemplate)
    QORV_TEMPLATE_NAME(SectionTitleTemplate, sectionTitleTemplate)
    QORV_TEMPLATE_NAME(GroupHeaderTemplate, groupHeaderTemplate)
    QORV_TEMPLATE_NAME(RankingItemTemplate, rankingItemTemplate)
    QORV_TEMPLATE_NAME(Euro2016ItemTemplate, euro2016ItemTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// The page about a league puts very different rows into one list: facts, teams, a featured match,
// media and news. Most template names carry the LeagueInfo prefix to keep them apart from rows of
// the same item class in other lists.
class LeagueDetailsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(LeagueInfoHeaderTemplate, leagueInfoHeaderTemplate)
    QORV_TEMPLATE_NAME(LeagueInfoMediaItemTemplate, leagueInfoMediaItemTemplate)
    QORV_TEMPLATE_NAME(LeagueInfoFeaturedMatchTemplate, leagueInfoFeaturedMatchTemplate)
    QORV_TEMPLATE_NAME(LeagueInfoTeamTemplate, leagueInfoTeamTemplate)
    QORV_TEMPLATE_NAME(LeagueInfoTournamentTemplate, leagueInfoTournamentTemplate)
    QORV_TEMPLATE_NAME(LeagueInfoFactTemplate, leagueInfoFactTemplate)
    QORV_TEMPLATE_NAME(LeagueInfoTemplate, leagueInfoTemplate)
    QORV_TEMPLATE_NAME(LeagueMoreNewsTemplate, leagueMoreNewsTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    // A team here gives LeagueInfoTeamTemplate, while the same class in the search list gives
    // TeamTemplate; the choice depends on the list and not only on the item.
    QString SelectTemplateCore(const QObject* item) const override;
};

// Two levels only, a heading per statistic category and the players beneath it.
class LeagueTopStatsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TopPlayerHeaderTemplate, topPlayerHeaderTemplate)
    QORV_TEMPLATE_NAME(TopPlayerTemplate, topPlayerTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// InfoItemTemplate is reached from two rules, so the number of templates is smaller than the
// number of item classes.
class StandingsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TableRowTemplate, tableRowTemplate)
    QORV_TEMPLATE_NAME(TableHeaderTemplate, tableHeaderTemplate)
    QORV_TEMPLATE_NAME(TableDescriptionTemplate, tableDescriptionTemplate)
    QORV_TEMPLATE_NAME(InfoItemTemplate, infoItemTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// Players grouped by position. PlayerTemplate here is this list's own property and has no tie to
// the property of the same name in the search or lineups selectors.
class SquadTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(PlayerTemplate, playerTemplate)
    QORV_TEMPLATE_NAME(HeaderTemplate, headerTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// A group row introduces the statistics rows that belong to it, and both are flat rows of one
// list.
class PlayerStatisticsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(StatisticsGroupTemplate, statisticsGroupTemplate)
    QORV_TEMPLATE_NAME(StatisticItemTemplate, statisticItemTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// Close to the tab's selector above, but with a separator in place of the group row. The shared
// StatisticItemTemplate name is declared in each class separately, so setting one does not affect
// the other.
class EventPlayerStatisticsDialogTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(ItemSeparatorTemplate, itemSeparatorTemplate)
    QORV_TEMPLATE_NAME(StatisticItemTemplate, statisticItemTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// HeaderTemplate is given to EmptyItemViewModel, so an item of that class is not a blank row in
// this list.
class StatisticsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(ItemTemplate, itemTemplate)
    QORV_TEMPLATE_NAME(HeaderTemplate, headerTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// The incidents of the events tab and the tennis point-by-point list; goals and periods of a
// basketball match get their own rows.
class DetailsTabTemplateSelector : public DataTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(HomeGoalIncidentTemplate, homeGoalIncidentTemplate)
    QORV_TEMPLATE_NAME(AwayGoalIncidentTemplate, awayGoalIncidentTemplate)
    QORV_TEMPLATE_NAME(BasketballHomeGoalIncidentTemplate, basketballHomeGoalIncidentTemplate)
    QORV_TEMPLATE_NAME(BasketballAwayGoalIncidentTemplate, basketballAwayGoalIncidentTemplate)
    QORV_TEMPLATE_NAME(HomeSubstitutionIncidentTemplate, homeSubstitutionIncidentTemplate)
    QORV_TEMPLATE_NAME(AwaySubstitutionIncidentTemplate, awaySubstitutionIncidentTemplate)
    QORV_TEMPLATE_NAME(HomeCardIncidentTemplate, homeCardIncidentTemplate)
    QORV_TEMPLATE_NAME(AwayCardIncidentTemplate, awayCardIncidentTemplate)
    QORV_TEMPLATE_NAME(InjuryTimeIncidentTemplate, injuryTimeIncidentTemplate)
    QORV_TEMPLATE_NAME(PeriodIncidentTemplate, periodIncidentTemplate)
    QORV_TEMPLATE_NAME(BasketballPeriodIncidentTemplate, basketballPeriodIncidentTemplate)
    QORV_TEMPLATE_NAME(HomePenaltyTemplate, homePenaltyTemplate)
    QORV_TEMPLATE_NAME(AwayPenaltyTemplate, awayPenaltyTemplate)
    QORV_TEMPLATE_NAME(HomePenaltyTakerTemplate, homePenaltyTakerTemplate)
    QORV_TEMPLATE_NAME(AwayPenaltyTakerTemplate, awayPenaltyTakerTemplate)
    QORV_TEMPLATE_NAME(PointByPointSetTemplate, pointByPointSetTemplate)
    QORV_TEMPLATE_NAME(PointByPointGameTemplate, pointByPointGameTemplate)
public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    // Needs more than a rule table because side and sport also count. For an away card the class
    // leads to the card pair and IsAwayIncident then picks AwayCardIncidentTemplate; with neither
    // side flag set the name is empty.
    QString SelectTemplateCore(const QObject* item) const override;
};

// Headings of odds categories, headings of the choices and the choices themselves are three row
// kinds, told apart by class.
class EventOddsTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(CategoryHeaderTemplate, categoryHeaderTemplate)
    QORV_TEMPLATE_NAME(ChoicesHeaderTemplate, choicesHeaderTemplate)
    QORV_TEMPLATE_NAME(ChoicesTemplate, choicesTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// Basketball players have an item class of their own, so unlike in the details tab the sport is
// not read from the model.
class LineupsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TeamTemplate, teamTemplate)
    QORV_TEMPLATE_NAME(PlayerTemplate, playerTemplate)
    QORV_TEMPLATE_NAME(BasketballPlayerTemplate, basketballPlayerTemplate)
    QORV_TEMPLATE_NAME(BasketballSortSelectorTemplate, basketballSortSelectorTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// A cricket innings: each section has a header and a row template, and batting adds one for extra
// information. A new section needs both a property and a rule for each of its row kinds.
class InningsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(BattingLineHeaderTemplate, battingLineHeaderTemplate)
    QORV_TEMPLATE_NAME(BattingLineRowTemplate, battingLineRowTemplate)
    QORV_TEMPLATE_NAME(BattingLineExtraInfoTemplate, battingLineExtraInfoTemplate)
    QORV_TEMPLATE_NAME(BowlingLineHeaderTemplate, bowlingLineHeaderTemplate)
    QORV_TEMPLATE_NAME(BowlingLineRowTemplate, bowlingLineRowTemplate)
    QORV_TEMPLATE_NAME(FallOfWicketHeaderTemplate, fallOfWicketHeaderTemplate)
    QORV_TEMPLATE_NAME(FallOfWicketRowTemplate, fallOfWicketRowTemplate)
    QORV_TEMPLATE_NAME(PartnershipHeaderTemplate, partnershipHeaderTemplate)
    QORV_TEMPLATE_NAME(PartnershipRowTemplate, partnershipRowTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// The FIFA and UEFA tables have separate header and row templates, while the info line and the
// last-updated line are shared between them.
class FootballRankingsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(FifaRankingItemTemplate, fifaRankingItemTemplate)
    QORV_TEMPLATE_NAME(UefaRankingItemTemplate, uefaRankingItemTemplate)
    QORV_TEMPLATE_NAME(FifaRankingHeaderTemplate, fifaRankingHeaderTemplate)
    QORV_TEMPLATE_NAME(UefaRankingHeaderTemplate, uefaRankingHeaderTemplate)
    QORV_TEMPLATE_NAME(InfoItemTemplate, infoItemTemplate)
    QORV_TEMPLATE_NAME(LastUpdatedTemplate, lastUpdatedTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// One ranking table, so a single header and row template are enough; info and last-updated rows
// use the same item classes as the football and tennis rankings.
class RugbyRankingsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(RugbyRankingHeaderTemplate, rugbyRankingHeaderTemplate)
    QORV_TEMPLATE_NAME(RugbyRankingItemTemplate, rugbyRankingItemTemplate)
    QORV_TEMPLATE_NAME(InfoItemTemplate, infoItemTemplate)
    QORV_TEMPLATE_NAME(LastUpdatedTemplate, lastUpdatedTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// Has no header template, unlike the football and rugby rankings.
class TennisRankingsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TennisRankingItemTemplate, tennisRankingItemTemplate)
    QORV_TEMPLATE_NAME(InfoItemTemplate, infoItemTemplate)
    QORV_TEMPLATE_NAME(LastUpdatedTemplate, lastUpdatedTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// Header and rows of a session's results by the session's kind; a kind outside the three gets no
// template.
class FormulaRaceResultsTabTemplateSelector : public DataTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(PracticeHeaderTemplate, practiceHeaderTemplate)
    QORV_TEMPLATE_NAME(QualificationsHeaderTemplate, qualificationsHeaderTemplate)
    QORV_TEMPLATE_NAME(RaceHeaderTemplate, raceHeaderTemplate)
    QORV_TEMPLATE_NAME(PracticeItemTemplate, practiceItemTemplate)
    QORV_TEMPLATE_NAME(QualificationsItemTemplate, qualificationsItemTemplate)
    QORV_TEMPLATE_NAME(RaceItemTemplate, raceItemTemplate)
public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    // Combines two questions, header or driver row and which kind of session, into six names.
    // Header and rows of a session match only if their items carry the same Type value.
    QString SelectTemplateCore(const QObject* item) const override;
};

// Holds two tables, drivers and teams, with separate templates for each because their headers and
// rows come from different item classes.
class FormulaSeasonStandingsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(DriverRankingHeaderTemplate, driverRankingHeaderTemplate)
    QORV_TEMPLATE_NAME(DriverRankingRowTemplate, driverRankingRowTemplate)
    QORV_TEMPLATE_NAME(TeamRankingHeaderTemplate, teamRankingHeaderTemplate)
    QORV_TEMPLATE_NAME(TeamRankingRowTemplate, teamRankingRowTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// Shows the season's races and its standings in one list, divided by group headers.
class FormulaSeasonTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(CircuitItemTemplate, circuitItemTemplate)
    QORV_TEMPLATE_NAME(RankingItemTemplate, rankingItemTemplate)
    QORV_TEMPLATE_NAME(GroupHeaderTemplate, groupHeaderTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// Results of three kinds, teams, tournaments and players, under sport and category headings, with
// one more row for loading further items.
class SearchTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TeamTemplate, teamTemplate)
    QORV_TEMPLATE_NAME(TournamentTemplate, tournamentTemplate)
    QORV_TEMPLATE_NAME(PlayerTemplate, playerTemplate)
    QORV_TEMPLATE_NAME(CategoryHeaderTemplate, categoryHeaderTemplate)
    QORV_TEMPLATE_NAME(SportHeaderTemplate, sportHeaderTemplate)
    QORV_TEMPLATE_NAME(MoreItemsTemplate, moreItemsTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    // Also accepts subclasses of the listed items, which the exact lookup of the search mapper
    // does not.
    QString SelectTemplateCore(const QObject* item) const override;
};

// Suggestions derive from the team, tournament and player items and are tested first.
class FavoritesEditorTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(SuggestedTeamTemplate, suggestedTeamTemplate)
    QORV_TEMPLATE_NAME(TeamTemplate, teamTemplate)
    QORV_TEMPLATE_NAME(SuggestedTournamentTemplate, suggestedTournamentTemplate)
    QORV_TEMPLATE_NAME(TournamentTemplate, tournamentTemplate)
    QORV_TEMPLATE_NAME(SuggestedPlayerTemplate, suggestedPlayerTemplate)
    QORV_TEMPLATE_NAME(PlayerTemplate, playerTemplate)
    QORV_TEMPLATE_NAME(SuggestedSportHeaderTemplate, suggestedSportHeaderTemplate)
    QORV_TEMPLATE_NAME(SportHeaderTemplate, sportHeaderTemplate)
    QORV_TEMPLATE_NAME(CategoryHeaderTemplate, categoryHeaderTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    // Nine rules in which each suggested item comes directly before its plain counterpart; the
    // category header stands alone because it has no suggested form.
    QString SelectTemplateCore(const QObject* item) const override;
};

// Settings rows grouped under sports, where the sport item itself is the heading.
class NotificationsTabTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(SportHeaderTemplate, sportHeaderTemplate)
    QORV_TEMPLATE_NAME(SettingItemTemplate, settingItemTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    QString SelectTemplateCore(const QObject* item) const override;
};

// Large and small rows share one item class, so this selector reads a property and cannot be
// written as a rule table.
class QorvalynxNewsTabTemplateSelector : public DataTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(LargeItemTemplate, largeItemTemplate)
    QORV_TEMPLATE_NAME(SmallItemTemplate, smallItemTemplate)
public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    // An item of any other class gets an empty name; a news item without a true IsLarge gets the
    // small row.
    QString SelectTemplateCore(const QObject* item) const override;
};

// The three special side-menu entries derive from the plain entry and are tested first.
class SplitViewTemplateSelector : public TableTemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(AppNewsMenuItemTemplate, appNewsMenuItemTemplate)
    QORV_TEMPLATE_NAME(QorvalynxNewsMenuItemTemplate, qorvalynxNewsMenuItemTemplate)
    QORV_TEMPLATE_NAME(AccountMenuItemTemplate, accountMenuItemTemplate)
    QORV_TEMPLATE_NAME(MenuItemTemplate, menuItemTemplate)
public:
    using TableTemplateSelector::TableTemplateSelector;

protected:
    // A menu item class derived from the plain entry but not listed still gets MenuItemTemplate
    // from the last rule, so new entries show up as plain ones until they get a rule above it.
    QString SelectTemplateCore(const QObject* item) const override;
};

} // namespace Qorvalynx::Views::Selectors
