// The keyboard follows what opens: a flyout or dialog takes it onto its current or first entry,
// Escape closes it and the keyboard is back on the control that opened it; a page that opens has
// it on its first control. And what a screen reader says of the sport choice and of a page's title.
#include "Journey.h"

#include "controls/paging/CustomFrame.h"
#include "controls/paging/CustomPage.h"
#include "localization/Strings.h"

#include <QAccessible>
#include <QDate>
#include <QLocale>
#include <QQuickWindow>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

using Localization::Strings;

class FocusJourney : public Journey
{
protected:
    QQuickItem* Focused() const { return Window()->activeFocusItem(); }

    QString DescribeFocus() const
    {
        QQuickItem* focused = Focused();
        return focused ? QString::fromLatin1(focused->metaObject()->className()) + u" \""_s + NameOf(focused) + u"\" "_s
                             + TextsIn(focused).join(u' ').left(80)
                       : u"nothing"_s;
    }

    // Presses Tab until the focus is on an item the test accepts; false when it never comes.
    bool TabTo(const std::function<bool(QQuickItem*)>& accepts, int limit = 60)
    {
        for (int i = 0; i < limit; ++i) {
            if (Focused() && accepts(Focused()))
                return true;
            PressKey(Qt::Key_Tab);
        }
        return Focused() && accepts(Focused());
    }

    static Controls::CustomPage* PageOf(QQuickItem* item)
    {
        for (; item; item = item->parentItem())
            if (auto* page = qobject_cast<Controls::CustomPage*>(item))
                return page;
        return nullptr;
    }

    // The list that has the keyboard (itself or on its current row, which it hands the focus to),
    // when its current row has that accessible name; null otherwise.
    QQuickItem* FocusedListOn(const QString& rowName) const
    {
        QQuickItem* list = Focused();
        for (int up = 0; list && !list->inherits("QQuickListView") && up < 3; ++up)
            list = list->parentItem();
        if (!list || !list->inherits("QQuickListView"))
            return nullptr;
        auto* current = list->property("currentItem").value<QQuickItem*>();
        const bool onCurrent = Focused() == list || (current && (Focused() == current || current->isAncestorOf(Focused())));
        return onCurrent && NameOf(current) == rowName ? list : nullptr;
    }

    QQuickItem* FindByObjectName(const QString& name) const
    {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || found)
                return;
            if (item->objectName() == name && IsShown(item))
                found = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Window()->contentItem());
        return found;
    }

    void WaitForPage()
    {
        ASSERT_TRUE(WaitUntil([&] { return !Host()->Frame()->IsNavigating(); }));
        Settle(20);
    }

    // The leagues tab, the first category, its first competition: that competition's page.
    void OpenFirstCompetition()
    {
        DismissNotices();
        Click(Strings::MainPageViewLeagues());
        ASSERT_NE(WaitFor(Strings::FIFA()), nullptr);
        const Json categories = ServiceGet(u"/sport/football/categories"_s);
        ASSERT_TRUE(categories.is_array() && !categories.empty());
        QQuickItem* category = ScrollTo(JsonText(categories[0]["name"]));
        ASSERT_NE(category, nullptr);
        ASSERT_TRUE(HoldsStill(category));
        Click(category);
        const Json tournaments = ServiceGet(u"/category/"_s + QString::number(categories[0]["id"].get<qint64>()) + u"/tournaments"_s);
        ASSERT_TRUE(tournaments.is_array() && !tournaments.empty());
        QQuickItem* competition = ScrollTo(JsonText(tournaments[0]["name"]));
        ASSERT_NE(competition, nullptr);
        ASSERT_TRUE(HoldsStill(competition));
        Click(competition);
        ASSERT_NE(WaitFor(Strings::AccessibleChooseSeason()), nullptr);
        WaitForPage();
    }
};

