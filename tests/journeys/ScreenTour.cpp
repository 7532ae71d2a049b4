#include "ScreenTour.h"

#include "controls/paging/CustomFrame.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"

#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;


namespace Qorvalynx::Journeys {

using Localization::Strings;

namespace {

QString Slug(const QString& text)
{
    QString slug = text.toLower();
    slug.replace(QRegularExpression(u"[^a-z0-9]+"_s), u"-"_s);
    while (slug.startsWith(u'-'))
        slug.remove(0, 1);
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return slug.isEmpty() ? u"tab"_s : slug;
}

// The headers of the pivot shown, left to right.
QList<QQuickItem*> TabHeaders(QQuickItem* root)
{
    QList<QQuickItem*> tabs;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item || !item->isVisible())
            return;
        if (item->inherits("QQuickTabButton"))
            tabs << item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    std::stable_sort(tabs.begin(), tabs.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
    });
    return tabs;
}

} // namespace

void TourJourney::ResizeWindow(const QSize& size)
{
    if (!Window())
        return;
    Window()->resize(size);
    WaitUntil([&] { return Window()->size() == size; }, 3000);
    Settle(20);
}

void TourJourney::Pause(int ms)
{
    WaitUntil([] { return false; }, ms);
}

void TourJourney::SettlePage()
{
    WaitUntil([&] { return Host() && Host()->Frame() && !Host()->Frame()->IsNavigating(); });
    Settle();
}

void TourJourney::Shot(const QString& name)
{
    SettlePage();
    // What the page loads arrives, its animations end.
    Pause(700);
    _visited << name;
    if (_visitor)
        _visitor(name);
    if (_reach == Reach::WholeScreen)
        ScrollScreen(name);
}

namespace {

// The flyouts open (what the window's overlay shows), and the first list among them that scrolls.
bool FlyoutOpen(QQuickWindow* window, QQuickItem** list)
{
    bool open = false;
    std::function<void(QQuickItem*)> findList = [&](QQuickItem* item) {
        if (*list || !item->isVisible())
            return;
        if (item->inherits("QQuickFlickable") && item->property("contentHeight").toReal() > item->height() + 1)
            *list = item;
        for (QQuickItem* child : item->childItems())
            findList(child);
    };
    for (QQuickItem* layer : window->contentItem()->childItems())
        if (layer->inherits("QQuickOverlay"))
            for (QQuickItem* popup : layer->childItems())
                if (popup->isVisible() && popup->opacity() > 0 && popup->width() > 0 && popup->height() > 0) {
                    open = true;
                    findList(popup);
                }
    return open;
}

} // namespace

// The biggest list shown that scrolls up and down (a pivot's pages side by side do not), not
// one under a dialog.
QQuickItem* TourJourney::PageList() const
{
    QQuickItem* list = nullptr;
    qreal area = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickFlickable") && IsShown(item) && !IsCovered(item) && item->height() >= 100
            && item->property("contentHeight").toReal() > item->height() + 1 && item->property("orientation").toInt() != Qt::Horizontal
            && item->width() * item->height() > area) {
            area = item->width() * item->height();
            list = item;
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(Window()->contentItem());
    return list;
}

void TourJourney::ScrollScreen(const QString& name)
{
    // The list of an open flyout, else that of the page (or of the dialog on top).
    QQuickItem* list = nullptr;
    if (!FlyoutOpen(Window(), &list))
        list = PageList();
    if (!list || IsCovered(list) || !_visitor)
        return;
    QPointer<QQuickItem> watched = list;
    const auto y = [&] { return watched ? watched->property("contentY").toReal() : 0.0; };
    const auto at = [&](const char* end) { return !watched || watched->property(end).toBool(); };
    const auto wheel = [&](int steps) {
        Wheel(watched, steps);
        WaitUntil([&] { return !watched || !watched->property("moving").toBool(); }, 3000);
    };
    // Screenful by screenful: turns of the wheel until most of the list's height has gone by. A
    // list that loads more at its end grows while it is read; a few dozen screenfuls are enough.
    for (int page = 2; page <= 30 && !at("atYEnd"); ++page) {
        const qreal from = y();
        for (int step = 0; step < 40 && watched && !at("atYEnd") && y() - from < watched->height() * 0.7; ++step)
            wheel(-1);
        if (!watched || y() == from)
            break;
        Settle();
        Pause(150);
        _visitor(name + u'@' + QString::number(page));
    }
    const bool scrolled = y() > 0;
    for (int step = 0; step < 400 && !at("atYBeginning"); ++step)
        wheel(5);
    SettlePage();
    if (VisitAfterScrollingBack && scrolled && watched) {
        Settle();
        _visitor(name + u"@back"_s);
    }
}

