/*
 * Builds one data template of the match page at a time around a real view model, then changes that
 * view model and checks that the built item follows, or deliberately does not. The fixture's
 * Create wraps a model record and gets the view model from the registered factory, and Build
 * replaces the previous template and leaves the new one in root, which the checks search by object
 * name. QML warnings gather in the host, and most tests end by requiring that there are none. The
 * last test checks the helper that decides whether a property has a value, without any template.
 */
#include "common/ViewTestHost.h"
#include "viewmodels/match/EventTestSupport.h"

#include "api/model/Incident.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "localization/ResourceContext.h"
#include "localization/Strings.h"
#include "services/navigation/RecordingNavigationService.h"
#include "viewmodels/common/TeamViewModel.h"
#include "resources/DataTemplates/DetailTemplateValues.h"
#include "viewmodels/match/EventDetailsHeaderViewModel.h"
#include "viewmodels/match/EventDetailsSimpleHeaderViewModel.h"
#include "viewmodels/match/EventInfoViewModel.h"
#include "viewmodels/match/incidents/PenaltyIncidentViewModel.h"
#include "viewmodels/team/FeaturedMatchViewModel.h"

#include <QTest>


using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using API::Model::Sport;
using API::Model::Status;
using ViewModels::Visibility;

namespace Qorvalynx::Tests {
namespace {

// One template of the match page at a time, given a real item view model.
class EventTemplatesTest : public EventPageTestBase
{
protected:
    // The base sets up first and the host is made after it; TearDown goes the other way, so the
    // host and its items are gone before the base is taken down.
    void SetUp() override
    {
        EventPageTestBase::SetUp();
        host = std::make_unique<ViewTestHost>(QSize(480, 640), false);
    }
    void TearDown() override
    {
        host.reset();
        EventPageTestBase::TearDown();
    }

    // The template alone, 400 wide, showing the item; the one built before goes.
    QQuickItem* Build(const QString& templateName, QObject* item)
    {
        // Root still points at the previous template here, so it is destroyed before the pointer
        // is overwritten. Item pointers found under the old root must not be used after this call.
        if (root)
            host->Destroy(root);
        root = host->ShowTemplate(templateName, item, 400);
        return root;
    }

    // T is named by the caller and Record is deduced from the argument. The factory is resolved
    // anew on each call, and the record travels inside a wrapper context, so the view model is
    // made from the very record the test holds.
    template<typename T, typename Record>
    std::shared_ptr<T> Create(const std::shared_ptr<Record>& record)
    {
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<T>(
            std::make_shared<ViewModels::ModelWrapperContext<Record>>(record));
    }

    std::unique_ptr<ViewTestHost> host;
    // Not owned: Build hands it back to the host to destroy before showing the next template.
    QQuickItem* root = nullptr;
};

TEST_F(EventTemplatesTest, HeaderSwitchesSidesPanelsAndTellsNullFromEmpty)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted());
    auto header = Create<ViewModels::Items::EventDetailsHeaderViewModel>(event);
    ASSERT_TRUE(Build(u"EventDetailsHeaderTemplate"_s, header.get()));

    EXPECT_TRUE(IsShown(root, u"NotStartedPanel"_s));
    EXPECT_FALSE(IsShown(root, u"StartedPanel"_s));
    // The change comes after the template is built, so this checks a live switch between the
    // panels and not just the first state.
    header->SetIsNotStarted(false);
    EXPECT_FALSE(IsShown(root, u"NotStartedPanel"_s));
    EXPECT_TRUE(IsShown(root, u"StartedPanel"_s));

    // The sub-team panels and the single team buttons exclude each other, so one property has to
    // move both groups in opposite directions.
    header->SetSubTeamsVisibility(Visibility::Visible);
    EXPECT_FALSE(IsShown(root, u"HomeTeamButton"_s));
    EXPECT_FALSE(IsShown(root, u"AwayTeamButton"_s));
    EXPECT_TRUE(IsShown(root, u"FirstSubTeamPanel"_s));
    EXPECT_TRUE(IsShown(root, u"SecondSubTeamPanel"_s));
    header->SetSubTeamsVisibility(Visibility::Collapsed);
    EXPECT_TRUE(IsShown(root, u"HomeTeamButton"_s));
    EXPECT_FALSE(IsShown(root, u"FirstSubTeamPanel"_s));

