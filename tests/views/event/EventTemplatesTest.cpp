/*
 * Builds one QML template at a time over a real item view model and checks that values set on the
 * view model reach the elements built from it. Build makes the template and hands it the view
 * model through its item property; Shown and Text then look elements up by object name below the
 * current root. The engine's warnings are gathered in a list that the template tests check as
 * their last step, because TearDown does not look at it. The plain test at the end checks the rule
 * for null and empty values without any scene.
 */
#include "EventViewTestSupport.h"

#include "controls/images/PackageUrlInterceptor.h"
#include "viewmodels/event/EventTestSupport.h"

#include "api/model/Incident.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "localization/Strings.h"
#include "resources/DataTemplates/DetailTemplateValues.h"
#include "viewmodels/items/event/EventDetailsHeaderViewModel.h"
#include "viewmodels/items/event/EventInfoViewModel.h"
#include "viewmodels/items/incidents/PenaltyIncidentViewModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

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
    void SetUp() override
    {
        EventPageTestBase::SetUp();
        // The templates read their texts through the view model, so the strings must be in place
        // before the first Build.
        InstallTemplateStrings();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(u"qrc:/"_s);
        Controls::PackageUrlInterceptor::Install(engine.get());
        // The connection has no context object and lasts as long as the engine, so TearDown must
        // destroy the engine while this fixture still exists.
        QObject::connect(engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const auto& warning : warnings) {
                // Pictures from the fake service's addresses cannot load here; that is no fault of
                // the markup.
                if (warning.description().contains(u"QQuickImage"_s))
                    continue;
                Warnings.append(warning.toString());
            }
        });
    }
    void TearDown() override
    {
        // The item goes before the engine that made it, because its bindings still run in that
        // engine.
        root.reset();
        engine.reset();
        EventPageTestBase::TearDown();
    }

    // Each call replaces the root, so element pointers taken from an earlier template are dead
    // afterwards. The item is set after creation, which means the markup must first stand having
    // no item. The template does not own the view model; the caller keeps it alive. A template
    // that cannot be created fails the test with the component's error text and gives null.
    QQuickItem* Build(const QString& templateName, QObject* item)
    {
        QQmlComponent component(engine.get());
        component.setData(("import QtQuick\nimport Qorvalynx.Resources\n" + templateName + " { width: 400 }").toUtf8(),
                          QUrl(u"qrc:/TemplateScene.qml"_s));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (root)
            root->setProperty("item", QVariant::fromValue(item));
        return root.get();
    }
    // Visibility here is the effective one: an element inside a hidden panel counts as hidden. A
    // name that is not found fails the test, so a misspelt name cannot pass as a hidden element.
    bool Shown(const QString& name) const
    {
        auto* element = FindItem(root.get(), name);
        EXPECT_TRUE(element) << name.toStdString();
        return element && element->isVisible();
    }
    QString Text(const QString& name) const
    {
        auto* element = FindItem(root.get(), name);
        EXPECT_TRUE(element) << name.toStdString();
        return element ? element->property("text").toString() : QString();
    }

    // The record type is deduced from the argument, so a caller names just the view model type.
    // The record travels to the factory inside a context object.
    template<typename T, typename Record>
    std::shared_ptr<T> Create(const std::shared_ptr<Record>& record)
    {
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<T>(
            std::make_shared<ViewModels::ModelWrapperContext<Record>>(record));
    }

    // Declared before the root, so the root is destroyed first even without TearDown.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickItem> root;
    QStringList Warnings;
};

// Both directions of a switch are tried on one built template, so the bindings have to follow the
// changes and not just the first values.
TEST_F(EventTemplatesTest, HeaderSwitchesSidesPanelsAndTellsNullFromEmpty)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted());
    auto header = Create<ViewModels::Items::EventDetailsHeaderViewModel>(event);
    ASSERT_TRUE(Build(u"EventDetailsHeaderTemplate"_s, header.get()));

    EXPECT_TRUE(Shown(u"NotStartedPanel"_s));
    EXPECT_FALSE(Shown(u"StartedPanel"_s));
    header->SetIsNotStarted(false);
    EXPECT_FALSE(Shown(u"NotStartedPanel"_s));
    EXPECT_TRUE(Shown(u"StartedPanel"_s));

    // The two sub-team panels take the place of the two team buttons; collapsing them brings the
    // home button back.
    header->SetSubTeamsVisibility(Visibility::Visible);
    EXPECT_FALSE(Shown(u"HomeTeamButton"_s));
    EXPECT_FALSE(Shown(u"AwayTeamButton"_s));
    EXPECT_TRUE(Shown(u"FirstSubTeamPanel"_s));
    EXPECT_TRUE(Shown(u"SecondSubTeamPanel"_s));
    header->SetSubTeamsVisibility(Visibility::Collapsed);
    EXPECT_TRUE(Shown(u"HomeTeamButton"_s));
    EXPECT_FALSE(Shown(u"FirstSubTeamPanel"_s));

    // Only a null half-time score or competition name hides its element; an empty one shows.
    EXPECT_TRUE(header->HalftimeScore().isNull());
    EXPECT_FALSE(Shown(u"HalftimeText"_s));
    header->SetHalftimeScore(u"(1 - 0)"_s);
    EXPECT_TRUE(Shown(u"HalftimeText"_s));
    EXPECT_EQ(Text(u"HalftimeText"_s), u"(1 - 0)"_s);
    // This literal is empty but not null, unlike a default QString, so the element stays visible
    // with no text.
    header->SetHalftimeScore(u""_s);
    EXPECT_TRUE(Shown(u"HalftimeText"_s));
    header->SetTournamentDetailsName(u"Cup"_s);
    EXPECT_TRUE(Shown(u"TournamentBar"_s));
    header->SetTournamentDetailsName(u""_s);
    EXPECT_TRUE(Shown(u"TournamentBar"_s));

    // A change of a team's name reaches the name at once.
    header->HomeTeam()->SetName(u"Renamed"_s);
    EXPECT_EQ(Text(u"HomeNameText"_s), u"Renamed"_s);
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join(u'\n').toStdString();
}