namespace {

// How many fatal failures the running journey has had so far.
int FatalFailures()
{
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int count = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        count += result->GetTestPartResult(i).fatally_failed() ? 1 : 0;
    return count;
}

} // namespace

void TourJourney::Part(const QString& name, const std::function<bool()>& steps)
{
    // A step that failed fatally stops its own part only: the next part starts from the home page.
    const int fatalBefore = FatalFailures();
    const bool done = steps();
    if (!done || FatalFailures() > fatalBefore) {
        _missed << name;
        SaveScreenshot(u"tour-missed-"_s + name);
        std::cerr << "tour: " << qPrintable(name) << " not reached; shown: " << qPrintable(VisibleTexts().join(u" | ").left(600))
                  << std::endl;
    }
}

void TourJourney::VisitTabs(const QString& prefix)
{
    SettlePage();
    QStringList headers;
    for (QQuickItem* tab : TabHeaders(Window()->contentItem()))
        if (IsShown(tab))
            headers << tab->property("text").toString();
    if (headers.isEmpty()) {
        Shot(prefix);
        return;
    }
    bool seasonsOpened = false;
    for (const QString& header : headers) {
        QPointer<QQuickItem> tab;
        for (QQuickItem* candidate : TabHeaders(Window()->contentItem()))
            if (candidate->property("text").toString() == header && IsShown(candidate))
                tab = candidate;
        if (!tab) {
            _missed << prefix + u'-' + Slug(header);
            continue;
        }
        Click(tab);
        const QString name = prefix + u'-' + Slug(header);
        if (!WaitUntil([&] { return tab && tab->property("checked").toBool(); }, 5000)) {
            _missed << name;
            std::cerr << "tour: the tab " << qPrintable(header) << " was not selected" << std::endl;
            continue;
        }
        Pause(500);
        Shot(name);
        // The season choice, once, on the first tab that shows one.
        if (QQuickItem* seasons = seasonsOpened ? nullptr : FindName(Strings::AccessibleChooseSeason())) {
            seasonsOpened = true;
            if (!OpenFlyout(seasons, name + u"-flyout-season"_s))
                _missed << name + u"-flyout-season"_s;
        }
    }
}

bool TourJourney::OpenFlyout(QQuickItem* opener, const QString& name)
{
    if (!opener)
        return false;
    SettlePage();
    const QStringList before = VisibleTexts();
    const auto newTexts = [&] {
        QStringList texts;
        for (const QString& text : VisibleTexts())
            if (!before.contains(text))
                texts << text;
        return texts;
    };
    Click(opener);
    // A flyout shows new texts, or (a season choice of one season, the one shown) only its popup.
    const auto popupOpen = [&] {
        QQuickItem* list = nullptr;
        return FlyoutOpen(Window(), &list);
    };
    if (!WaitUntil([&] { return !newTexts().isEmpty() || popupOpen(); }, 5000)) {
        std::cerr << "tour: " << qPrintable(name) << " did not open" << std::endl;
        return false;
    }
    // It slides or fades in.
    Pause(400);
    Shot(name);
    const QStringList shown = newTexts();
    const bool onlyPopup = shown.isEmpty();
    PressKey(Qt::Key_Escape);
    const bool closed = WaitUntil([&] {
        const QStringList now = VisibleTexts();
        return !(onlyPopup && popupOpen()) && std::none_of(shown.cbegin(), shown.cend(), [&](const QString& text) { return now.contains(text); });
    }, 5000);
    if (!closed)
        std::cerr << "tour: " << qPrintable(name) << " did not close with Escape" << std::endl;
    Pause(300);
    return closed;
}