    // Only a null half-time score or competition name hides its element; an empty one shows.
    EXPECT_TRUE(header->HalftimeScore().isNull());
    EXPECT_FALSE(IsShown(root, u"HalftimeText"_s));
    header->SetHalftimeScore(u"(1 - 0)"_s);
    EXPECT_TRUE(IsShown(root, u"HalftimeText"_s));
    EXPECT_EQ(TextOf(root, u"HalftimeText"_s), u"(1 - 0)"_s);
    header->SetHalftimeScore(u""_s);
    EXPECT_TRUE(IsShown(root, u"HalftimeText"_s));
    header->SetTournamentDetailsName(u"Cup"_s);
    EXPECT_TRUE(IsShown(root, u"TournamentBar"_s));
    header->SetTournamentDetailsName(u""_s);
    EXPECT_TRUE(IsShown(root, u"TournamentBar"_s));

    // A change of a team's name reaches the name at once.
    header->HomeTeam()->SetName(u"Renamed"_s);
    EXPECT_EQ(TextOf(root, u"HomeNameText"_s), u"Renamed"_s);
    // The host has collected warnings since it was created, so checking at the end covers the
    // build and each change above. The texts are joined so that a failure prints them.
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

TEST_F(EventTemplatesTest, InfoRowsFollowTheirOwnVisibility)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    // Set before the view model is created, because the attendance row is expected to show without
    // its visibility being touched.
    event->Attendance = 1000;
    auto info = Create<ViewModels::Items::EventInfoViewModel>(event);
    ASSERT_TRUE(Build(u"EventInfoTemplate"_s, info.get()));
    EXPECT_TRUE(IsShown(root, u"AttendanceRow"_s));
    EXPECT_EQ(TextOf(root, u"TitleText"_s), Localization::Strings::DetailsPageViewInfo());

