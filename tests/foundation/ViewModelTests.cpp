/*
 * Exercises the view-model base layer against small local records: a context that stores values by
 * type or by name, a wrapper that merges a newer row into an existing one, a shared strings
 * object, and typed contexts that write into the records handed to them. The tests build their own
 * objects and compare pointers as well as values, since keeping or replacing an object is part of
 * the behaviour. The strings object is reached through static functions and outlives a test, so
 * the test that sets it also resets it.
 */
#include <gtest/gtest.h>

#include "MergeTestViewModels.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/contexts/TypedContexts.h"

#include <QSignalSpy>

using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Contexts;
using namespace Qorvalynx::Tests;
using namespace Qorvalynx::Infrastructure;
using namespace Qt::StringLiterals;

namespace {

// Base of a two-level hierarchy whose shared pointers convert to each other but are different
// types, which is what the key test needs.
struct Team
{
    virtual ~Team() = default;
    QString Name;
};
struct NationalTeam : Team
{
};

// Stand-ins for the service's records, with the members the typed contexts set.
struct Sport
{
    QString Slug;
};
struct Category
{
    QString Name;
};
struct Season
{
    int Year = 0;
};
struct Tournament
{
    // The leading :: names the type, because from here on the plain name inside this struct means
    // the member.
    std::shared_ptr<::Sport> Sport;
    std::shared_ptr<::Category> Category;
    std::shared_ptr<::Season> Season;
};
struct Section
{
    // No list and an empty list are different states; the section tests rely on that.
    std::optional<QList<std::shared_ptr<Tournament>>> Tournaments;
};

} // namespace

TEST(ViewModelContextTest, ValuesAreKeptPerTypeAndPerNameSeparately)
{
    ViewModelContext context;
    // The second value of the same type replaces the first, and the call returns the context so
    // that it can be chained.
    context.WithPropertyOfType(ApplicationContext::Favorites).WithPropertyOfType(ApplicationContext::Search);
    context.WithNamedPropertyOfType(u"Flag"_s, false).WithNamedPropertyOfType(u"Flag"_s, true);
    EXPECT_EQ(context.GetPropertyOfType<ApplicationContext>(), ApplicationContext::Search);
    EXPECT_TRUE(context.GetNamedPropertyOfType<bool>(u"Flag"_s));

    // Named and typed values do not see each other.
    EXPECT_THROW(context.GetPropertyOfType<bool>(), KeyNotFoundException);
    // Spelling the type's name as the key does not reach the value that was stored by type.
    EXPECT_THROW(context.GetNamedPropertyOfType<ApplicationContext>(u"ApplicationContext"_s), KeyNotFoundException);

    // A name that exists with another type is a cast failure, not a missing key. A null name is
    // refused both when reading and when writing.
    EXPECT_THROW(context.GetNamedPropertyOfType<int>(u"Flag"_s), InvalidCastException);
    EXPECT_THROW(context.GetNamedPropertyOfType<int>(QString()), ArgumentNullException);
    EXPECT_THROW(context.WithNamedPropertyOfType(QString(), 1), ArgumentNullException);
    // The variant with a default does not throw for a null name; it gives the fallback, just as it
    // does for an unknown one.
    EXPECT_EQ(context.GetNamedPropertyOfTypeOrDefault(QString(), 4), 4);
    EXPECT_EQ(context.GetNamedPropertyOfTypeOrDefault(u"Missing"_s, 5), 5);

    ViewModelContext empty;
    // Asking with a default stores nothing: the plain read on the next line still finds no value.
    EXPECT_EQ(empty.GetPropertyOfTypeOrDefault(ApplicationContext::Details), ApplicationContext::Details);
    EXPECT_THROW(empty.GetPropertyOfType<ApplicationContext>(), KeyNotFoundException);

    // The key is the declared type: a derived value stored as itself is not found as its base.
    context.WithPropertyOfType(std::make_shared<NationalTeam>());
    EXPECT_THROW(context.GetPropertyOfType<std::shared_ptr<Team>>(), KeyNotFoundException);
    // The explicit template argument makes the base pointer the key. A null pointer stored this
    // way counts as present, so reading it returns null instead of throwing.
    context.WithPropertyOfType<std::shared_ptr<Team>>(std::shared_ptr<Team>());
    EXPECT_EQ(context.GetPropertyOfType<std::shared_ptr<Team>>(), nullptr); // a stored empty value
}

TEST(ModelWrapperTest, ARecordEqualByIdKeepsTheFirstObjectAndOnlyChangedValuesAreAnnounced)
{
    // Both rows have id 7, so they stand for the same record, while title and score differ.
    auto row = MakeRow(7, u"old"_s, 1);
    const auto first = row->Model();
    auto fresh = MakeRow(7, u"new"_s, 2);
    QSignalSpy spy(row.get(), &PropertyChangedBase::PropertyChanged);

    row->Update(static_cast<ViewModel*>(fresh.get()));

    EXPECT_EQ(row->Model(), first) << "the row keeps its first record object";
    EXPECT_EQ(row->LatestModel(), fresh->Model()) << "what the latest reply said stays at hand";
    EXPECT_EQ(row->Context(), fresh->Context());
    // The names are compared in order and in full. The context was replaced too, but it is not
    // announced because the record is the same by id.
    std::vector<QString> names;
    for (const auto& call : spy)
        names.push_back(call.at(0).toString());
    EXPECT_EQ(names, (std::vector<QString> { u"Title"_s, u"Score"_s }));
    EXPECT_EQ(row->Title(), u"new"_s);
    EXPECT_EQ(row->updates, 1);

    // The same values again: nothing at all is announced.
    spy.clear();
    // The temporary row lives until the end of this statement, long enough for the raw pointer to
    // be valid during the update.
    row->Update(static_cast<ViewModel*>(MakeRow(7, u"new"_s, 2).get()));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(row->Model(), first);

    // Another record replaces the wrapped one and is announced with its context.
    auto other = MakeRow(8, u"new"_s, 2);
    row->Update(static_cast<ViewModel*>(other.get()));
    names.clear();
    for (const auto& call : spy)
        names.push_back(call.at(0).toString());
    // The spy was last cleared before the silent update, so it holds the signals of this one
    // alone. Title "new" and score 2 are unchanged, which leaves the context first and then the
    // model.
    EXPECT_EQ(names, (std::vector<QString> { u"Context"_s, u"Model"_s }));
    EXPECT_EQ(row->Model(), other->Model());
    EXPECT_EQ(row->LatestModel(), other->Model());
}