bool TourJourney::ShowsTitle(const QString& title)
{
    // The side menu's entries carry the same labels: the title is a text outside its pane.
    const auto inPane = [&](QQuickItem* item) {
        for (QQuickItem* parent = item; parent; parent = parent->parentItem())
            if (parent->objectName().startsWith(u"SplitViewPane"_s))
                return true;
        return false;
    };
    return WaitUntil([&] {
        // A service's title may carry more after the name (the markup of a hostile service, say).
        for (QQuickItem* item : FindAll(title, Match::StartsWith))
            if (TextOf(item).startsWith(title) && !inPane(item) && !IsCovered(item))
                return true;
        return false;
    }, 10000);
}

bool TourJourney::GoBack()
{
    SettlePage();
    PressKey(Qt::Key_Left, Qt::AltModifier);
    SettlePage();
    return true;
}

QQuickItem* TourJourney::Topmost(const QString& text, bool bottommost) const
{
    QQuickItem* best = nullptr;
    for (QQuickItem* item : FindAll(text)) {
        // What shows the text: glyph buttons named so are not it.
        if (TextOf(item) != text)
            continue;
        const qreal y = item->mapToScene(QPointF()).y();
        if (!best || (bottommost ? y > best->mapToScene(QPointF()).y() : y < best->mapToScene(QPointF()).y()))
            best = item;
    }
    return best;
}

QQuickItem* TourJourney::LiveSwitch() const
{
    // The switch under the list reads "Live" (with the count of matches in play) while the day's
    // list shows and "All games" while the live list shows; the tab above the list names itself
    // after the list, so the switch is the one in the lower half of the window.
    const QRegularExpression live(u"^"_s + QRegularExpression::escape(Strings::MainPageViewLive()) + u"(\\s+\\d+)?$"_s);
    QQuickItem* best = nullptr;
    for (QQuickItem* item : FindAll(Strings::MainPageViewLive(), Match::StartsWith) + FindAll(Strings::MainPageViewAllGames())) {
        const QString text = TextOf(item);
        if (!live.match(text).hasMatch() && text != Strings::MainPageViewAllGames())
            continue;
        const qreal y = item->mapToScene(QPointF()).y();
        if (y >= Window()->height() / 2 && (!best || y > best->mapToScene(QPointF()).y()))
            best = item;
    }
    return best;
}

bool TourJourney::ShowLiveList(bool live)
{
    const auto showsLive = [&](QQuickItem* toggle) { return TextOf(toggle) == Strings::MainPageViewAllGames(); };
    QQuickItem* toggle = nullptr;
    if (!WaitUntil([&] { return (toggle = LiveSwitch()) != nullptr; }, 5000))
        return false;
    if (showsLive(toggle) == live)
        return true;
    Click(toggle);
    return WaitUntil([&] { return (toggle = LiveSwitch()) != nullptr && showsLive(toggle) == live; }, 5000);
}

bool TourJourney::BackHome()
{
    for (int i = 0; i < 8 && !FindText(Strings::MainPageViewFavorites()); ++i)
        GoBack();
    return WaitUntil([&] { return FindText(Strings::MainPageViewFavorites()) != nullptr; }, 5000);
}

bool TourJourney::Home(const QString& tab)
{
    if (!BackHome())
        return false;
    // The games tab names itself after its list: "Live" while the live list shows.
    if (tab == Strings::MainPageViewAllGames()) {
        QQuickItem* header = nullptr;
        if (!WaitUntil([&] { return (header = Topmost(tab)) || (header = Topmost(Strings::MainPageViewLive())); }, 5000))
            return false;
        Click(header);
        Pause(400);
        return ShowLiveList(false);
    }
    if (!WaitFor(tab, Match::Exact, 5000))
        return false;
    Click(Topmost(tab));
    Pause(400);
    return true;
}

