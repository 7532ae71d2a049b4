#include "AccessibilityCheck.h"
#include "AccessibleActionRule.h"
#include "Journey.h"

#include "controls/AccessibleActions.h"
#include "controls/Toast.h"

#include "controls/paging/CustomFrame.h"
#include "controls/paging/CustomPage.h"
#include "localization/Strings.h"

#include <QTest>
#include <QAccessible>
#include <QQuickWindow>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

namespace {

using Localization::Strings;

// One node of the accessibility tree as a screen reader reads it.
struct Node
{
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QObject* object = nullptr;
};

void Collect(QAccessibleInterface* node, QList<Node>& into, int depth = 0)
{
    if (!node || !node->isValid() || depth > 64)
        return;
    if (node->state().invisible)
        return;
    into.append({node->role(), node->text(QAccessible::Name), node->object()});
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), into, depth + 1);
}

QString RoleName(QAccessible::Role role)
{
    return QString::number(int(role), 16);
}

// The match row's name as a person reads the row: each side with its score, or the two sides.
// The two sides of a match as its row says them: each with its score and its red cards ("cardsCode"
// holds the home and the away count).
QString SidesOf(const Json& event)
{
    const QString home = JsonText(event["homeTeam"]["name"]);
    const QString away = JsonText(event["awayTeam"]["name"]);
    const QString type = JsonText(event["status"]["type"]);
    const QString cards = JsonText(event["cardsCode"]);
    const auto withCards = [&cards](const QString& side, qsizetype at) -> QString {
        const int count = cards.size() > at ? cards.at(at).digitValue() : 0;
        if (count <= 0)
            return side;
        if (count == 1)
            return side + u", red card"_s;
        return side + u", red cards x"_s + QString::number(count);
    };
    if (type == u"notstarted"_s)
        return withCards(home, 0) + u" against "_s + withCards(away, 1);
    return withCards(home + u' ' + QString::number(event["homeScore"]["current"].get<int>()), 0) + u", "_s
           + withCards(away + u' ' + QString::number(event["awayScore"]["current"].get<int>()), 1);
}

} // namespace

class AccessibilityJourney : public Journey
{
protected:
    // The tree under the window, through QAccessible, without what is hidden.
    QList<Node> Tree() const
    {
        QList<Node> nodes;
        Collect(QAccessible::queryAccessibleInterface(Window()), nodes);
        return nodes;
    }

    const Node* FindNode(QAccessible::Role role, const QString& name, Match match = Match::Exact)
    {
        _nodes = Tree();
        for (const Node& node : _nodes) {
            if (node.role != role)
                continue;
            const bool found = match == Match::Exact        ? node.name == name
                               : match == Match::StartsWith ? node.name.startsWith(name)
                                                            : node.name.contains(name);
            if (found)
                return &node;
        }
        return nullptr;
    }

    const Node* WaitForNode(QAccessible::Role role, const QString& name, Match match = Match::Exact)
    {
        const Node* found = nullptr;
        WaitUntil([&] { return (found = FindNode(role, name, match)) != nullptr; }, 10000);
        return found;
    }

    QString Describe(QAccessible::Role role) const
    {
        QStringList names;
        for (const Node& node : Tree())
            if (node.role == role)
                names << node.name;
        return names.join(u" | ");
    }

    // Every shown control a person can use (buttons, tabs, pickers, toggles, text fields) and every
    // shown list row is in the tree with a role and a name.
    void ExpectEveryControlAndRowNamed(const char* where)
    {
        // A page that has just arrived may still be filling in its rows' names: the tree is read
        // again until it is whole or a while has passed.
        QStringList missing;
        WaitUntil([&] { missing = UnnamedControlsAndRows(); return missing.isEmpty(); }, 5000);
        EXPECT_TRUE(missing.isEmpty()) << where << ":\n" << qPrintable(missing.join(u'\n'));
    }

