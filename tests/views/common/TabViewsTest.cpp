/*
 * Checks the notification settings tab and the app news tab through their QML views. Each test
 * resolves a view model from the container, activates it, shows it in a host window and reads
 * properties off the items the list created. The fixture first registers the registration fake, a
 * fixed feed address and a downloader that answers from memory, so those registrations are in
 * place before a tab is resolved. Both tests finish by requiring that the host collected no QML
 * warnings.
 */
#include "PageViewTestSupport.h"

#include "viewmodels/home/HomeTestSupport.h"

#include "api/newsfeed/IFeedDownloader.h"
#include "api/newsfeed/ISharedConfigSource.h"
#include "foundation/resources/Constants.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/Strings.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/tile/ILiveTileService.h"
#include "viewmodels/news/AppNewsItemViewModel.h"
#include "viewmodels/settings/NotificationSettingsItemViewModel.h"
#include "viewmodels/news/AppNewsTabViewModel.h"
#include "viewmodels/settings/NotificationsTabViewModel.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::PageViews;
using namespace Qt::StringLiterals;

namespace {

// Ignores the address and answers with the Document of the moment, so a test has to fill it before
// activating the tab that loads the feed. Left alone, it yields an empty byte array.
class TabViewsFeedDownloader final : public API::NewsFeed::IFeedDownloader
{
public:
    QByteArray Document;
    QCoro::Task<QByteArray> DownloadAsync(QUrl) override { co_return QByteArray(Document); }
};

struct TabViewsFixture : Tests::Home::HomeFixture
{
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    std::shared_ptr<TabViewsFeedDownloader> downloader = std::make_shared<TabViewsFeedDownloader>();
    std::unique_ptr<ViewHost> host;

    void SetUp() override
    {
        // The base set-up runs first and the window comes last, so the host is created with the
        // service registrations already made.
        HomeFixture::SetUp();
        RegisterNotificationServices(registration);
        auto config = std::make_shared<API::StaticSharedConfigSource>();
        config->RssFeedUrl = QUrl(u"https://news.qorvalynx.example/app.rss"_s);
        Infrastructure::IoC::RegisterSingleton<API::ISharedConfigSource>(config);
        Infrastructure::IoC::RegisterSingleton<API::NewsFeed::IFeedDownloader>(downloader);
        host = std::make_unique<ViewHost>(600, 900);
    }

    void TearDown() override
    {
        // The window goes first and the event loop is pumped once more, so work queued by its
        // destruction runs before the base fixture is taken down.
        host.reset();
        Pump();
        HomeFixture::TearDown();
    }

    static QQuickItem* RowAt(QQuickItem* list, int row)
    {
        // Stays null when the list has no item for that row, which includes rows it has not
        // instantiated. Callers therefore assert the result before using it.
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    }

    void ExpectNoWarnings() const
    {
        EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
    }
};

} // namespace