bool TourJourney::OpenMenu()
{
    SettlePage();
    return Journey::OpenMenu();
}

bool TourJourney::MenuEntry(const QString& label, Match match)
{
    if (!Home(Strings::MainPageViewAllGames()) || !OpenMenu())
        return false;
    // The entry's label (the shut pane's glyphs carry the same names).
    QQuickItem* entry = nullptr;
    if (!WaitUntil([&] { return (entry = FindText(label, match)) != nullptr; }, 3000))
        return false;
    // The pane slides open over the page: the entry is clicked where it comes to rest.
    QPointF at = entry->mapToScene(QPointF());
    for (int i = 0; i < 30; ++i) {
        Pause(100);
        const QPointF now = entry->mapToScene(QPointF());
        if (now == at)
            break;
        at = now;
    }
    Click(entry);
    SettlePage();
    return true;
}

bool TourJourney::ChooseSport(const QString& sportName)
{
    // The sport choice is in the home page's heading, whichever tab shows.
    if (!BackHome())
        return false;
    QQuickItem* chooser = WaitFor(Strings::AccessibleSportChoice().section(u"%1"_s, 1), Match::Contains, 5000);
    if (!chooser)
        return false;
    Click(chooser);
    Pause(400);
    QQuickItem* sport = ScrollTo(sportName);
    if (!sport)
        return false;
    Click(sport);
    SettlePage();
    // The heading shows the sport chosen.
    const bool chosen = WaitUntil([&] {
        QQuickItem* heading = FindName(Strings::AccessibleSportChoice().arg(sportName));
        return heading && TextsIn(heading).contains(sportName);
    }, 10000);
    if (!chosen)
        std::cerr << "tour: the heading does not show " << qPrintable(sportName) << std::endl;
    Pause(500);
    return chosen;
}

bool TourJourney::ClickRow(const QString& text, Match match)
{
    QQuickItem* item = WaitFor(text, match, 5000);
    if (!item)
        item = ScrollTo(text, match);
    if (!item)
        return false;
    SettlePage();
    Click(item);
    SettlePage();
    return true;
}

bool TourJourney::OpenLiveMatch()
{
    if (!Home(Strings::MainPageViewAllGames()))
        return false;
    if (!ShowLiveList(true))
        return false;
    Pause(800);
    // The first match whose home side shows in the list.
    QString sport = u"football"_s;
    for (const QString& slug : {u"football"_s, u"cricket"_s, u"tennis"_s, u"basketball"_s}) {
        const Json list = ServiceGet(u"/list/live/"_s + slug);
        if (!list.is_object())
            continue;
        for (const auto& tournament : list["tournaments"])
            for (const auto& event : tournament["events"]) {
                // A match covered in full, with every tab (not one of the result only).
                if (event.value("coverage", 1) == -1)
                    continue;
                const QString home = JsonText(event["homeTeam"]["name"]);
                if (QQuickItem* row = Find(home)) {
                    SettlePage();
                    Click(row);
                    SettlePage();
                    // The match page: its head names the side, the home page's tabs are gone.
                    return WaitUntil([&] { return !LiveSwitch() && !FindText(Strings::MainPageViewFavorites()); }, 10000)
                           && WaitFor(home, Match::Exact, 10000);
                }
            }
    }
    Q_UNUSED(sport);
    return false;
}