    QStringList UnnamedControlsAndRows() const
    {
        QStringList missing;
        const auto check = [&](QQuickItem* item, const QString& what) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
            const QAccessible::Role role = node ? node->role() : QAccessible::NoRole;
            const QString name = node ? node->text(QAccessible::Name).trimmed() : QString();
            if (role == QAccessible::NoRole || role == QAccessible::Client || name.isEmpty())
                missing << what + u" \""_s + TextsIn(item).join(u' ') + u"\" role " + RoleName(role) + u" name \""_s + name + u'"';
        };
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item || !item->isVisible() || !item->isEnabled())
                return;
            const bool isControl = item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")
                                   || (item->inherits("QQuickTextInput") && !item->property("readOnly").toBool()
                                       && item->parentItem() && !item->parentItem()->inherits("QQuickSpinBox"));
            if (isControl && IsShown(item))
                check(item, QString::fromLatin1(item->metaObject()->className()));
            else if (IsRow(item))
                check(item, u"row"_s);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Window()->contentItem());
        return missing;
    }

    // The item the visible focus mark lies around (the focused control, or a list's current row),
    // or null when no mark shows.
    QQuickItem* MarkedItem() const
    {
        QQuickItem* frame = nullptr;
        for (QQuickItem* child : Window()->contentItem()->childItems())
            if (child->objectName() == u"FocusFrame"_s)
                frame = child;
        if (!frame || !frame->isVisible() || frame->width() < 4 || frame->height() < 4)
            return nullptr;
        QQuickItem* focused = Window()->activeFocusItem();
        if (!focused)
            return nullptr;
        // A list's focus is on its current row (the list passes it on).
        QQuickItem* marked = focused->inherits("QQuickItemView") ? focused->property("currentItem").value<QQuickItem*>()
                             : focused->activeFocusOnTab()         ? focused
                                                                   : RowOf(focused);
        if (!marked || !IsShown(marked))
            return nullptr;
        // The frame lies around the item, as far as it shows, and not much wider.
        const QRectF around = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        const QRectF item = ShownRect(marked);
        const QRectF covered = around & item;
        const bool aroundIt = covered.width() * covered.height() >= 0.5 * item.width() * item.height()
                              && around.adjusted(8, 8, -8, -8).width() <= item.width() && around.adjusted(8, 8, -8, -8).height() <= item.height();
        return aroundIt ? marked : nullptr;
    }

    // The part of the item a person sees: its scene rectangle within every clipping ancestor.
    static QRectF ShownRect(QQuickItem* item)
    {
        QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        for (QQuickItem* above = item->parentItem(); above; above = above->parentItem())
            if (above->clip())
                shown &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
        return shown;
    }

    // A row of a list that scrolls up and down (not a page of a pivot), shown, with text.
    bool IsRow(QQuickItem* item) const
    {
        if (RowOf(item) != item || !IsShown(item) || item->height() < 8)
            return false;
        QQuickItem* list = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
        // A list's header and footer are blocks of their own (their controls are named one by one).
        if (list && (list->property("headerItem").value<QQuickItem*>() == item || list->property("footerItem").value<QQuickItem*>() == item))
            return false;
        // A row that shows no text (a spacer, a picture alone) has nothing to say.
        return list && item->height() < list->height() * 0.5 && item->width() > item->height() && !TextsIn(item).isEmpty();
    }

    bool IsOnList(QQuickItem* list) const
    {
        QQuickItem* focused = Window()->activeFocusItem();
        return focused && (focused == list || list->isAncestorOf(focused));
    }

    // The day's list when the focus is in it.
    QQuickItem* FocusedList() const
    {
        for (QQuickItem* item = Window()->activeFocusItem(); item; item = item->parentItem())
            if (item->inherits("QQuickListView") && item->objectName() == u"PART_ListView"_s)
                return IsShown(item) ? item : nullptr;
        return nullptr;
    }

    // The page of the page host that holds the item, or null for the window's own controls.
    static Controls::CustomPage* PageOf(QQuickItem* item)
    {
        for (; item; item = item->parentItem())
            if (auto* page = qobject_cast<Controls::CustomPage*>(item))
                return page;
        return nullptr;
    }

    // Is the item hidden (itself or what holds it), or see-through? (A control a list scrolled
    // out of view is not hidden.)
    static bool IsHidden(const QQuickItem* item)
    {
        for (; item; item = item->parentItem())
            if (!item->isVisible() || item->opacity() <= 0.01)
                return true;
        return false;
    }

    // Presses Tab until the focus comes round to where it started (or `limit` stops), and lists
    // the stops that lie on a page other than the one shown, or that are hidden.
    QStringList StrayTabStops(int limit, QList<QQuickItem*>* stops = nullptr)
    {
        Controls::CustomPage* shown = Host()->Frame()->CurrentPageContent();
        QStringList stray;
        QQuickItem* first = nullptr;
        for (int i = 0; i < limit; ++i) {
            PressKey(Qt::Key_Tab);
            QQuickItem* focused = Window()->activeFocusItem();
            if (!focused)
                break;
            if (focused == first)
                break;
            if (!first)
                first = focused;
            if (stops)
                *stops << focused;
            Controls::CustomPage* page = PageOf(focused);
            const bool ownPage = !page || page == shown;
            // A control the focus reached lies in view: a list or page scrolls up or down to it.
            // (The narrow side menu shows its entries' glyphs only: across, a part is enough.)
            const QRectF shown = ShownRect(focused);
            const bool inView = shown.width() > 0 && shown.height() >= 0.5 * focused->height();
            if (!ownPage || IsHidden(focused) || !inView)
                stray << u"stop %1: %2 \"%3\" on %4%5"_s.arg(i + 1)
                             .arg(QString::fromLatin1(focused->metaObject()->className()), NameOf(focused),
                                  page ? page->objectName() : u"the window"_s, inView ? QString() : u" (out of view)"_s);
        }
        return stray;
    }

    // Acts on the control of that role and name as a screen reader's bridge does (its accessible
    // interface's action), once the page it is on has arrived; false, with the failure said, when
    // no such control shows or it offers no such action.
    bool Act(QAccessible::Role role, const QString& name, Match match = Match::Exact,
             const QString& action = QAccessibleActionInterface::pressAction())
    {
        WaitUntil([&] { return !Host()->Frame()->IsNavigating(); });
        const Node* node = nullptr;
        WaitUntil([&] { return (node = FindShownNode(role, name, match)) != nullptr; }, 10000);
        if (!node) {
            ADD_FAILURE() << "no control of role " << qPrintable(RoleName(role)) << " named \"" << qPrintable(name)
                          << "\"; of that role: " << qPrintable(Describe(role));
            return false;
        }
        auto* item = qobject_cast<QQuickItem*>(node->object);
        // A row the list has just made is given its action a moment later.
        WaitUntil([&] { return ActionsOf(item).contains(action); }, 3000);
        if (!DoAccessibleAction(item, action)) {
            ADD_FAILURE() << '"' << qPrintable(name) << "\" offers no " << qPrintable(action) << " action";
            return false;
        }
        return true;
    }

    static QStringList ActionsOf(QQuickItem* item)
    {
        QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return node && node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
    }

    // Is the node's item shown to a person, and within reach (not on a page beside the one shown,
    // which takes no input while it slides away, nor under a dialog)?
    bool IsReachable(const Node& node) const
    {
        auto* item = qobject_cast<QQuickItem*>(node.object);
        return item && item->isEnabled() && IsShown(item) && !IsCovered(item);
    }

    // The first control of that role and name a person can reach, or null.
    const Node* FindShownNode(QAccessible::Role role, const QString& name, Match match = Match::Exact)
    {
        _nodes = Tree();
        for (const Node& node : _nodes) {
            const bool named = match == Match::Exact        ? node.name == name
                               : match == Match::StartsWith ? node.name.startsWith(name)
                                                            : node.name.contains(name);
            if (node.role == role && named && IsReachable(node))
                return &node;
        }
        return nullptr;
    }

    // The names of the list items a person can reach, in reading order.
    QStringList ListItemNames()
    {
        QStringList names;
        for (const Node& node : Tree())
            if (node.role == QAccessible::ListItem && IsReachable(node))
                names << node.name;
        return names;
    }

    // The state a screen reader reads of the control of that role and name (null without one).
    std::optional<QAccessible::State> StateOf(QAccessible::Role role, const QString& name, Match match = Match::Exact)
    {
        const Node* node = FindShownNode(role, name, match);
        QAccessibleInterface* accessible = node ? QAccessible::queryAccessibleInterface(node->object) : nullptr;
        return accessible ? std::optional(accessible->state()) : std::nullopt;
    }

    // Every control shown (and not under a dialog's dimming layer) answers its accessible action
    // or is marked as doing nothing.
    void ExpectEveryControlActs(const char* where)
    {
        // A list links its rows' actions once it has made them.
        QStringList breaches;
        WaitUntil([&] {
            breaches = ControlsWithoutAction(Window()->contentItem(), [this](QQuickItem* item) { return IsShown(item) && !IsCovered(item); });
            return breaches.isEmpty();
        }, 3000);
        EXPECT_TRUE(breaches.isEmpty()) << where << ": no action behind\n" << qPrintable(breaches.join(u'\n'));
    }

    // Every item of the window, its children after it.
    QList<QQuickItem*> AllItems() const
    {
        QList<QQuickItem*> items;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            items << item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Window()->contentItem());
        return items;
    }

    // The shown item of that object name, or null.
    QQuickItem* ItemNamed(const QString& objectName) const
    {
        for (QQuickItem* item : AllItems())
            if (item->objectName() == objectName && IsShown(item))
                return item;
        return nullptr;
    }