// The sport choice, opened from the keyboard, has the keyboard at once on the sport shown: the
// arrows move through the sports and Escape closes it, the keyboard back on the sport choice; opened
// with the mouse the same, and Return chooses the sport the arrows reached. The next opening starts
// on that sport.
TEST_F(FocusJourney, TheSportChoiceOpensOnTheSportShownAndGivesTheKeyboardBack)
{
    DismissNotices();
    const QString football = Strings::SportDescriptionFootball();
    JOURNEY_WAIT_FOR(choice, Strings::AccessibleSportChoice().arg(football));
    ASSERT_TRUE(TabTo([&](QQuickItem* item) { return item == choice; })) << "Tab never reached the sport choice";

    PressKey(Qt::Key_Space);
    QQuickItem* list = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (list = FocusedListOn(football)) != nullptr; }, 5000))
        << "the keyboard is on " << qPrintable(DescribeFocus());
    PressKey(Qt::Key_Down);
    const QString next = NameOf(list->property("currentItem").value<QQuickItem*>());
    EXPECT_FALSE(next.isEmpty());
    EXPECT_NE(next, football);
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !IsShown(list); }, 5000)) << "Escape did not close the sport choice";
    EXPECT_EQ(Focused(), choice) << "the keyboard is on " << qPrintable(DescribeFocus());

    Click(choice);
    ASSERT_TRUE(WaitUntil([&] { return (list = FocusedListOn(football)) != nullptr; }, 5000))
        << "the keyboard is on " << qPrintable(DescribeFocus());
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    ASSERT_NE(WaitFor(Strings::AccessibleSportChoice().arg(next)), nullptr) << "Return did not choose " << qPrintable(next);
    EXPECT_EQ(Focused(), choice) << "the keyboard is on " << qPrintable(DescribeFocus());

    PressKey(Qt::Key_Space);
    EXPECT_TRUE(WaitUntil([&] { return FocusedListOn(next) != nullptr; }, 5000))
        << "the choice did not open on " << qPrintable(next) << "; the keyboard is on " << qPrintable(DescribeFocus());
    PressKey(Qt::Key_Escape);
}

// The day picker of the games tab opens with the keyboard on the day shown; the arrows move it by a
// day and Return picks that day: the picker closes, the list shows the day and the keyboard is back on
// the day button.
TEST_F(FocusJourney, TheDayPickerOpensOnTheDayShownAndTheArrowsPickAnother)
{
    DismissNotices();
    QQuickItem* button = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (button = FindByObjectName(u"CalendarButton"_s)) != nullptr; }, 10000));
    const QString today = button->property("text").toString();
    ASSERT_TRUE(HoldsStill(button));
    Click(button);
    const QLocale locale;
    const auto focusedDay = [&](const QDate& day) {
        QQuickItem* focused = Focused();
        return focused && NameOf(focused) == locale.toString(day, QLocale::LongFormat);
    };
    ASSERT_TRUE(WaitUntil([&] { return focusedDay(QDate::currentDate()); }, 5000))
        << "the keyboard is on " << qPrintable(DescribeFocus());
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Focused());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->state().selected);
    PressKey(Qt::Key_Left);
    ASSERT_TRUE(WaitUntil([&] { return focusedDay(QDate::currentDate().addDays(-1)); }, 3000))
        << "the keyboard is on " << qPrintable(DescribeFocus());
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return button->property("text").toString() != today; }, 10000)) << "no other day was picked";
    EXPECT_EQ(Focused(), button) << "the keyboard is on " << qPrintable(DescribeFocus());
}

// A competition's page opens with the keyboard on its first control (Shift+Tab leaves the page).
// Its season choice opens on the season shown and gives the keyboard back to the season button on
// Escape; the follow confirmation has the keyboard on its button and gives it back on Escape.
TEST_F(FocusJourney, ACompetitionPageItsSeasonChoiceAndItsDialogEachTakeTheKeyboardAndGiveItBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenFirstCompetition());
    Controls::CustomPage* page = Host()->Frame()->CurrentPageContent();
    ASSERT_NE(page, nullptr);
    QQuickItem* first = Focused();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PageOf(first), page) << "the keyboard is on " << qPrintable(DescribeFocus());
    EXPECT_TRUE(first->activeFocusOnTab()) << "the keyboard is on " << qPrintable(DescribeFocus());
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(PageOf(Focused()), page) << "a control of the page comes before " << qPrintable(NameOf(first));

    // The season choice, opened with the mouse.
    QQuickItem* seasonButton = FindName(Strings::AccessibleChooseSeason());
    ASSERT_NE(seasonButton, nullptr);
    const QString season = seasonButton->property("text").toString().section(u"  "_s, 0, 0);
    Click(seasonButton);
    QQuickItem* seasons = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (seasons = FocusedListOn(season)) != nullptr; }, 5000))
        << "not on " << qPrintable(season) << "; the keyboard is on " << qPrintable(DescribeFocus());
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !IsShown(seasons); }, 5000)) << "Escape did not close the season choice";
    EXPECT_EQ(Focused(), seasonButton) << "the keyboard is on " << qPrintable(DescribeFocus());

    // The follow confirmation: the keyboard on its button; Escape closes it, the keyboard back on the
    // follow button.
    QQuickItem* follow = WaitFor(Strings::FOLLOW());
    ASSERT_NE(follow, nullptr);
    ASSERT_TRUE(HoldsStill(follow));
    // (A click leaves the keyboard where it was: on the season button.)
    QQuickItem* opener = Focused();
    Click(follow);
    ASSERT_TRUE(WaitUntil([&] { return TopDialogLayer() != nullptr; }, 5000)) << "no dialog opened";
    QQuickItem* dialog = TopDialogLayer();
    ASSERT_TRUE(WaitUntil([&] { return Focused() && dialog->isAncestorOf(Focused()) && Focused()->activeFocusOnTab(); }, 3000))
        << "the keyboard is on " << qPrintable(DescribeFocus());
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return TopDialogLayer() == nullptr; }, 5000)) << "Escape did not close the dialog";
    EXPECT_EQ(Focused(), opener) << "the keyboard is on " << qPrintable(DescribeFocus());
}