bool TourJourney::OpenDayMatch(const QString& sport)
{
    if (!Home(Strings::MainPageViewAllGames()))
        return false;
    const Json categories = ServiceGet(u"/list/categories/"_s + sport + u'/' + Today() + u"/0"_s);
    if (!categories.is_array() || categories.empty())
        return false;
    const Json& category = categories[0];
    const Json day = ServiceGet(u"/list/scheduled/"_s + sport + u'/' + QString::number(category["id"].get<int>()) + u'/' + Today());
    if (!day.is_object() || !day.contains("tournaments") || day["tournaments"].empty() || day["tournaments"][0]["events"].empty())
        return false;
    if (!ClickRow(JsonText(category["name"])))
        return false;
    Pause(800);
    // The first match in play of the first competition that is covered in full (every tab shows),
    // else its first match.
    const Json& events = day["tournaments"][0]["events"];
    Json chosen = events[0];
    for (const auto& event : events)
        if (event.value("coverage", 1) != -1 && JsonText(event["status"]["type"]) == u"inprogress"_s) {
            chosen = event;
            break;
        }
    const QString home = JsonText(chosen["homeTeam"]["name"]);
    if (!ClickRow(home))
        return false;
    return WaitUntil([&] { return !FindText(Strings::MainPageViewFavorites()); }, 10000) && WaitFor(home, Match::Exact, 10000);
}

bool TourJourney::FollowAndShoot(const QString& name, const QString& message)
{
    // The follow button is on the first tab.
    const auto tabs = TabHeaders(Window()->contentItem());
    if (!tabs.isEmpty()) {
        Click(tabs.constFirst());
        Pause(500);
    }
    // In the head of the tab's list.
    QQuickItem* follow = WaitFor(Strings::FOLLOW(), Match::Exact, 3000);
    if (!follow)
        follow = ScrollTo(Strings::FOLLOW());
    if (!follow)
        return false;
    Click(follow);
    if (!WaitFor(Strings::ButtonOkText(), Match::Exact, 5000))
        return false;
    // The dialog names what was followed.
    if (!WaitFor(message, Match::Exact, 3000)) {
        std::cout << "tour: " << qPrintable(name) << " does not say \"" << qPrintable(message) << "\"; shown: "
                  << qPrintable(VisibleTexts().join(u" | ")) << std::endl;
        Click(Strings::ButtonOkText());
        return false;
    }
    Shot(name);
    Click(Strings::ButtonOkText());
    WaitGone(Strings::ButtonOkText(), Match::Exact, 5000);
    // Unfollowed again: the next tour finds it as this one did.
    if (QQuickItem* following = WaitFor(Strings::FOLLOWING(), Match::Exact, 3000))
        Click(following);
    Settle();
    return true;
}