private:
    QList<Node> _nodes;
};

// A screen reader on the home page finds the day's categories by name; an opened category, its
// tournament and match rows named by what they show; the match page's tabs by name.
TEST_F(AccessibilityJourney, HomeCategoriesMatchRowsAndTheMatchPagesTabsAreReadByRoleAndName)
{
    DismissNotices();
    ClosePinnedLeagues();
    const Json categories = ServiceGet(u"/list/categories/football/"_s + Today() + u"/0"_s);
    ASSERT_TRUE(categories.is_array() && !categories.empty());
    const QString category = JsonText(categories[0]["name"]);
    const Node* categoryRow = WaitForNode(QAccessible::ListItem, category);
    ASSERT_NE(categoryRow, nullptr) << "list items: " << qPrintable(Describe(QAccessible::ListItem));
    // The pinned group's rows have collapsed once the category row holds its place.
    EXPECT_TRUE(HoldsStill(qobject_cast<QQuickItem*>(categoryRow->object)));
    ExpectEveryControlAndRowNamed("home page");

    // Opened: the tournament and its matches, each row named by its content. The list reuses its
    // rows as the pinned group collapses, so the category's row is looked up again by its name.
    categoryRow = WaitForNode(QAccessible::ListItem, category);
    ASSERT_NE(categoryRow, nullptr) << "list items: " << qPrintable(Describe(QAccessible::ListItem));
    auto* row = qobject_cast<QQuickItem*>(categoryRow->object);
    ASSERT_NE(row, nullptr);
    Click(row);
    const Json day = ServiceGet(u"/list/scheduled/football/"_s + QString::number(categories[0]["id"].get<int>()) + u'/' + Today());
    ASSERT_TRUE(day["tournaments"].is_array() && !day["tournaments"].empty());
    const Json& tournament = day["tournaments"][0];
    // A tournament row says its name first, then its note.
    EXPECT_NE(WaitForNode(QAccessible::ListItem, JsonText(tournament["tournament"]["name"]), Match::StartsWith), nullptr)
        << "list items: " << qPrintable(Describe(QAccessible::ListItem));
    const Json& event = tournament["events"][0];
    const Node* matchRow = WaitForNode(QAccessible::ListItem, SidesOf(event) + u", "_s, Match::StartsWith);
    ASSERT_NE(matchRow, nullptr) << qPrintable(SidesOf(event)) << " not among " << qPrintable(Describe(QAccessible::ListItem));
    ExpectEveryControlAndRowNamed("home page, a category opened");

    // A match in progress says its minute, as a person reads the clock.
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(u"All games"_s), nullptr);
    const Json liveList = ServiceGet(u"/list/live/football"_s);
    Json live;
    for (const auto& t : liveList["tournaments"])
        for (const auto& e : t["events"])
            if (live.is_null() && JsonText(e["status"]["description"]) != u"Halftime"_s)
                live = e;
    ASSERT_TRUE(live.is_object());
    const Node* liveRow = WaitForNode(QAccessible::ListItem, SidesOf(live) + u", "_s, Match::StartsWith);
    ASSERT_NE(liveRow, nullptr) << qPrintable(SidesOf(live)) << " not among " << qPrintable(Describe(QAccessible::ListItem));
    EXPECT_TRUE(liveRow->name.contains(u", minute "_s)) << qPrintable(liveRow->name);
    ExpectEveryControlAndRowNamed("live list");

    // The match page: its tabs, by role and name, in one tab list.
    auto* liveItem = qobject_cast<QQuickItem*>(liveRow->object);
    ASSERT_NE(liveItem, nullptr);
    Click(liveItem);
    for (const QString& tab : {u"Details"_s, u"Statistics"_s, u"Line-ups"_s})
        EXPECT_NE(WaitForNode(QAccessible::PageTab, tab), nullptr) << qPrintable(tab) << " not among " << qPrintable(Describe(QAccessible::PageTab));
    EXPECT_NE(WaitForNode(QAccessible::PageTabList, QString(), Match::Contains), nullptr);
    // The tab that shows says so.
    if (const Node* details = FindNode(QAccessible::PageTab, u"Details"_s)) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(details->object);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->state().selected);
    }
    ExpectEveryControlAndRowNamed("match page");
}

