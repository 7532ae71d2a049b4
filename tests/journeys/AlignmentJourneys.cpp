// What lines up on screen: entries of one list share their indent and text style, switches of one
// page stand in one column, and a flyout opens over its own page where its button is.
#include "Journey.h"

#include "localization/Strings.h"

#include <QColor>
#include <QFont>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

using Localization::Strings;

class AlignmentJourney : public Journey
{
protected:
    static QRectF SceneRectOf(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // How a text is drawn: where it starts across, its size, weight and colour as a person sees it
    // (its opacity and that of everything holding it).
    struct TextLook
    {
        qreal Left = 0;
        int PixelSize = 0;
        int Weight = 0;
        QColor Color;
        qreal Opacity = 1;
    };
    static TextLook LookOf(const QQuickItem* text)
    {
        TextLook look;
        look.Left = SceneRectOf(text).left();
        const QFont font = text->property("font").value<QFont>();
        look.PixelSize = font.pixelSize();
        look.Weight = font.weight();
        look.Color = text->property("color").value<QColor>();
        for (const QQuickItem* item = text; item; item = item->parentItem())
            look.Opacity *= item->opacity();
        return look;
    }
    static void ExpectSameLook(const QQuickItem* text, const QQuickItem* like, bool sameLeft = true)
    {
        ASSERT_TRUE(text && like);
        const TextLook a = LookOf(text);
        const TextLook b = LookOf(like);
        const std::string what = QString(TextOf(text) + u" like "_s + TextOf(like)).toStdString();
        if (sameLeft)
            EXPECT_NEAR(a.Left, b.Left, 0.5) << what;
        EXPECT_EQ(a.PixelSize, b.PixelSize) << what;
        EXPECT_EQ(a.Weight, b.Weight) << what;
        EXPECT_EQ(a.Color, b.Color) << what;
        EXPECT_NEAR(a.Opacity, b.Opacity, 0.01) << what;
    }
    // The first item under `root` of the QML type of that name.
    static QQuickItem* FindType(QQuickItem* root, const char* type)
    {
        if (!root)
            return nullptr;
        if (QString::fromLatin1(root->metaObject()->className()).startsWith(QLatin1String(type) + u'_'))
            return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = FindType(child, type))
                return found;
        return nullptr;
    }
    // The text item that shows exactly this text (not a control named by it).
    QQuickItem* WaitForText(const QString& text)
    {
        QQuickItem* found = nullptr;
        WaitUntil([&] { return (found = FindText(text)) != nullptr && IsShown(found); });
        return found;
    }
};

// The side menu's "Sign in" is an entry like "Settings": the same size, weight, colour and
// brightness, its label where theirs start.
TEST_F(AlignmentJourney, TheSideMenusSignInEntryLooksLikeItsOtherEntries)
{
    DismissNotices();
    ASSERT_TRUE(OpenMenu());
    QQuickItem* signIn = WaitForText(Strings::LoginPageViewLogin());
    QQuickItem* settings = WaitForText(Strings::SettingsPageViewSettings());
    ASSERT_TRUE(signIn && settings) << VisibleTexts().join(u" | ").toStdString();
    ExpectSameLook(signIn, settings);
}

// The leagues tab: the rankings entries and the special competition start their names where the
// countries do, in the countries' text style.
TEST_F(AlignmentJourney, TheLeaguesTabsRankingsAndSpecialCompetitionLineUpWithTheCountries)
{
    DismissNotices();
    Click(Strings::MainPageViewLeagues());
    QQuickItem* country = nullptr;
    // The first country of the sport's categories.
    const nlohmann::json categories = ServiceGet(u"/list/categories/football/"_s + Today() + u"/0"_s);
    ASSERT_TRUE(categories.is_array() && !categories.empty());
    JOURNEY_WAIT_FOR(euro, u"Euro 2016"_s);
    QQuickItem* special = WaitForText(u"Euro 2016"_s);
    const QString countryName = JsonText(categories[0]["name"]);
    ASSERT_NE(ScrollTo(countryName), nullptr);
    ASSERT_NE(country = WaitForText(countryName), nullptr);
    ExpectSameLook(special, country);
    ScrollTo(u"FIFA"_s);
    QQuickItem* ranking = WaitForText(u"FIFA"_s);
    ASSERT_NE(ranking, nullptr) << VisibleTexts().join(u" | ").toStdString();
    ExpectSameLook(ranking, country);
}