void TourJourney::Tour(const Visitor& visitor, Reach reach)
{
    _visitor = visitor;
    _reach = reach;
    _missed.clear();
    _visited.clear();

    // The notice of the sample service over the home page.
    // (The service greets a data folder's first start only.)
    Part(u"dialog-notice"_s, [&] {
        if (!WaitFor(ServiceGreeting(), Match::Exact, 5000))
            return true;
        Shot(u"dialog-notice"_s);
        DismissNotices();
        return !Find(ServiceGreeting());
    });

    // The home page: its tabs, a category opened, the live list, the sport choice, the side menu.
    Part(u"home"_s, [&] {
        if (!WaitUntil([&] { return Topmost(Strings::MainPageViewAllGames()) != nullptr; }))
            return false;
        Shot(u"home-all-games"_s);
        // The leagues a first start pins fill their group above the categories: closed, the day's
        // categories are the rows the tour opens.
        ClosePinnedLeagues();
        // The first category opened: its matches show under it.
        const Json categories = ServiceGet(u"/list/categories/football/"_s + Today() + u"/0"_s);
        if (!categories.is_array() || categories.empty())
            return false;
        const QString category = JsonText(categories[0]["name"]);
        const Json day = ServiceGet(u"/list/scheduled/football/"_s + QString::number(categories[0]["id"].get<int>()) + u'/' + Today());
        const QList<Json> events = EventsOf(day);
        if (events.isEmpty() || !ClickRow(category))
            return false;
        const QString firstHome = JsonText(events.constFirst()["homeTeam"]["name"]);
        if (!WaitFor(firstHome, Match::Exact, 10000))
            return false;
        Shot(u"home-category-open"_s);
        if (!ClickRow(category) || !WaitGone(firstHome, Match::Exact, 5000))
            return false;
        if (!ShowLiveList(true))
            return false;
        Pause(800);
        Shot(u"home-live"_s);
        if (!ShowLiveList(false))
            return false;
        if (!Home(Strings::MainPageViewFavorites()))
            return false;
        Shot(u"home-favourites"_s);
        if (!Home(Strings::MainPageViewLeagues()))
            return false;
        Shot(u"home-leagues"_s);
        return Home(Strings::MainPageViewAllGames());
    });
    Part(u"flyout-sport"_s, [&] {
        QQuickItem* chooser = WaitFor(Strings::AccessibleSportChoice().section(u"%1"_s, 1), Match::Contains, 5000);
        if (!chooser)
            return false;
        Click(chooser);
        Pause(400);
        Shot(u"flyout-sport"_s);
        PressKey(Qt::Key_Escape);
        Pause(300);
        return true;
    });
    // The day picker: the button beside the live switch, under the day's list, names the day shown.
    Part(u"flyout-calendar"_s, [&] {
        if (!Home(Strings::MainPageViewAllGames()))
            return false;
        QQuickItem* live = LiveSwitch();
        if (!live)
            return false;
        const qreal y = live->mapToScene(QPointF(0, live->height() / 2)).y();
        QQuickItem* day = nullptr;
        for (const QString& shown : VisibleTexts())
            for (QQuickItem* item : FindAll(shown)) {
                const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                if (item != live && TextOf(item) == shown && at.top() <= y && at.bottom() >= y && at.right() <= live->mapToScene(QPointF()).x())
                    day = item;
            }
        return OpenFlyout(day, u"flyout-calendar"_s);
    });
    Part(u"side-menu"_s, [&] {
        if (!OpenMenu())
            return false;
        Shot(u"side-menu"_s);
        PressKey(Qt::Key_Escape);
        if (FindText(Strings::SettingsPageViewSettings()))
            Click(Strings::AccessibleMenu());
        Pause(300);
        return true;
    });

    // A match in progress and each of its tabs; the live form's explanation.
    Part(u"match"_s, [&] {
        if (!OpenLiveMatch())
            return false;
        VisitTabs(u"match"_s);
        return true;
    });

    // A match followed from its page: the options of a followed match there and in the favourites
    // tab's row, and the favourites tab's notification choices.
    Part(u"favourites"_s, [&] {
        if (!OpenLiveMatch())
            return false;
        QQuickItem* follow = WaitFor(Strings::AccessibleFollowMatch(), Match::Exact, 5000);
        if (!follow)
            return false;
        Click(follow);
        // Following may tell what it means in a dialog first.
        if (WaitFor(Strings::ButtonOkText(), Match::Exact, 2000)) {
            Shot(u"dialog-match-followed"_s);
            Click(Strings::ButtonOkText());
            WaitGone(Strings::ButtonOkText(), Match::Exact, 5000);
        }
        if (!OpenFlyout(WaitFor(Strings::AccessibleFollowedMatchOptions(), Match::Exact, 5000), u"flyout-match-options"_s))
            return false;
        if (!Home(Strings::MainPageViewFavorites()))
            return false;
        QQuickItem* options = WaitFor(Strings::AccessibleFollowedMatchOptions(), Match::Exact, 10000);
        if (!options)
            return false;
        Shot(u"home-favourites-followed"_s);
        if (!OpenFlyout(options, u"flyout-favourites-options"_s))
            return false;
        return OpenFlyout(WaitFor(Strings::SettingsPageViewBlockNotifications(), Match::Exact, 5000), u"flyout-notifications"_s);
    });

    // A team, a player and a competition, found through search.
    const Json live = ServiceGet(u"/list/live/football"_s);
    QString teamName, tournamentName;
    int teamId = 0;
    if (live.is_object() && !live["tournaments"].empty()) {
        const auto& tournament = live["tournaments"][0];
        tournamentName = JsonText(tournament["tournament"]["name"]);
        if (!tournament["events"].empty()) {
            teamName = JsonText(tournament["events"][0]["homeTeam"]["name"]);
            teamId = tournament["events"][0]["homeTeam"]["id"].get<int>();
        }
    }
    const auto search = [&](const QString& query, const QString& header, const QString& result) {
        if (!Home(Strings::MainPageViewAllGames()))
            return false;
        QQuickItem* button = WaitFor(Strings::SearchPageViewSearch(), Match::Exact, 5000);
        if (!button)
            return false;
        Click(button);
        SettlePage();
        TypeText(query);
        PressKey(Qt::Key_Return);
        if (!WaitFor(header, Match::Exact, 10000))
            return false;
        Pause(500);
        // The result's row, not the query in the page's heading.
        if (!ScrollTo(result))
            return false;
        QQuickItem* found = nullptr;
        for (QQuickItem* item : FindAll(result))
            if (!found && RowOf(item))
                found = item;
        if (!found)
            return false;
        SettlePage();
        Click(found);
        SettlePage();
        // The page of what was found, titled with its name.
        return WaitGone(header, Match::Exact, 10000) && ShowsTitle(result);
    };
    Part(u"search"_s, [&] {
        if (teamName.isEmpty() || !Home(Strings::MainPageViewAllGames()))
            return false;
        Click(Strings::SearchPageViewSearch());
        SettlePage();
        Shot(u"search-empty"_s);
        TypeText(teamName.section(u' ', 0, 0));
        Pause(800);
        Shot(u"search-suggestions"_s);
        PressKey(Qt::Key_Return);
        if (!WaitFor(Strings::SearchPageViewTeams(), Match::Exact, 10000))
            return false;
        Shot(u"search-results"_s);
        return true;
    });
    Part(u"team"_s, [&] {
        if (teamName.isEmpty() || !search(teamName, Strings::SearchPageViewTeams(), teamName))
            return false;
        VisitTabs(u"team"_s);
        return FollowAndShoot(u"dialog-team-followed"_s, Strings::TeamFollowedDialogMessage().arg(teamName));
    });
    Part(u"player"_s, [&] {
        const Json players = ServiceGet(u"/team/"_s + QString::number(teamId) + u"/players"_s);
        const QString player = players.is_array() && !players.empty() ? JsonText(players[0].value("name", Json())) : QString();
        if (player.isEmpty() || !search(player, Strings::SearchPageViewPlayers(), player))
            return false;
        VisitTabs(u"player"_s);
        return FollowAndShoot(u"dialog-player-followed"_s, Strings::PlayerFollowedDialogMessage().arg(player));
    });
    Part(u"league"_s, [&] {
        if (tournamentName.isEmpty() || !search(tournamentName, Strings::SearchPageViewTournaments(), tournamentName))
            return false;
        VisitTabs(u"league"_s);
        if (!FollowAndShoot(u"dialog-league-followed"_s, Strings::TournamentFollowedDialogMessage().arg(tournamentName)))
            return false;
        // The best players of one statistic, in a dialog: its heading in the tab that lists them.
        QQuickItem* topStats = nullptr;
        for (QQuickItem* tab : TabHeaders(Window()->contentItem()))
            if (tab->property("text").toString() == Strings::Top_Stats() && IsShown(tab))
                topStats = tab;
        if (!topStats)
            return false;
        Click(topStats);
        QQuickItem* heading = WaitFor(Localization::StringResources::LocalizedTopStats().Get(u"Goals"_s), Match::StartsWith, 10000);
        if (!heading)
            return false;
        Click(heading);
        if (!WaitUntil([&] { return TopDialogLayer() != nullptr; }, 10000))
            return false;
        Shot(u"dialog-top-players"_s);
        PressKey(Qt::Key_Escape);
        return WaitUntil([&] { return TopDialogLayer() == nullptr; }, 5000);
    });

    // The rankings of the leagues tab.
    Part(u"rankings"_s, [&] {
        if (!Home(Strings::MainPageViewLeagues()))
            return false;
        if (!ClickRow(Strings::FIFA()) || !WaitGone(Strings::MainPageViewFavorites(), Match::Exact, 10000)
            || !ShowsTitle(Strings::FIFA_Rankings()))
            return false;
        VisitTabs(u"rankings-fifa"_s);
        return true;
    });
    // The fixed competition entry of the football leagues tab: the entry knows only its id.
    Part(u"fixed-competition"_s, [&] {
        if (!Home(Strings::MainPageViewLeagues()) || !ClickRow(u"Euro 2016"_s))
            return false;
        // The page comes once the competition's details have been read.
        if (!WaitFor(Strings::FOLLOW(), Match::Exact, 10000) || !ShowsTitle(u"Euro 2016"_s))
            return false;
        SettlePage();
        VisitTabs(u"fixed-competition"_s);
        return true;
    });

    // The side menu's pages and dialogs.
    Part(u"news"_s, [&] {
        if (!MenuEntry(Strings::Qorvalynx_News()) || !ShowsTitle(Strings::Qorvalynx_News()))
            return false;
        Pause(1000);
        VisitTabs(u"news"_s);
        return true;
    });
    Part(u"app-news"_s, [&] {
        if (!MenuEntry(Strings::AppNewsViewAppNews()) || !ShowsTitle(Strings::AppNewsViewAppNews()))
            return false;
        Pause(1000);
        VisitTabs(u"app-news"_s);
        return true;
    });
    Part(u"dialog-feedback"_s, [&] {
        if (!MenuEntry(Strings::FeedbackPageViewFeedback()))
            return false;
        if (!WaitFor(Strings::ButtonCancelText(), Match::Exact, 5000))
            return false;
        Shot(u"dialog-feedback"_s);
        Click(Strings::ButtonCancelText());
        return WaitGone(Strings::ButtonCancelText());
    });
    Part(u"sign-in"_s, [&] {
        if (!MenuEntry(Strings::LoginPageViewLogin(), Match::StartsWith))
            return false;
        VisitTabs(u"sign-in"_s);
        return true;
    });
    Part(u"settings"_s, [&] {
        if (!MenuEntry(Strings::SettingsPageViewSettings()) || !ShowsTitle(Strings::SettingsPageViewSettings()))
            return false;
        VisitTabs(u"settings"_s);
        return true;
    });

    // What other sports have of their own: the innings of cricket, the races of motorsport, the
    // rankings of tennis.
    Part(u"cricket"_s, [&] {
        if (!ChooseSport(Strings::SportDescriptionCricket()) || !OpenDayMatch(u"cricket"_s))
            return false;
        VisitTabs(u"cricket-match"_s);
        return true;
    });
    Part(u"tennis"_s, [&] {
        if (!ChooseSport(Strings::SportDescriptionTennis()))
            return false;
        Shot(u"tennis-all-games"_s);
        // The matches in play: the general row with its set scores and the set in play.
        if (!ShowLiveList(true))
            return false;
        Shot(u"tennis-live"_s);
        if (!ShowLiveList(false) || !Home(Strings::MainPageViewLeagues()))
            return false;
        Shot(u"tennis-leagues"_s);
        return true;
    });
    Part(u"motorsport"_s, [&] {
        if (!ChooseSport(Strings::SportDescriptionFormula()))
            return false;
        VisitTabs(u"motorsport"_s);
        return true;
    });
    // The coming race's page: its results open on a session still to come, chosen among the
    // session buttons, with the word that it has no results yet.
    Part(u"race"_s, [&] {
        const Json next = ServiceGet(u"/formula/race/next"_s);
        const QString race = next.is_object() ? JsonText(next.value("name", Json())) : QString();
        if (race.isEmpty() || !ChooseSport(Strings::SportDescriptionFormula()) || !Home(Strings::FormulaRaceViewRace()) || !ClickRow(race))
            return false;
        if (!WaitFor(Strings::FormulaRaceResultsViewResults(), Match::Exact, 10000))
            return false;
        VisitTabs(u"race"_s);
        return WaitFor(Strings::FormulaRaceResultsViewNoResults(), Match::Exact, 5000) != nullptr;
    });
    // Back to football for the next start.
    ChooseSport(Strings::SportDescriptionFootball());
    _visitor = nullptr;
}

} // namespace Qorvalynx::Journeys