TEST(ModelWrapperTest, ForeignViewModelChangesNothingAndUntypedInitializeIsRefused)
{
    auto row = MakeRow(1, u"row"_s);
    auto header = MakeHeader(u"header"_s);
    // A header is a different view model type. UpdateCore has to notice that and leave before it
    // touches the row or its update counter.
    row->UpdateCore(static_cast<ViewModel*>(header.get()));
    EXPECT_EQ(row->Title(), u"row"_s);
    EXPECT_EQ(row->updates, 0);
    EXPECT_THROW(row->Initialize(std::make_shared<ViewModelContext>()), NotImplementedException);
}

TEST(ViewModelTest, StringsIsAnEmptyObjectUntilTheLocalizationSetsIt)
{
    ASSERT_NE(ViewModel::Strings(), nullptr);
    auto header = MakeHeader(u"h"_s);
    EXPECT_EQ(header->property("Strings").value<QObject*>(), ViewModel::Strings());
    // This object is local to the test, so the static pointer must be reset before the test ends
    // or it would dangle.
    QObject strings;
    ViewModel::SetStrings(&strings);
    EXPECT_EQ(ViewModel::Strings(), &strings);
    ViewModel::SetStrings(nullptr);
    EXPECT_NE(ViewModel::Strings(), &strings);
}

TEST(TypedContextsTest, ContextsFillTheirValuesAndAdjustTheWrappedRecord)
{
    InfoItemViewModelContext hidden(u"text"_s, false);
    EXPECT_EQ(hidden.InfoImageVisibility, Visibility::Collapsed);
    EXPECT_EQ(InfoItemViewModelContext(u"t"_s, true).InfoImageVisibility, Visibility::Visible);
    EXPECT_EQ(RankingItemViewModelContext(RankingsType::WTA).RankingsType, RankingsType::WTA);
    EXPECT_EQ(GroupHeaderViewModelContext(GroupHeaderType::Leagues).GroupHeaderType, GroupHeaderType::Leagues);

    auto sport = std::make_shared<Sport>(Sport { u"football"_s });
    auto category = std::make_shared<Category>(Category { u"England"_s });
    auto season = std::make_shared<Season>(Season { 2024 });
    auto tournament = std::make_shared<Tournament>();
    // The third argument picks the constructor: a category, a season or a list. Each writes into
    // the tournament it is given, so the changes show on the shared object.
    BaseTournamentViewModelContext<Tournament> withCategory(tournament, sport, category);
    EXPECT_EQ(tournament->Sport, sport);
    EXPECT_EQ(tournament->Category, category);
    BaseTournamentViewModelContext<Tournament> withSeason(tournament, sport, season);
    EXPECT_EQ(tournament->Season, season);
    EXPECT_FALSE(withSeason.Tournaments.has_value());
    // The braces make a list of one tournament, and the category moves to fourth place.
    BaseTournamentViewModelContext<Tournament> withList(std::make_shared<Tournament>(), sport, { tournament }, category);
    ASSERT_TRUE(withList.Tournaments.has_value());
    EXPECT_EQ(withList.Tournaments->size(), 1);

    auto bare = std::make_shared<Section>();
    // A section without a list stays without one; the context does not create an empty list.
    BaseCategoryTournamentsSectionViewModelContext<Section, Sport> noList(bare, sport);
    EXPECT_FALSE(bare->Tournaments.has_value());
    auto full = std::make_shared<Section>();
    // The null entry makes sure that setting the sport on the tournaments steps over missing ones.
    full->Tournaments = QList<std::shared_ptr<Tournament>> { std::make_shared<Tournament>(), nullptr };
    BaseCategoryTournamentsSectionViewModelContext<Section, Sport> withTournaments(full, sport);
    EXPECT_EQ(full->Tournaments->at(0)->Sport, sport);
    EXPECT_EQ(withTournaments.Sport, sport);

    // The incidents are passed by pointer but copied: clearing the source list below leaves the
    // context with its one incident. A null pointer means no incidents and leaves the optional
    // unset.
    QList<std::shared_ptr<int>> incidents { std::make_shared<int>(1) };
    InteractiveLineupsPlayerViewModelContext<Team, int, Category> player(std::make_shared<Team>(), &incidents,
        category, InteractiveLineupsTeamType::Away, InteractiveLineupsPositionType::Goalkeeper, 99);
    incidents.clear();
    ASSERT_TRUE(player.Incidents.has_value());
    EXPECT_EQ(player.Incidents->size(), 1);
    InteractiveLineupsPlayerViewModelContext<Team, int, Category> noIncidents(std::make_shared<Team>(), nullptr,
        category, InteractiveLineupsTeamType::Home, InteractiveLineupsPositionType::Player, 1);
    EXPECT_FALSE(noIncidents.Incidents.has_value());
}
