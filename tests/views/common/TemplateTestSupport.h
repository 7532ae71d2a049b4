#pragma once

#include "viewmodels/common/ItemsTestFixture.h"

#include "api/model/Category.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "localization/BindableStrings.h"
#include "viewmodels/common/EventViewModel.h"

#include "common/ViewTestHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace Qorvalynx::Tests {

// The list items' services over fakes, plus the shared view-test host to show row templates in.
// Any QML warning fails the test at once, but where a test expects them.
class TemplateTest : public ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        _strings = std::make_unique<Localization::BindableStrings>();
        ViewModels::ViewModel::SetStrings(_strings.get());
        host.onWarning = [this](const QString& warning) {
            if (!expectWarnings)
                ADD_FAILURE() << "QML warning: " << warning.toStdString();
        };
    }

    void TearDown() override
    {
        host.Clear();
        ViewModels::ViewModel::SetStrings(nullptr);
        ItemsTest::TearDown();
    }

    // A template of the resources module in the window: `TemplateName { width: 420 }`.
    QQuickItem* Show(const QString& templateName, QObject* item = nullptr) { return host.ShowTemplate(templateName, item, 420); }

    // A match of the sport in the status, under way for half an hour: Rovers 2, United 1, in the "Cup".
    std::shared_ptr<API::Model::Event> MakeMatch(const std::shared_ptr<API::Model::Sport>& sport,
                                                 const std::shared_ptr<API::Model::Status>& status)
    {
        using namespace Qt::StringLiterals;
        auto event = std::make_shared<API::Model::Event>();
        event->Id = 77;
        event->Sport = sport;
        event->Status = status;
        event->HomeTeam = MakeItemTeam(771, u"Rovers"_s);
        event->AwayTeam = MakeItemTeam(772, u"United"_s);
        event->Tournament = std::make_shared<API::Model::Tournament>();
        event->Tournament->Id = 90;
        event->Tournament->Name = u"Cup"_s;
        event->Tournament->Category = std::make_shared<API::Model::Category>();
        event->Tournament->Category->Sport = sport;
        event->HomeScore = std::make_shared<API::Model::Score>();
        event->HomeScore->Current = 2;
        event->AwayScore = std::make_shared<API::Model::Score>();
        event->AwayScore->Current = 1;
        event->StartTimestamp = Now() - 1800;
        return event;
    }

    // The match's row as the games list builds it.
    std::shared_ptr<ViewModels::Items::EventViewModel> Row(std::shared_ptr<API::Model::Event> event)
    {
        auto context = std::make_shared<ViewModels::ModelWrapperContext<API::Model::Event>>(std::move(event));
        context->WithPropertyOfType<ViewModels::Contexts::ApplicationContext>(ViewModels::Contexts::ApplicationContext::AllGames);
        return Build<ViewModels::Items::EventViewModel>(context);
    }

    static QQuickItem* Part(QQuickItem* row, const char* name)
    {
        auto* part = row->findChild<QQuickItem*>(QString::fromLatin1(name));
        EXPECT_TRUE(part) << "no element " << name;
        return part;
    }
    static QColor ColorOf(QQuickItem* row, const char* name)
    {
        auto* part = Part(row, name);
        return part ? part->property("color").value<QColor>() : QColor();
    }

    // Pictures the package does not ship (flags, logos) are not the templates' fault.
    ViewTestHost host { QSize(480, 640), false, { QStringLiteral("Cannot open") } };
    QQmlEngine& engine = host.engine;
    QQuickWindow& window = host.window;
    const QStringList& warningsSeen = host.warnings;
    bool expectWarnings = false;

private:
    std::unique_ptr<Localization::BindableStrings> _strings;
};

} // namespace Qorvalynx::Tests