// The keyboard alone: Tab walks the home page's controls in reading order, each with the visible
// focus mark, and reaches the day's list; the arrow keys move between rows, Enter opens a category
// and then a match; Escape comes back, and so does Alt+Left, wherever the focus is.
TEST_F(AccessibilityJourney, AMatchOpensFromTheHomeListAndClosesWithTheKeyboardAlone)
{
    // The service's notice, dismissed with the keyboard.
    if (WaitFor(u"You are connected to the local sample service."_s, Match::Exact, 3000))
        PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitGone(u"You are connected to the local sample service."_s));
    // The leagues a first start pins, closed: the day's categories are the first rows.
    ClosePinnedLeagues();
    const Json categories = ServiceGet(u"/list/categories/football/"_s + Today() + u"/0"_s);
    ASSERT_TRUE(categories.is_array() && !categories.empty());
    const QString category = JsonText(categories[0]["name"]);
    const Node* categoryNode = WaitForNode(QAccessible::ListItem, category);
    ASSERT_NE(categoryNode, nullptr);
    EXPECT_TRUE(HoldsStill(qobject_cast<QQuickItem*>(categoryNode->object)));

    // Tab, until the list of the day has the focus; every stop wears the mark, in reading order,
    // the side menu's entries (beside the list, from the top) before the list.
    QQuickItem* list = nullptr;
    QList<QRectF> stops;
    bool menuPassed = false;
    for (int i = 0; i < 40 && !list; ++i) {
        PressKey(Qt::Key_Tab);
        QQuickItem* focused = Window()->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        for (QQuickItem* item = focused; item; item = item->parentItem())
            menuPassed = menuPassed || item->objectName() == u"TopMenuList"_s;
        QQuickItem* marked = MarkedItem();
        ASSERT_NE(marked, nullptr) << "no focus mark on " << focused->metaObject()->className() << " \""
                                   << qPrintable(NameOf(focused)) << '"';
        stops << ShownRect(marked);
        list = FocusedList();
    }
    ASSERT_NE(list, nullptr) << "Tab never reached the day's list";
    EXPECT_TRUE(menuPassed) << "Tab reached the list before the side menu";
    ASSERT_GE(stops.size(), 2);
    for (qsizetype i = 1; i < stops.size(); ++i) {
        // A later stop starts lower, or on the same band further right, or in the next column (the
        // content right of the side menu, read after the whole menu).
        const QRectF& before = stops[i - 1];
        const QRectF& after = stops[i];
        const bool sameBand = after.top() < before.bottom() && before.top() < after.bottom();
        const bool nextColumn = after.left() >= before.right() - 1;
        EXPECT_TRUE(sameBand ? after.left() >= before.left() : after.top() >= before.top() || nextColumn)
            << "stop " << i << " at " << after.x() << "," << after.y() << " after " << before.x() << "," << before.y();
    }

    // The first row shown is current and marked; Down moves to the next row, Up back.
    const int first = list->property("currentIndex").toInt();
    ASSERT_GE(first, 0);
    EXPECT_EQ(MarkedItem(), list->property("currentItem").value<QQuickItem*>());
    QQuickItem* categoryRow = nullptr;
    for (int i = 0; i < 30 && !categoryRow; ++i) {
        QQuickItem* current = list->property("currentItem").value<QQuickItem*>();
        if (current && NameOf(current) == category)
            categoryRow = current;
        else
            PressKey(Qt::Key_Down);
    }
    ASSERT_NE(categoryRow, nullptr) << "the arrow keys never reached " << qPrintable(category);
    EXPECT_EQ(MarkedItem(), categoryRow);
    const int categoryIndex = list->property("currentIndex").toInt();
    PressKey(Qt::Key_Up);
    if (categoryIndex > 0) {
        EXPECT_LT(list->property("currentIndex").toInt(), categoryIndex);
        PressKey(Qt::Key_Down);
    }
    EXPECT_EQ(list->property("currentIndex").toInt(), categoryIndex);

    // Enter opens the category; Down reaches its first match; Enter opens the match.
    PressKey(Qt::Key_Return);
    const Json day = ServiceGet(u"/list/scheduled/football/"_s + QString::number(categories[0]["id"].get<int>()) + u'/' + Today());
    const Json& event = day["tournaments"][0]["events"][0];
    const QString sides = SidesOf(event);
    ASSERT_NE(WaitForNode(QAccessible::ListItem, sides, Match::StartsWith), nullptr);
    QQuickItem* matchRow = nullptr;
    for (int i = 0; i < 10 && !matchRow; ++i) {
        PressKey(Qt::Key_Down);
        QQuickItem* current = list->property("currentItem").value<QQuickItem*>();
        if (current && NameOf(current).startsWith(sides))
            matchRow = current;
    }
    ASSERT_NE(matchRow, nullptr) << "the arrow keys never reached " << qPrintable(sides);
    EXPECT_EQ(MarkedItem(), matchRow);
    PressKey(Qt::Key_Return);
    ASSERT_NE(WaitForNode(QAccessible::PageTab, u"Line-ups"_s), nullptr) << "Enter did not open the match";

    // Escape goes back wherever the focus is.
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return FindNode(QAccessible::PageTab, u"Line-ups"_s) == nullptr; })) << "Escape did not go back";
    ASSERT_NE(WaitForNode(QAccessible::ListItem, sides, Match::StartsWith), nullptr);

    // Back on the list: the keyboard goes on from the match it opened; Alt+Left comes back too.
    for (int i = 0; i < 20 && !IsOnList(list); ++i)
        PressKey(Qt::Key_Tab);
    ASSERT_TRUE(IsOnList(list));
    for (int i = 0; i < 40 && !NameOf(list->property("currentItem").value<QQuickItem*>()).startsWith(sides); ++i)
        PressKey(Qt::Key_Down);
    ASSERT_TRUE(NameOf(list->property("currentItem").value<QQuickItem*>()).startsWith(sides));
    PressKey(Qt::Key_Return);
    ASSERT_NE(WaitForNode(QAccessible::PageTab, u"Line-ups"_s), nullptr);
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return FindNode(QAccessible::PageTab, u"Line-ups"_s) == nullptr; })) << "Alt+Left did not go back";
    EXPECT_NE(WaitForNode(QAccessible::ListItem, sides, Match::StartsWith), nullptr);
}