TEST_F(TabViewsFixture, NotificationSwitchesFollowTheirItemsAndAreDisabledWithPushOff)
{
    auto tab = Infrastructure::IoC::Resolve<ViewModels::Tabs::NotificationsTabViewModel>();
    tab->Activate();
    Pump();
    ASSERT_TRUE(tab->Items());
    ASSERT_TRUE(host->Show(tab.get()));
    auto* list = host->Find(u"NotificationsList"_s);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), tab->Items()->Count());

    using ViewModels::Other::NotificationSettings::NotificationSettingsItemViewModel;
    // Row 0 is a group header, recognised by its single visible text. The first real setting is
    // row 1, and the same index is used in the view model's items and in the list.
    auto* header = RowAt(list, 0);
    ASSERT_TRUE(header);
    EXPECT_TRUE(VisibleTexts(header).size() == 1);
    auto* settingItem = dynamic_cast<NotificationSettingsItemViewModel*>(tab->Items()->At(1).get());
    ASSERT_TRUE(settingItem);
    auto* row = RowAt(list, 1);
    ASSERT_TRUE(row);
    auto* toggle = row->findChild<QQuickItem*>(u"SettingSwitch"_s);
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_EQ(toggle->property("checked").toBool(), settingItem->Value());
    EXPECT_EQ(toggle->property("text").toString(),
              settingItem->Value() ? Localization::Strings::ToggleButtonOn() : Localization::Strings::ToggleButtonOff());
    EXPECT_TRUE(VisibleTexts(row).contains(settingItem->DisplayName()));

    // The switches line up down the list, on or off.
    const auto indicatorX = [](QQuickItem* control) {
        // The indicator's origin is mapped to scene coordinates, so positions stay comparable even
        // if the control itself moves or changes width. A control without an indicator gives -1.
        auto* indicator = control->property("indicator").value<QQuickItem*>();
        return indicator ? indicator->mapToScene(QPointF()).x() : -1;
    };
    const qreal column = indicatorX(toggle);

    // The user's toggle stores the setting.
    const bool before = settingItem->Value();
    // In Qt Quick Controls, toggle() flips the checked state but does not emit toggled, which is
    // reserved for user interaction. The second call emits that signal by name, so handlers bound
    // to it run as they would after a click.
    QMetaObject::invokeMethod(toggle, "toggle");
    QMetaObject::invokeMethod(toggle, "toggled");
    EXPECT_EQ(settingItem->Value(), !before);
    Pump();
    EXPECT_NEAR(indicatorX(toggle), column, 0.5) << "the switch stays in its column with its other state text";

    tab->SetIsPushEnabled(false);
    Pump();
    EXPECT_FALSE(toggle->isEnabled());
    ExpectNoWarnings();
}

TEST_F(TabViewsFixture, AnAppNewsRowShowsItsSeenMarkerAndColourOnceOpened)
{
    // One item with no picture element: the single row expected below and the hidden thumbnail
    // both depend on this.
    downloader->Document = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>"
                           "<item><guid>n1</guid><title>Release notes</title><link>https://news.qorvalynx.example/1</link>"
                           "<pubDate>Thu, 17 Dec 2026 11:00:00 GMT</pubDate><description>x</description></item>"
                           "</channel></rss>";
    auto tab = Infrastructure::IoC::Resolve<ViewModels::Tabs::AppNewsTabViewModel>();
    tab->Activate();
    // The feed arrives through a coroutine, so Items may still be null on the first polls; the
    // null check has to come before Count.
    ASSERT_TRUE(WaitUntil([&] { return tab->Items() && tab->Items()->Count() == 1; }));
    ASSERT_TRUE(host->Show(tab.get()));
    auto* list = host->Find(u"AppNewsList"_s);
    ASSERT_TRUE(list);
    auto* row = RowAt(list, 0);
    ASSERT_TRUE(row);
    // findChild searches the object tree regardless of visibility, so the marker is found while it
    // is still hidden.
    auto* seen = row->findChild<QQuickItem*>(u"SeenText"_s);
    auto* title = row->findChild<QQuickItem*>(u"Title"_s);
    ASSERT_TRUE(seen && title);
    EXPECT_EQ(title->property("text").toString(), u"Release notes"_s);
    EXPECT_FALSE(seen->isVisible());
    // An item without a picture shows no empty box in its place.
    auto* thumbnail = row->findChild<QQuickItem*>(u"Thumbnail"_s);
    ASSERT_TRUE(thumbnail);
    EXPECT_FALSE(thumbnail->isVisible());
    // The title's left edge, measured in the row's own coordinates, has to lie within 40 units of
    // the row's edge, which shows that no space is kept for the missing picture.
    EXPECT_LT(title->mapToItem(row, QPointF(0, 0)).x(), 40);
    // Taken before the item is opened, as the reference for the colour change checked below.
    const QColor unread = title->property("color").value<QColor>();

    auto* item = dynamic_cast<ViewModels::Other::News::AppNewsItemViewModel*>(tab->Items()->At(0).get());
    // Opens the item through its view model rather than by a click; the pump then lets the
    // bindings update the existing row.
    item->OnSelected();
    Pump();
    EXPECT_TRUE(seen->isVisible());
    EXPECT_EQ(seen->property("text").toString(), Localization::Strings::AppNewsViewSeen());
    EXPECT_NE(title->property("color").value<QColor>(), unread);
    EXPECT_EQ(title->property("color").value<QColor>().rgba(), Resources::Constants::QorvalynxBlack40Brush().Color.rgba());
    ExpectNoWarnings();
}