TEST_F(EventTemplatesTest, InfoRowsFollowTheirOwnVisibility)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    // The figure is put on the record before the view model is made; the attendance row is then
    // expected to show without a setter call.
    event->Attendance = 1000;
    auto info = Create<ViewModels::Items::EventInfoViewModel>(event);
    ASSERT_TRUE(Build(u"EventInfoTemplate"_s, info.get()));
    EXPECT_TRUE(Shown(u"AttendanceRow"_s));
    EXPECT_EQ(Text(u"TitleText"_s), Localization::Strings::DetailsPageViewInfo());

    info->SetVenueVisibility(Visibility::Visible);
    info->SetRefereeVisibility(Visibility::Visible);
    info->SetRedCardVisibility(Visibility::Visible);
    info->SetYellowCardVisibility(Visibility::Visible);
    info->SetRefereeAverageCardsVisibility(Visibility::Visible);
    // One row is closed in the same batch that opens the others, which shows that the rows do not
    // share a switch.
    info->SetAttendanceVisibility(Visibility::Collapsed);
    EXPECT_FALSE(Shown(u"AttendanceRow"_s));
    EXPECT_TRUE(Shown(u"VenueRow"_s));
    info->SetRedCardVisibility(Visibility::Collapsed);
    EXPECT_FALSE(Shown(u"RedCardImage"_s));
    EXPECT_FALSE(Shown(u"RedCardText"_s));
    EXPECT_TRUE(Shown(u"YellowCardImage"_s));
    EXPECT_TRUE(Shown(u"AverageCardsCaption"_s));
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join(u'\n').toStdString();
}

TEST_F(EventTemplatesTest, PenaltyRowsShowALaterDescriptionOnBothSides)
{
    // The same incident data goes through both templates, since the test picks the template
    // itself. The template name is added to the messages to tell the two passes apart.
    for (const auto& templateName : { u"HomePenaltyTemplate"_s, u"AwayPenaltyTemplate"_s }) {
        auto incident = std::make_shared<API::Model::Incident>();
        incident->SetIncidentType(u"penalty"_s);
        incident->ScoringTeam = 2;
        incident->Sport = Sport::Football();
        auto penalty = Create<ViewModels::Items::PenaltyIncidentViewModel>(incident);
        // A null description first hides the text, so the later one has to make it appear in a
        // template already built.
        penalty->SetSubText(QString());
        ASSERT_TRUE(Build(templateName, penalty.get()));
        EXPECT_FALSE(Shown(u"SubText"_s)) << templateName.toStdString();
        penalty->SetSubText(u"Missed"_s);
        EXPECT_TRUE(Shown(u"SubText"_s)) << templateName.toStdString();
        EXPECT_EQ(Text(u"SubText"_s), u"Missed"_s) << templateName.toStdString();
    }
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join(u'\n').toStdString();
}

// The first three properties all hold a valid QVariant, so the helper has to look inside at the
// string or the pointer. A property never set gives an invalid QVariant, and a null object must be
// answered with false as well.
TEST(DetailTemplateValuesTest, TellsNullTextsFromEmptyOnes)
{
    QObject item;
    item.setProperty("NullText", QString());
    item.setProperty("EmptyText", u""_s);
    item.setProperty("NoObject", QVariant::fromValue<QObject*>(nullptr));
    EXPECT_FALSE(Resources::DetailTemplateValues::HasValue(&item, u"NullText"_s));
    EXPECT_TRUE(Resources::DetailTemplateValues::HasValue(&item, u"EmptyText"_s));
    EXPECT_FALSE(Resources::DetailTemplateValues::HasValue(&item, u"NoObject"_s));
    EXPECT_FALSE(Resources::DetailTemplateValues::HasValue(&item, u"Missing"_s));
    EXPECT_FALSE(Resources::DetailTemplateValues::HasValue(nullptr, u"NullText"_s));
}

} // namespace
} // namespace Qorvalynx::Tests