// A page left for another stays behind it, out of reach: on a match page opened from the home page,
// Tab walks the match page's own controls (and the window's back button), never a control of the
// home page under it; back on the home page, Tab is the home page's again, and its rows still open
// a match.
TEST_F(AccessibilityJourney, TabOnlyStopsOnThePageShown)
{
    DismissNotices();
    JOURNEY_WAIT_FOR(live, u"Live"_s, Match::StartsWith);
    Click(live);
    ASSERT_NE(WaitFor(u"All games"_s), nullptr);
    const Json liveList = ServiceGet(u"/list/live/football"_s);
    const QList<Json> events = EventsOf(liveList);
    ASSERT_FALSE(events.isEmpty());
    const QString home = JsonText(events.first()["homeTeam"]["name"]);
    JOURNEY_WAIT_FOR(row, home);
    Click(row);
    ASSERT_NE(WaitForNode(QAccessible::PageTab, u"Line-ups"_s), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !Host()->Frame()->IsNavigating(); }));
    Settle(20);

    // The first stops are the match page's: its tabs and buttons.
    QList<QQuickItem*> stops;
    const QStringList stray = StrayTabStops(60, &stops);
    EXPECT_TRUE(stray.isEmpty()) << "match page:\n" << qPrintable(stray.join(u'\n'));
    ASSERT_FALSE(stops.isEmpty());
    Controls::CustomPage* matchPage = Host()->Frame()->CurrentPageContent();
    int onMatchPage = 0;
    for (QQuickItem* stop : stops.mid(0, 3))
        onMatchPage += PageOf(stop) == matchPage ? 1 : 0;
    EXPECT_GE(onMatchPage, 2) << "the first stops are not the match page's";

    // Back home: the home page takes the keyboard again, and its controls answer it.
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return FindNode(QAccessible::PageTab, u"Line-ups"_s) == nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return !Host()->Frame()->IsNavigating(); }));
    Settle(20);
    const QStringList strayHome = StrayTabStops(60);
    EXPECT_TRUE(strayHome.isEmpty()) << "home page:\n" << qPrintable(strayHome.join(u'\n'));
    // The keyboard walk may have scrolled the list to its current row.
    QQuickItem* againRow = ScrollTo(home);
    ASSERT_NE(againRow, nullptr) << VisibleTexts().join(u" | ").toStdString();
    Click(againRow);
    EXPECT_NE(WaitForNode(QAccessible::PageTab, u"Line-ups"_s), nullptr) << "the home page's rows no longer open a match";
}