    // The attendance row goes off while the others go on, so a row bound to another row's property
    // would be caught.
    info->SetVenueVisibility(Visibility::Visible);
    info->SetRefereeVisibility(Visibility::Visible);
    info->SetRedCardVisibility(Visibility::Visible);
    info->SetYellowCardVisibility(Visibility::Visible);
    info->SetRefereeAverageCardsVisibility(Visibility::Visible);
    info->SetAttendanceVisibility(Visibility::Collapsed);
    EXPECT_FALSE(IsShown(root, u"AttendanceRow"_s));
    EXPECT_TRUE(IsShown(root, u"VenueRow"_s));
    // One property governs both the card image and its text, and the yellow card must stay when
    // the red one goes.
    info->SetRedCardVisibility(Visibility::Collapsed);
    EXPECT_FALSE(IsShown(root, u"RedCardImage"_s));
    EXPECT_FALSE(IsShown(root, u"RedCardText"_s));
    EXPECT_TRUE(IsShown(root, u"YellowCardImage"_s));
    EXPECT_TRUE(IsShown(root, u"AverageCardsCaption"_s));
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

TEST_F(EventTemplatesTest, PenaltyRowsShowALaterDescriptionOnBothSides)
{
    // The template is named directly, so both sides are tried although the incident's scoring team
    // stays 2. Each pass uses a fresh incident and view model, so the text set in the first pass
    // cannot help the second.
    for (const auto& templateName : { u"HomePenaltyTemplate"_s, u"AwayPenaltyTemplate"_s }) {
        auto incident = std::make_shared<API::Model::Incident>();
        incident->SetIncidentType(u"penalty"_s);
        incident->ScoringTeam = 2;
        incident->Sport = Sport::Football();
        auto penalty = Create<ViewModels::Items::PenaltyIncidentViewModel>(incident);
        // Starts from a null text so that the element is hidden when the row is built; the later
        // text then has to bring it back.
        penalty->SetSubText(QString());
        ASSERT_TRUE(Build(templateName, penalty.get()));
        EXPECT_FALSE(IsShown(root, u"SubText"_s)) << templateName.toStdString();
        penalty->SetSubText(u"Missed"_s);
        EXPECT_TRUE(IsShown(root, u"SubText"_s)) << templateName.toStdString();
        EXPECT_EQ(TextOf(root, u"SubText"_s), u"Missed"_s) << templateName.toStdString();
    }
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

TEST_F(EventTemplatesTest, FeaturedMatchAndSimpleHeaderSwitchTheirPanels)
{
    auto event = MakeMatch(Sport::Tennis(), Status::NotStarted());
    auto featured = Create<ViewModels::Items::TeamDetails::FeaturedMatchViewModel>(event);
    // The card's panels and score are driven through this nested view model, so the test stops
    // here if there is none.
    ASSERT_TRUE(featured->Event());
    ASSERT_TRUE(Build(u"FeaturedMatchTemplate"_s, featured.get()));
    EXPECT_EQ(TextOf(root, u"TitleText"_s), Localization::Strings::TeamDetailsFeaturedMatch());
    EXPECT_EQ(TextOf(root, u"MatchText"_s), featured->MatchInfo());
    EXPECT_TRUE(IsShown(root, u"NotStartedPanel"_s));
    EXPECT_FALSE(IsShown(root, u"StartedPanel"_s));
    // These changes are made one level below the card's own item, so the template must follow the
    // nested event's properties too.
    featured->Event()->SetIsNotStarted(false);
    featured->Event()->SetHomeScore(u"3"_s);
    EXPECT_FALSE(IsShown(root, u"NotStartedPanel"_s));
    EXPECT_TRUE(IsShown(root, u"StartedPanel"_s));
    EXPECT_EQ(TextOf(root, u"HomeScoreText"_s), u"3"_s);

    auto simple = Create<ViewModels::Items::EventDetailsSimpleHeaderViewModel>(event);
    // Root moves to the simple header here, so the same object names are now looked up in the new
    // template.
    ASSERT_TRUE(Build(u"EventDetailsSimpleHeaderTemplate"_s, simple.get()));
    simple->SetSubTeamsVisibility(Visibility::Visible);
    EXPECT_FALSE(IsShown(root, u"HomeTeamButton"_s));
    EXPECT_TRUE(IsShown(root, u"HomeSubTeam1Button"_s));
    EXPECT_TRUE(IsShown(root, u"AwaySubTeam2Button"_s));
    simple->SetSubTeamsVisibility(Visibility::Collapsed);
    EXPECT_TRUE(IsShown(root, u"HomeTeamButton"_s));
    EXPECT_FALSE(IsShown(root, u"SecondSubTeamPanel"_s));
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

// A featured match's team buttons keep the commands they took with the item; a null event leaves
// what the card showed below it; the title is written once, in the language of that moment.
TEST_F(EventTemplatesTest, FeaturedMatchKeepsItsFirstCommandsAndWhatANullEventLeaves)
{
    // The language outlives a single test, and a failed ASSERT returns early. Restoring it in a
    // destructor puts English back on every way out.
    struct Restore
    {
        ~Restore() { Localization::ResourceContext::SetLanguage(u"en"_s); }
    } restore;
    auto navigation = std::make_shared<Services::RecordingNavigationService>();
    // Registered before the view models are created, so that what they resolve from the container
    // is the recording service whose requests are read below.
    Infrastructure::IoC::RegisterSingleton<Services::INavigationService>(navigation);
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    auto featured = Create<ViewModels::Items::TeamDetails::FeaturedMatchViewModel>(event);
    ASSERT_TRUE(featured->Event());
    // Moves the card away from the not started state and gives it a known score, so that the null
    // event later has something definite to leave behind.
    featured->Event()->SetIsNotStarted(false);
    featured->Event()->SetHomeScore(u"2"_s);
    ASSERT_TRUE(Build(u"FeaturedMatchTemplate"_s, featured.get()));
    const QString title = TextOf(root, u"TitleText"_s);
    EXPECT_EQ(title, Localization::Strings::TeamDetailsFeaturedMatch());

    // Another home team shows its logo; the button still opens the first one (while it lives).
    const auto first = featured->Event()->HomeTeam();
    ASSERT_TRUE(first);
    auto otherTeam = MakeEventTeam(7, u"Other"_s);
    auto other = Create<ViewModels::Items::TeamViewModel>(otherTeam);
    other->SetImageUri(u"https://example.test/team/7.png"_s);
    featured->Event()->SetHomeTeam(other);
    // The logo follows the new team at once, in contrast to the button's command.
    EXPECT_EQ(ViewTestHost::FindItem(root, u"HomeLogo"_s)->property("uriSource").toString(), other->ImageUri());
    QQuickItem* homeButton = ViewTestHost::FindItem(root, u"HomeTeamButton"_s);
    ASSERT_TRUE(homeButton);
    // The signal is raised by name, which runs the button's handler without a simulated click.
    QMetaObject::invokeMethod(homeButton, "activated");
    ASSERT_EQ(navigation->Requests.size(), 1);
    const auto opened = navigation->Requests.back().Parameter.value<std::shared_ptr<API::Model::Team>>();
    ASSERT_TRUE(opened);
    // The first home team has id 1 and the replacement has id 7, so the id tells which command
    // ran.
    EXPECT_EQ(opened->Id, 1);

    // A null event: the score and its panel stay as they were.
    featured->SetEvent(nullptr);
    EXPECT_TRUE(IsShown(root, u"StartedPanel"_s));
    EXPECT_FALSE(IsShown(root, u"NotStartedPanel"_s));
    EXPECT_EQ(TextOf(root, u"HomeScoreText"_s), u"2"_s);
    EXPECT_EQ(TextOf(root, u"MatchText"_s), featured->MatchInfo());

    // Another language: the title stays as written.
    Localization::ResourceContext::SetLanguage(u"qps-ploc"_s);
    // Pending updates run first, so a title that did follow the language would have changed by
    // now.
    QCoreApplication::processEvents();
    // If both languages gave the same string, an unchanged title would prove nothing, so the test
    // stops.
    ASSERT_NE(Localization::Strings::TeamDetailsFeaturedMatch(), title);
    EXPECT_EQ(TextOf(root, u"TitleText"_s), title);
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

// A crest that cannot be had (an address that fails at once) leaves the team's placeholder in its
// place, in the match header, the featured match and the simple header alike.
TEST_F(EventTemplatesTest, ACrestThatFailsToLoadShowsTheTeamPlaceholder)
{
    const QString missing = u"qrc:/Assets/Images/no-such-crest.png"_s;
    // Generic because it is called with raw and shared pointers and with different header types. A
    // side without a team is skipped.
    const auto failCrests = [&](const auto& header) {
        for (const auto& team : { header->HomeTeam(), header->AwayTeam() })
            if (team)
                team->SetImageUri(missing);
    };
    // Finds the visible placeholder images by class name, keeps those whose picture has the
    // missing address, and checks that each picture failed while its placeholder is loaded and
    // opaque. An ASSERT in here leaves only the lambda, not the test.
    const auto expectPlaceholders = [&](int atLeast) {
        int pictures = 0;
        for (QQuickItem* item : root->findChildren<QQuickItem*>()) {
            if (!item->inherits("Qorvalynx::Controls::PlaceholderImageBase") || !item->isVisible())
                continue;
            auto* placeholder = item->findChild<QQuickItem*>(u"PART_PlaceholderImage"_s);
            auto* picture = item->findChild<QQuickItem*>(u"PART_Image"_s);
            ASSERT_TRUE(placeholder && picture);
            if (picture->property("source").toUrl() != QUrl(missing))
                continue;
            ++pictures;
            // The numbers are the Image status values of Qt Quick: 1 is ready, 2 loading and 3
            // error. Loading may still be under way, so it gets up to 5000 ms to end.
            QTest::qWaitFor([&] { return picture->property("status").toInt() != 2; }, 5000);
            EXPECT_EQ(picture->property("status").toInt(), 3) << "the address does not fail";
            EXPECT_EQ(placeholder->property("status").toInt(), 1) << qPrintable(item->objectName()) << " shows no placeholder";
            EXPECT_EQ(placeholder->opacity(), 1.0);
        }
        // Without this count the loop would pass when no picture had the missing address. The
        // callers ask for two, one for each side.
        EXPECT_GE(pictures, atLeast);
    };

    auto event = MakeMatch(Sport::Football(), Status::InProgress());
    auto header = Create<ViewModels::Items::EventDetailsHeaderViewModel>(event);
    // The address is set before Build, so the template meets the failing crest from its very first
    // load.
    failCrests(header.get());
    ASSERT_TRUE(Build(u"EventDetailsHeaderTemplate"_s, header.get()));
    expectPlaceholders(2);

    auto featured = Create<ViewModels::Items::TeamDetails::FeaturedMatchViewModel>(event);
    ASSERT_TRUE(featured->Event());
    failCrests(featured->Event());
    ASSERT_TRUE(Build(u"FeaturedMatchTemplate"_s, featured.get()));
    expectPlaceholders(2);

    auto simple = Create<ViewModels::Items::EventDetailsSimpleHeaderViewModel>(event);
    failCrests(simple);
    ASSERT_TRUE(Build(u"EventDetailsSimpleHeaderTemplate"_s, simple.get()));
    expectPlaceholders(2);
}

// The detail rows take their item as every list row does: null, or an item of another type, leaves
// what the row shows; only an item of the row's own type replaces it.
TEST_F(EventTemplatesTest, NullOrAnItemOfAnotherTypeLeavesTheDetailRowsAsTheyWere)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted());
    auto header = Create<ViewModels::Items::EventDetailsHeaderViewModel>(event);
    auto featured = Create<ViewModels::Items::TeamDetails::FeaturedMatchViewModel>(event);
    auto incident = std::make_shared<API::Model::Incident>();
    incident->SetIncidentType(u"penalty"_s);
    incident->Sport = Sport::Football();
    auto penalty = Create<ViewModels::Items::PenaltyIncidentViewModel>(incident);
    penalty->SetSubText(u"Missed"_s);

    // The pointers are borrowed from the view models above, which stay alive until the loop is
    // done.
    struct Case
    {
        QString templateName;
        QObject* item;
        QObject* stranger;
        QString element;
    };
    // Each stranger is a real item of another row: the header gets the penalty, the featured match
    // gets the header and the penalty gets the featured match. The element is one whose text comes
    // from the item.
    const Case cases[] = {
        { u"EventDetailsHeaderTemplate"_s, header.get(), penalty.get(), u"HomeNameText"_s },
        { u"FeaturedMatchTemplate"_s, featured.get(), header.get(), u"MatchText"_s },
        { u"HomePenaltyTemplate"_s, penalty.get(), featured.get(), u"SubText"_s },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.templateName.toStdString());
        ASSERT_TRUE(Build(row.templateName, row.item));
        const QString shown = TextOf(root, row.element);
        // An empty text would compare equal even after the row had been cleared, so there must be
        // something to keep.
        ASSERT_FALSE(shown.isEmpty());
        root->setProperty("item", QVariant::fromValue<QObject*>(nullptr));
        EXPECT_EQ(TextOf(root, row.element), shown);
        EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();

        root->setProperty("item", QVariant::fromValue(row.stranger));
        EXPECT_EQ(TextOf(root, row.element), shown);
        // The text alone could match by chance; the data root shows that the row still holds its
        // first item.
        EXPECT_EQ(root->property("dataRoot").value<QObject*>(), row.item);
        // Only the null step must be free of warnings. Those raised by the stranger are dropped
        // here so that they do not count against the next template.
        host->warnings.clear();
    }
}

TEST(DetailTemplateValuesTest, TellsNullTextsFromEmptyOnes)
{
    // A bare object with dynamic properties is enough, because the helper looks properties up by
    // name.
    QObject item;
    item.setProperty("NullText", QString());
    item.setProperty("EmptyText", u""_s);
    item.setProperty("NoObject", QVariant::fromValue<QObject*>(nullptr));
    EXPECT_FALSE(Resources::DetailTemplateValues::HasValue(&item, u"NullText"_s));
    EXPECT_TRUE(Resources::DetailTemplateValues::HasValue(&item, u"EmptyText"_s));
    // This property exists but holds a null pointer, while the next one was never set; both count
    // as having no value.
    EXPECT_FALSE(Resources::DetailTemplateValues::HasValue(&item, u"NoObject"_s));
    EXPECT_FALSE(Resources::DetailTemplateValues::HasValue(&item, u"Missing"_s));
    // A null item is accepted and has no value either.
    EXPECT_FALSE(Resources::DetailTemplateValues::HasValue(nullptr, u"NullText"_s));
}

} // namespace
} // namespace Qorvalynx::Tests