// The notification settings: the master switch stands in the column of the rows' switches.
TEST_F(AlignmentJourney, ThePushMasterSwitchStandsInTheColumnOfTheRowsSwitches)
{
    DismissNotices();
    ASSERT_TRUE(OpenMenu());
    Click(Strings::SettingsPageViewSettings());
    Click(u"Notifications"_s);
    QQuickItem* master = nullptr;
    QQuickItem* goals = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        master = FindName(Strings::SettingsPageViewPushNotifications());
        goals = FindName(u"Goals"_s);
        return master && goals && master->inherits("QQuickAbstractButton") && IsShown(goals);
    })) << VisibleTexts().join(u" | ").toStdString();
    const auto indicator = [](QQuickItem* control) { return control->property("indicator").value<QQuickItem*>(); };
    ASSERT_TRUE(indicator(master) && indicator(goals));
    EXPECT_NEAR(SceneRectOf(indicator(master)).left(), SceneRectOf(indicator(goals)).left(), 0.5);
    EXPECT_NEAR(SceneRectOf(indicator(master)).right(), SceneRectOf(indicator(goals)).right(), 0.5);
    // Its state said as theirs is.
    EXPECT_EQ(master->property("text").toString(), master->property("checked").toBool() ? Strings::ToggleButtonOn() : Strings::ToggleButtonOff());
}

// The favourites tab's notification choices open over the favourites page, which stands whole in
// its place (nothing of the page beside it shows), centred over the button that opened them.
TEST_F(AlignmentJourney, TheFavouritesNotificationChoicesOpenOverTheirPageAboveTheirButton)
{
    DismissNotices();
    JOURNEY_WAIT_FOR(follow, Strings::AccessibleFollowMatch());
    Click(follow);
    if (WaitFor(Strings::ButtonOkText(), Match::Exact, 2000)) {
        Click(Strings::ButtonOkText());
        WaitGone(Strings::ButtonOkText(), Match::Exact, 5000);
    }
    Click(Strings::MainPageViewFavorites());
    JOURNEY_WAIT_FOR(options, Strings::AccessibleFollowedMatchOptions());
    // The favourites page, and the pages' strip that holds it.
    QQuickItem* tab = FindType(Window()->contentItem(), "FavoritesTabView");
    ASSERT_NE(tab, nullptr);
    QQuickItem* page = tab;
    QQuickItem* strip = nullptr;
    for (QQuickItem* item = tab->parentItem(); item && item->parentItem(); item = item->parentItem()) {
        if (item->parentItem()->inherits("QQuickListView") && item->parentItem()->property("orientation").toInt() == 1) {
            strip = item->parentItem();
            break;
        }
        page = item;
    }
    ASSERT_NE(strip, nullptr);
    const auto pageStandsInPlace = [&](const char* when) {
        const QRectF pageRect = SceneRectOf(page);
        const QRectF stripRect = SceneRectOf(strip);
        EXPECT_NEAR(pageRect.left(), stripRect.left(), 0.5) << when << ": the page stands " << pageRect.left() - stripRect.left() << " px aside (pages moved to "
                                                           << strip->property("contentX").toReal() << ")";
        EXPECT_NEAR(pageRect.right(), stripRect.right(), 0.5) << when;
    };
    Settle(30);
    pageStandsInPlace("shown");
    // The followed match's options, opened and closed with the keyboard first, as a person
    // looking round the tab would.
    Click(options);
    JOURNEY_WAIT_FOR(optionsShown, Strings::Remove_from_Favorites());
    Settle(30);
    pageStandsInPlace("with the match's options");
    PressKey(Qt::Key_Escape);
    Settle(30);
    pageStandsInPlace("the match's options closed");
    JOURNEY_WAIT_FOR(mute, Strings::SettingsPageViewBlockNotifications());
    Click(mute);
    JOURNEY_WAIT_FOR(twoHours, Strings::DisableNotificationsDialogTwoHours());
    Settle(30);
    pageStandsInPlace("with the notification choices");
    QQuickItem* flyout = twoHours;
    while (flyout->parentItem() && !flyout->inherits("QQuickPopupItem"))
        flyout = flyout->parentItem();
    ASSERT_TRUE(flyout->inherits("QQuickPopupItem"));
    const QRectF flyoutRect = SceneRectOf(flyout);
    const QRectF buttonRect = SceneRectOf(mute);
    EXPECT_NEAR(flyoutRect.center().x(), buttonRect.center().x(), 1);
    EXPECT_LE(flyoutRect.bottom(), buttonRect.top());
    EXPECT_GE(flyoutRect.left(), SceneRectOf(page).left());
    EXPECT_LE(flyoutRect.right(), SceneRectOf(page).right());
}

} // namespace Qorvalynx::Journeys