// The favourites editor opened on its teams tab (from a launch) marks that tab as the chosen one,
// for the eye (bold, underlined) and for a screen reader, and no other.
TEST_F(AccessibilityJourney, TheFavouritesEditorOpenedOnItsTeamsTabMarksThatTab)
{
    StopApp();
    StartApp(u"openTarget=favorites-editor-team"_s);
    DismissNotices();
    ASSERT_NE(WaitForNode(QAccessible::PageTab, u"Teams"_s), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !Host()->Frame()->IsNavigating(); }));
    Settle(20);
    for (const QString& name : {u"Players"_s, u"Teams"_s, u"Leagues"_s}) {
        const Node* tab = FindNode(QAccessible::PageTab, name);
        ASSERT_NE(tab, nullptr) << qPrintable(name);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(tab->object);
        ASSERT_NE(node, nullptr);
        const bool chosen = name == u"Teams"_s;
        EXPECT_EQ(bool(node->state().selected), chosen) << qPrintable(name);
        // The underline: the bar at the foot of the tab, shown on the chosen tab alone.
        auto* button = qobject_cast<QQuickItem*>(tab->object);
        ASSERT_NE(button, nullptr);
        auto* background = button->property("background").value<QQuickItem*>();
        ASSERT_TRUE(background && !background->childItems().isEmpty());
        EXPECT_EQ(background->childItems().constFirst()->isVisible(), chosen) << qPrintable(name);
    }
}

// A person who uses the program through assistive technology (a screen reader, switch access,
// voice control) acts on its controls through their accessible objects alone, found by role and
// name: the service's notice is closed with its OK, a live match opened from the live list, its
// tabs turned and the match followed; Tennis chosen in the sport choice, the Leagues tab turned,
// a ranking and a player opened and followed (the dialog that says so, its check box and OK);
// the side menu's Settings opened and a switch turned and back. Each does what a click does, and
// every control on the way answers its action.
TEST_F(AccessibilityJourney, AScreenReaderDrivesThePagesTabsListsFollowButtonsAndDialogs)
{
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();

    // The notice, closed with its OK.
    ASSERT_NE(WaitFor(ServiceGreeting()), nullptr);
    ExpectEveryControlActs("the service's notice");
    ASSERT_TRUE(Act(QAccessible::Button, Strings::ButtonOkText()));
    ASSERT_TRUE(WaitGone(ServiceGreeting())) << "the notice's OK did not close it";
    ExpectEveryControlActs("home page");

    // The live list: its toggle (a checkable button, a check box to a screen reader) turns on, and
    // says so.
    ASSERT_TRUE(Act(QAccessible::CheckBox, Strings::MainPageViewLive(), Match::StartsWith, toggle));
    ASSERT_NE(WaitForNode(QAccessible::CheckBox, Strings::MainPageViewAllGames()), nullptr) << "the live toggle did not turn";
    const auto liveToggle = StateOf(QAccessible::CheckBox, Strings::MainPageViewAllGames());
    ASSERT_TRUE(liveToggle.has_value());
    EXPECT_TRUE(liveToggle->checked);
    const QList<Json> live = EventsOf(ServiceGet(u"/list/live/football"_s));
    ASSERT_FALSE(live.isEmpty());
    const QString home = JsonText(live.first()["homeTeam"]["name"]);
    ASSERT_NE(WaitForNode(QAccessible::ListItem, home, Match::StartsWith), nullptr);
    ExpectEveryControlActs("live list");

    // A match: its row opens it; its tabs turn; its button follows it.
    ASSERT_TRUE(Act(QAccessible::ListItem, home, Match::StartsWith));
    ASSERT_NE(WaitForNode(QAccessible::PageTab, u"Line-ups"_s), nullptr) << "the row did not open its match";
    for (const QString& tab : {u"Statistics"_s, u"Line-ups"_s, u"Details"_s}) {
        ASSERT_TRUE(Act(QAccessible::PageTab, tab));
        EXPECT_TRUE(WaitUntil([&] {
            const auto state = StateOf(QAccessible::PageTab, tab);
            return state && state->selected;
        })) << qPrintable(tab) << " did not open";
        ExpectEveryControlActs(qPrintable(u"match page, "_s + tab));
    }
    ASSERT_TRUE(Act(QAccessible::Button, Strings::AccessibleFollowMatch()));
    EXPECT_NE(WaitForNode(QAccessible::Button, Strings::AccessibleFollowedMatchOptions()), nullptr) << "the match is not followed";
    ASSERT_TRUE(Act(QAccessible::Button, Strings::AccessibleBack()));
    ASSERT_TRUE(WaitUntil([&] { return FindNode(QAccessible::PageTab, u"Line-ups"_s) == nullptr; })) << "Back did not go back";

    // Tennis, from the sport choice.
    ASSERT_TRUE(Act(QAccessible::Button, Strings::AccessibleSportChoice().arg(Strings::SportDescriptionFootball())));
    ASSERT_NE(WaitForNode(QAccessible::ListItem, Strings::SportDescriptionTennis()), nullptr) << "the sport choice did not open";
    ExpectEveryControlActs("sport choice");
    ASSERT_TRUE(Act(QAccessible::ListItem, Strings::SportDescriptionTennis()));
    EXPECT_TRUE(WaitUntil([&] {
        const Node* choice = FindNode(QAccessible::Button, Strings::AccessibleSportChoice().arg(Strings::SportDescriptionTennis()));
        return choice && FindNode(QAccessible::ListItem, Strings::SportDescriptionFootball()) == nullptr;
    })) << "Tennis is not the sport shown";

    // Its Leagues tab.
    ASSERT_TRUE(Act(QAccessible::PageTab, Strings::MainPageViewLeagues()));
    EXPECT_TRUE(WaitUntil([&] {
        const auto state = StateOf(QAccessible::PageTab, Strings::MainPageViewLeagues());
        return state && state->selected;
    })) << "the Leagues tab did not open";
    EXPECT_TRUE(WaitUntil([&] { return FindShownNode(QAccessible::ListItem, u"ATP"_s) != nullptr; }))
        << "list items: " << qPrintable(ListItemNames().join(u" | "));
    ExpectEveryControlActs("leagues tab");
    // A category of its tournaments opens as a tap opens it: its tournaments join the list.
    {
        const QStringList before = ListItemNames();
        // A category under the tournaments' header whose name no ranking shares.
        QString category;
        for (qsizetype i = before.indexOf(u"Tournaments"_s) + 1; i > 0 && i < before.size() && category.isEmpty(); ++i)
            if (before.count(before.at(i)) == 1)
                category = before.at(i);
        ASSERT_FALSE(category.isEmpty()) << qPrintable(before.join(u" | "));
        ASSERT_TRUE(Act(QAccessible::ListItem, category));
        EXPECT_TRUE(WaitUntil([&] { return ListItemNames().size() > before.size(); }, 10000))
            << "the category \"" << qPrintable(category) << "\" did not open: " << qPrintable(ListItemNames().join(u" | "));
    }

    // The side menu's Settings: a switch turns, says so, and turns back.
    ASSERT_TRUE(Act(QAccessible::Button, Strings::AccessibleMenu()));
    ASSERT_NE(WaitForNode(QAccessible::ListItem, Strings::SettingsPageViewSettings()), nullptr) << "the side menu did not open";
    ExpectEveryControlActs("side menu");
    ASSERT_TRUE(Act(QAccessible::ListItem, Strings::SettingsPageViewSettings()));
    const QString tile = Strings::SettingsPageViewTransparentTileHeader();
    ASSERT_TRUE(WaitUntil([&] { return FindShownNode(QAccessible::CheckBox, tile) != nullptr; })) << "the settings did not open";
    ExpectEveryControlActs("settings");
    const auto before = StateOf(QAccessible::CheckBox, tile);
    ASSERT_TRUE(before.has_value());
    for (const bool checked : {!before->checked, bool(before->checked)}) {
        ASSERT_TRUE(Act(QAccessible::CheckBox, tile, Match::Exact, toggle));
        EXPECT_TRUE(WaitUntil([&] {
            const auto state = StateOf(QAccessible::CheckBox, tile);
            return state && state->checked == checked;
        })) << "the switch did not turn " << (checked ? "on" : "off");
    }
}