// A followed match's options, opened from the keyboard on its row's favourites button, have the
// keyboard on their first entry; Escape closes them and the keyboard is back on that button.
TEST_F(FocusJourney, AFollowedMatchsOptionsTakeTheKeyboardAndGiveItBack)
{
    DismissNotices();
    QQuickItem* star = WaitFor(Strings::AccessibleFollowMatch());
    ASSERT_NE(star, nullptr) << "no match row to follow";
    ASSERT_TRUE(HoldsStill(star));
    Click(star);
    // Following may tell what it means in a dialog first.
    if (WaitFor(Strings::ButtonOkText(), Match::Exact, 2000)) {
        Click(Strings::ButtonOkText());
        ASSERT_TRUE(WaitGone(Strings::ButtonOkText()));
    }
    QQuickItem* options = WaitFor(Strings::AccessibleFollowedMatchOptions());
    ASSERT_NE(options, nullptr) << "the followed match offers no options";
    ASSERT_TRUE(HoldsStill(options));
    ASSERT_TRUE(TabTo([&](QQuickItem* item) { return item == options; })) << "Tab never reached the options button";
    // Space presses the button, not the row or the group around it.
    PressKey(Qt::Key_Space);
    QQuickItem* menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = FindByObjectName(u"FavoritesOptionsMenu"_s)) != nullptr; }, 5000)) << "the options did not open";
    EXPECT_TRUE(WaitUntil([&] { return Focused() && menu->isAncestorOf(Focused()) && Focused()->activeFocusOnTab(); }, 3000))
        << "the keyboard is on " << qPrintable(DescribeFocus());
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return FindByObjectName(u"FavoritesOptionsMenu"_s) == nullptr; }, 5000)) << "Escape did not close the options";
    EXPECT_EQ(Focused(), options) << "the keyboard is on " << qPrintable(DescribeFocus());
}

// A page with a single tab and no strip of tabs shows its title and gives it to a screen reader as
// the page's heading: the sign-in page and the news page.
TEST_F(FocusJourney, SignInAndNewsPagesShowAndExposeTheirTitles)
{
    DismissNotices();
    for (const QString& title : {Strings::LoginPageViewLogin(), Strings::Qorvalynx_News()}) {
        SCOPED_TRACE(title.toStdString());
        while (FindText(Strings::MainPageViewFavorites()) == nullptr && Host()->Frame()->CanGoBack()) {
            PressKey(Qt::Key_Left, Qt::AltModifier);
            WaitForPage();
        }
        ASSERT_TRUE(OpenMenu());
        QQuickItem* entry = WaitFor(title, Match::StartsWith, 5000);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(HoldsStill(entry));
        Click(entry);
        WaitForPage();
        QQuickItem* heading = nullptr;
        EXPECT_TRUE(WaitUntil([&] {
            for (QQuickItem* item : FindAll(title)) {
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
                if (node && node->role() == QAccessible::Heading && node->text(QAccessible::Name) == title
                    && PageOf(item) == Host()->Frame()->CurrentPageContent())
                    heading = item;
            }
            return heading != nullptr;
        }, 5000)) << "no heading names the page; shown: " << qPrintable(VisibleTexts().join(u" | "));
        if (heading) {
            EXPECT_EQ(TextOf(heading), title) << "the heading does not show the title";
        }
    }
}

} // namespace Qorvalynx::Journeys