// The texts a sighted person reads are read by a screen reader too: a match page's header says its
// teams, score and status (static texts named by what they show), and the window's title names the
// page shown, following the way from the home page to a match, back, to the settings and to a
// competition.
TEST_F(AccessibilityJourney, TheMatchHeaderIsReadAndTheWindowTitleNamesThePageShown)
{
    DismissNotices();
    EXPECT_EQ(Window()->title(), u"Qorvalynx"_s);
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
    const QList<Json> live = EventsOf(ServiceGet(u"/list/live/football"_s));
    ASSERT_FALSE(live.isEmpty());
    const QString home = JsonText(live.first()["homeTeam"]["name"]);
    const QString away = JsonText(live.first()["awayTeam"]["name"]);
    JOURNEY_WAIT_FOR(row, home);
    Click(row);
    ASSERT_NE(WaitForNode(QAccessible::PageTab, u"Line-ups"_s), nullptr);
    const QString score = QString::number(live.first()["homeScore"]["current"].get<int>()) + u" - "_s
                          + QString::number(live.first()["awayScore"]["current"].get<int>());
    for (const QString& text : {home, away, score})
        EXPECT_NE(WaitForNode(QAccessible::StaticText, text), nullptr) << qPrintable(text) << " not among the texts: "
                                                                       << qPrintable(Describe(QAccessible::StaticText));
    // The status (the minute of a match in progress) as the header shows it.
    QQuickItem* status = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (status = ItemNamed(u"Status"_s)) && !status->property("text").toString().isEmpty(); }));
    EXPECT_NE(WaitForNode(QAccessible::StaticText, status->property("text").toString()), nullptr)
        << qPrintable(status->property("text").toString()) << " not among the texts: " << qPrintable(Describe(QAccessible::StaticText));
    EXPECT_TRUE(WaitUntil([&] { return Window()->title() == Strings::WindowTitleOfPage().arg(Strings::AccessibleMatchTitle().arg(home, away)); }))
        << qPrintable(Window()->title());

    // Back home: the program's name alone; the settings: their title.
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return Window()->title() == u"Qorvalynx"_s; })) << qPrintable(Window()->title());
    ASSERT_TRUE(Act(QAccessible::Button, Strings::AccessibleMenu()));
    ASSERT_TRUE(Act(QAccessible::ListItem, Strings::SettingsPageViewSettings()));
    EXPECT_TRUE(WaitUntil([&] { return Window()->title() == Strings::WindowTitleOfPage().arg(Strings::SettingsPageViewSettings()); }))
        << qPrintable(Window()->title());
    EXPECT_NE(WaitForNode(QAccessible::Heading, Strings::SettingsPageViewSettings()), nullptr);

    // A competition, opened from a launch: its name.
    const Json tournament = ServiceGet(u"/list/live/football"_s)["tournaments"][0]["tournament"];
    StopApp();
    StartApp(u"openTarget=tournament&openId=%1"_s.arg(tournament["id"].get<int>()));
    const QString name = JsonText(tournament["name"]);
    EXPECT_TRUE(WaitUntil([&] { return Window()->title() == Strings::WindowTitleOfPage().arg(name); })) << qPrintable(Window()->title());
}

// Folding the pinned leagues through the group's press action (as a screen reader does) leaves no
// row behind on the accessible tree: what shows to assistive technology is what the list paints,
// each named, and every text shown is on the tree once; so after unfolding and folding again.
TEST_F(AccessibilityJourney, FoldingAGroupLeavesNoRowBehindOnTheTree)
{
    DismissNotices();
    const QString league = DefaultLeagueOfToday().first;
    if (!league.isEmpty()) {
        ASSERT_NE(WaitFor(league, Match::Exact, 10000), nullptr);
    }
    const QString pinned = Strings::MainPageViewPinnedLeagues();
    const auto expectTreeIsWhatShows = [&](const char* where) {
        QStringList findings;
        WaitUntil([&] { return (findings = CheckAccessibility(Window())).isEmpty(); }, 3000);
        EXPECT_TRUE(findings.isEmpty()) << where << ":\n" << qPrintable(findings.join(u'\n'));
        // As many rows of the day's list on the tree, showing, as the list paints. (A row the list
        // keeps for reuse stays where it was, drawn no more: the list's row at its place is another.)
        QQuickItem* list = ItemNamed(u"ListView"_s);
        ASSERT_NE(list, nullptr);
        const auto ofList = [list](QQuickItem* row) { return row && RowOf(row) == row && list->isAncestorOf(row); };
        const auto painting = [](QQuickItem* row) {
            QQuickItem* view = row->parentItem()->parentItem();
            int index = -1;
            QQuickItem* atIndex = nullptr;
            QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, row->x() + row->width() / 2),
                                      Q_ARG(qreal, row->y() + row->height() / 2));
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, atIndex), Q_ARG(int, index));
            return atIndex == row;
        };
        int painted = 0;
        int onTree = 0;
        QStringList paintedNames, treeNames;
        for (QQuickItem* item : AllItems())
            if (ofList(item) && IsShown(item) && painting(item)) {
                ++painted;
                paintedNames << TextsIn(item).join(u' ');
            }
        for (const AccessibleNode& node : AccessibleTree(Window()))
            if (node.showing && ofList(node.item)) {
                ++onTree;
                treeNames << node.node->text(QAccessible::Name);
            }
        EXPECT_EQ(onTree, painted) << where << "\npainted: " << qPrintable(paintedNames.join(u" | ")) << "\non the tree: "
                                   << qPrintable(treeNames.join(u" | "));
    };
    expectTreeIsWhatShows("the pinned leagues open");
    for (const char* where : {"the pinned leagues folded", "the pinned leagues open again", "the pinned leagues folded again"}) {
        ASSERT_TRUE(Act(QAccessible::ListItem, pinned, Match::StartsWith));
        if (!league.isEmpty()) {
            const bool folded = QByteArray(where).contains("folded");
            EXPECT_TRUE(folded ? WaitGone(league) : WaitFor(league) != nullptr) << where;
        }
        Settle(20);
        expectTreeIsWhatShows(where);
    }
}

// Messages are said as they appear: a toast (the chat a match page cannot open) and, while the
// service does not answer, its toast and the live list's band that says since when its scores are
// not current are alerts on the tree, named by their text, and announced.
TEST_F(AccessibilityJourney, ToastsAndTheStaleBandAreAnnounced)
{
    qputenv("QORV_REFRESH_INTERVAL_MS", "1500");
    const auto restore = qScopeGuard([] { qunsetenv("QORV_REFRESH_INTERVAL_MS"); });
    Restart();
    DismissNotices();
    const auto expectAlert = [&](const QString& text) {
        const Node* alert = WaitForNode(QAccessible::AlertMessage, text, Match::StartsWith);
        EXPECT_NE(alert, nullptr) << qPrintable(text) << " is no alert on the tree; alerts: " << qPrintable(Describe(QAccessible::AlertMessage));
        EXPECT_TRUE(WaitUntil([&] {
            const QStringList said = Controls::Announcements();
            return std::any_of(said.begin(), said.end(), [&](const QString& announced) { return announced.startsWith(text); });
        }, 3000)) << qPrintable(text) << " was not announced; announced: " << qPrintable(Controls::Announcements().join(u" | "));
    };

    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
    const QList<Json> live = EventsOf(ServiceGet(u"/list/live/football"_s));
    ASSERT_FALSE(live.isEmpty());
    JOURNEY_WAIT_FOR(row, JsonText(live.first()["homeTeam"]["name"]));
    Click(row);
    ASSERT_TRUE(Act(QAccessible::Button, Strings::AccessibleOpenChat()));
    expectAlert(Strings::ChatViewNotAvailable());
    const QStringList findings = CheckAccessibility(Window());
    EXPECT_TRUE(findings.isEmpty()) << qPrintable(findings.join(u'\n'));
    Controls::Toast::CloseCurrent();
    PressKey(Qt::Key_Escape);
    ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);

    StopService();
    ASSERT_NE(WaitFor(Strings::ServiceUnreachableMessage(), Match::Exact, 15000), nullptr);
    expectAlert(Strings::ServiceUnreachableMessage());
    const QString since = Strings::ListNotCurrentMessage().section(u"%1"_s, 0, 0);
    ASSERT_NE(WaitFor(since, Match::StartsWith, 15000), nullptr);
    expectAlert(since);
}

} // namespace Qorvalynx::Journeys
