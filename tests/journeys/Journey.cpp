#include "Journey.h"

#include "common/WaitUntil.h"
#include "controls/CustomContentDialog.h"
#include "data/helpers/RegionHelper.h"
#include "localization/Strings.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

// The test log is written a line at a time, so that a journey CTest stops at its time limit still
// shows which step it was at.
const bool LogLineBuffered = std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ) == 0;

bool Matches(const QString& shown, const QString& wanted, Match match)
{
    if (shown.isEmpty())
        return false;
    switch (match) {
    case Match::Exact:
        return shown.compare(wanted, Qt::CaseSensitive) == 0;
    case Match::Contains:
        return shown.contains(wanted, Qt::CaseInsensitive);
    case Match::StartsWith:
        return shown.startsWith(wanted, Qt::CaseInsensitive);
    }
    return false;
}

bool IsTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// The attached object behind "Accessible.name" and "Accessible.role", when markup set one.
QObject* AccessibleAttached(const QQuickItem* item)
{
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

// The first of the matches that is not under a dialog, else the first match.
QQuickItem* Uncovered(const QList<QQuickItem*>& found, const std::function<bool(const QQuickItem*)>& covered)
{
    for (QQuickItem* item : found)
        if (!covered(item))
            return item;
    return found.isEmpty() ? nullptr : found.constFirst();
}

QQuickItem* FlickableAncestor(QQuickItem* item)
{
    for (QQuickItem* parent = item ? item->parentItem() : nullptr; parent; parent = parent->parentItem())
        if (parent->inherits("QQuickFlickable"))
            return parent;
    return nullptr;
}

} // namespace

void Journey::SetUp()
{
    App::AppHost::ConfigureApplication();
    _dataDir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(_dataDir->isValid());
    // Everything the program keeps lives in the journey's own folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(_dataDir->filePath(u"data"_s)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(_dataDir->filePath(u"cache"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(_dataDir->filePath(u"config"_s)));

    // The service's clock stands still unless the journey moves it: every screen sees one state.
    // Pinned to the evening of today, when every sport has matches in progress.
    _base = QDateTime(QDate::currentDate(), QTime(20, 30), Qt::UTC).toSecsSinceEpoch();
    _now = _base;
    _running.start();
    StartService();
    ASSERT_NE(_servicePort, 0);
    qputenv("QORV_SERVICE_HOSTS", "127.0.0.1:" + QByteArray::number(_servicePort));
    PrepareDataFolder();
    if (HasFatalFailure())
        return;
    StartApp();
}

void Journey::StartService()
{
    _server = std::make_unique<SampleService::SampleServer>();
    // It runs with the wall clock from there, as a service's clock does; the journey moves it on.
    _server->SetClock([this] { return ServiceNow(); });
    const quint16 port = _server->Listen(_servicePort);
    EXPECT_NE(port, 0) << "the service cannot listen on port " << _servicePort;
    _servicePort = port;
}

void Journey::StopService()
{
    _server.reset();
    Settle();
}

void Journey::TearDown()
{
    if (HasFailure() && _host && _host->Window()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString path = SaveScreenshot(QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name()));
        std::cerr << "journey window saved as " << qPrintable(path) << std::endl;
    }
    StopApp();
    _server.reset();
    _dataDir.reset();
}

void Journey::StartApp(const QString& launchArguments)
{
    _host = std::make_unique<App::AppHost>();
    ASSERT_TRUE(_host->Start(launchArguments)) << "the window did not load";
    ASSERT_NE(_host->Window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(_host->Window()));
}

void Journey::StopApp()
{
    _host.reset();
    Settle();
}

std::pair<QString, QString> Journey::DefaultLeagueOfToday() const
{
    const int country = Helpers::RegionHelper::GetCurrentMobileCountryCode();
    const nlohmann::json defaults = ServiceGet(u"/list/default-tournaments/"_s + QString::number(country));
    if (!defaults.is_array())
        return {};
    for (const auto& pinned : defaults) {
        const nlohmann::json day =
            ServiceGet(u"/list/scheduled/football/"_s + QString::number(pinned["categoryId"].get<int>()) + u'/' + Today());
        if (!day.is_object())
            continue;
        for (const auto& tournament : day["tournaments"])
            if (tournament["tournament"]["id"] == pinned["tournamentId"] && !tournament["events"].empty())
                return {JsonText(tournament["tournament"]["name"]), JsonText(tournament["events"][0]["homeTeam"]["name"])};
    }
    return {};
}

void Journey::ClosePinnedLeagues()
{
    const QString league = DefaultLeagueOfToday().first;
    if (!league.isEmpty()) {
        ASSERT_NE(WaitFor(league, Match::Exact, 10000), nullptr) << league.toStdString();
    }
    Click(Localization::Strings::MainPageViewPinnedLeagues());
    if (!league.isEmpty()) {
        EXPECT_TRUE(WaitGone(league)) << league.toStdString();
    }
}

nlohmann::json Journey::ServiceGet(const QString& path) const
{
    const QString origin = u"http://127.0.0.1:"_s + QString::number(_server->Port());
    const auto reply = _server->Dispatch("GET", QString::fromLatin1(SampleService::SampleServer::BasePath) + path, {}, origin, {});
    if (reply.Status != 200)
        return nullptr;
    return nlohmann::json::parse(reply.Body.constData(), reply.Body.constData() + reply.Body.size(), nullptr, false);
}

QString Journey::Today()
{
    return QDate::currentDate().toString(u"yyyy-MM-dd"_s);
}

QQuickItem* Journey::RowOf(QQuickItem* item)
{
    for (QQuickItem* i = item; i && i->parentItem(); i = i->parentItem()) {
        QQuickItem* parent = i->parentItem();
        if (parent->parentItem() && parent->parentItem()->inherits("QQuickFlickable")
            && parent == parent->parentItem()->property("contentItem").value<QQuickItem*>())
            return i;
    }
    return nullptr;
}

QStringList Journey::TextsIn(QQuickItem* item) const
{
    QStringList texts;
    Walk(item, [&](QQuickItem* i) {
        const QString text = TextOf(i);
        if (!text.isEmpty() && IsShown(i))
            texts << text;
    });
    return texts;
}

QQuickItem* Journey::ShownList() const
{
    // The biggest list on screen that scrolls up and down.
    QQuickItem* list = nullptr;
    qreal area = 0;
    if (Window())
        Walk(Window()->contentItem(), [&](QQuickItem* item) {
            if (!item->inherits("QQuickFlickable") || !IsShown(item) || item->height() < 100)
                return;
            if (item->property("contentHeight").toReal() <= item->height() + 1)
                return;
            if (item->width() * item->height() > area) {
                area = item->width() * item->height();
                list = item;
            }
        });
    return list;
}

void Journey::ScrollThrough(QQuickItem* list, const std::function<void()>& visit)
{
    if (!list)
        return;
    for (int step = 0; step < 400 && !list->property("atYBeginning").toBool(); ++step) {
        Wheel(list, 3);
        WaitUntil([&] { return !list->property("moving").toBool(); }, 3000);
    }
    visit();
    for (int step = 0; step < 400 && !list->property("atYEnd").toBool(); ++step) {
        Wheel(list, -2);
        WaitUntil([&] { return !list->property("moving").toBool(); }, 3000);
        visit();
    }
}

bool Journey::OpenMenu()
{
    // Whether the side pane is open (or still sliding open: on a busy machine it takes a while).
    const auto paneOpen = [&] {
        QQuickWindow* window = Window();
        QQuickItem* split = window ? window->contentItem()->findChild<QQuickItem*>(QStringLiteral("SplitView")) : nullptr;
        return split && split->property("isPaneOpen").toBool();
    };
    // The entries' labels show only while the pane is open (the shut pane's glyphs carry the same
    // names), so the label is looked for as a text.
    const QString settings = Strings::SettingsPageViewSettings();
    // The home page may still be arriving: a click then goes nowhere, and is made again. The button
    // opens and closes the pane, so it is clicked again only while the pane is still shut.
    for (int attempt = 0; attempt < 5 && !FindText(settings); ++attempt) {
        if (!paneOpen() || attempt >= 2) {
            if (QQuickItem* menu = WaitFor(Strings::AccessibleMenu(), Match::Exact, 3000))
                Click(menu);
        }
        WaitUntil([&] { return FindText(settings) != nullptr; }, 5000);
    }
    // The pane slides open before its entries can be picked.
    Settle();
    QTest::qWait(300);
    return FindText(settings) != nullptr;
}

QString Journey::ServiceTextSuffix() const
{
    return _server && _server->Faults().Markup() ? SampleService::MarkupSuffix() : QString();
}

QString Journey::ServiceGreeting() const
{
    return u"You are connected to the local sample service."_s + ServiceTextSuffix();
}

void Journey::DismissNotices()
{
    // The sample service greets every new start with a notice: its own OK closes it (another
    // dialog may be open under it or over it).
    const QString greeting = ServiceGreeting();
    if (QQuickItem* text = WaitFor(greeting, Match::Exact, 3000)) {
        QQuickItem* layer = text;
        while (layer->parentItem() && layer->parentItem() != Window()->contentItem())
            layer = layer->parentItem();
        QQuickItem* ok = nullptr;
        Walk(layer, [&](QQuickItem* item) {
            if (!ok && Matches(TextOf(item), u"OK"_s + ServiceTextSuffix(), Match::Exact) && IsShown(item))
                ok = item;
        });
        EXPECT_NE(ok, nullptr) << "the service's notice has no OK button";
        if (ok)
            Click(ok);
    }
    EXPECT_TRUE(WaitGone(greeting)) << "the service's notice is still open";
}

QQuickItem* Journey::ScrollTo(const QString& textOrName, Match match, QQuickItem* within)
{
    // The whole row in view, where the item is in a list's row.
    const auto bring = [&](QQuickItem* found) {
        QQuickItem* row = RowOf(found);
        ScrollIntoView(row ? row : found);
        return WaitFor(textOrName, match, 3000);
    };
    // A page on its way in (back from another) shows the item or its list a moment later.
    QQuickItem* list = within;
    QQuickItem* shown = nullptr;
    WaitUntil([&] { return (shown = Find(textOrName, match)) != nullptr || (list || (list = ShownList()) != nullptr); }, 5000);
    if (shown || (shown = WaitFor(textOrName, match, 500)))
        return bring(shown);
    if (!list)
        return nullptr;
    // Down to the end, then back up to the start; a list still filling in its later rows (a busy
    // machine) is gone through again.
    for (int sweep = 0; sweep < 3; ++sweep) {
        for (int direction : {-1, 1}) {
            for (int step = 0; step < 400; ++step) {
                if (QQuickItem* found = Find(textOrName, match))
                    return bring(found);
                const bool atEnd = list->property(direction < 0 ? "atYEnd" : "atYBeginning").toBool();
                if (atEnd)
                    break;
                Wheel(list, direction);
                WaitUntil([&] { return !list->property("moving").toBool(); }, 3000);
            }
        }
        if (QQuickItem* found = WaitFor(textOrName, match, 1000))
            return bring(found);
    }
    return nullptr;
}

QQuickWindow* Journey::Window() const { return _host ? _host->Window() : nullptr; }

void Journey::Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) const
{
    if (!item || !item->isVisible())
        return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        Walk(child, visit);
}

bool Journey::IsShown(const QQuickItem* item) const
{
    if (!item || !Window() || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    qreal opacity = 1;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    if (opacity < 0.05)
        return false;
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    shown &= QRectF(QPointF(0, 0), QSizeF(Window()->size()));
    // A list's rows outside its viewport are not seen, clipped or not (reused rows wait there).
    for (const QQuickItem* parent = item->parentItem(); parent && !shown.isEmpty(); parent = parent->parentItem())
        if (parent->clip() || parent->inherits("QQuickFlickable"))
            shown &= parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
    return shown.width() >= 1 && shown.height() >= 1;
}

QString Journey::TextOf(const QQuickItem* item)
{
    return IsTextItem(item) ? item->property("text").toString() : QString();
}

QString Journey::NameOf(const QQuickItem* item)
{
    if (QObject* attached = AccessibleAttached(item)) {
        const QString name = attached->property("name").toString();
        if (!name.isEmpty())
            return name;
    }
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item))) {
        if (!IsTextItem(item))
            return accessible->text(QAccessible::Name);
    }
    return {};
}

namespace {

// Is the item found by its accessible name? A static text is named by its own text, and an alert or
// a dialog by the text it shows: each is found at that text.
bool IsFoundByName(const QQuickItem* item)
{
    const QObject* attached = AccessibleAttached(item);
    const int role = attached ? attached->property("role").toInt() : 0;
    return role != QAccessible::StaticText && role != QAccessible::AlertMessage && role != QAccessible::Dialog;
}

} // namespace

QList<QQuickItem*> Journey::FindAll(const QString& textOrName, Match match) const
{
    QList<QQuickItem*> found;
    if (!Window())
        return found;
    Walk(Window()->contentItem(), [&](QQuickItem* item) {
        if ((Matches(TextOf(item), textOrName, match) || (IsFoundByName(item) && Matches(NameOf(item), textOrName, match))) && IsShown(item))
            found << item;
    });
    return found;
}

QQuickItem* Journey::Find(const QString& textOrName, Match match) const
{
    return Uncovered(FindAll(textOrName, match), [this](const QQuickItem* item) { return IsCovered(item); });
}

QQuickItem* Journey::FindText(const QString& text, Match match) const
{
    QList<QQuickItem*> found;
    if (Window())
        Walk(Window()->contentItem(), [&](QQuickItem* item) {
            if (Matches(TextOf(item), text, match) && IsShown(item))
                found << item;
        });
    return Uncovered(found, [this](const QQuickItem* item) { return IsCovered(item); });
}

QQuickItem* Journey::FindName(const QString& accessibleName, Match match) const
{
    QList<QQuickItem*> found;
    if (Window())
        Walk(Window()->contentItem(), [&](QQuickItem* item) {
            if (IsFoundByName(item) && Matches(NameOf(item), accessibleName, match) && IsShown(item))
                found << item;
        });
    return Uncovered(found, [this](const QQuickItem* item) { return IsCovered(item); });
}

namespace {

// The window's layers (the children of its content item) in the order they are drawn: by
// stacking order, then as they were added.
QList<QQuickItem*> LayersInDrawingOrder(QQuickWindow* window)
{
    QList<QQuickItem*> layers = window ? window->contentItem()->childItems() : QList<QQuickItem*>();
    std::stable_sort(layers.begin(), layers.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return layers;
}

bool IsOpenDialogLayer(const QQuickItem* layer)
{
    const auto* dialog = qobject_cast<Controls::CustomContentDialog*>(layer->property("dialog").value<QObject*>());
    return layer->isVisible() && dialog && dialog->IsOpen();
}

} // namespace

QQuickItem* Journey::TopDialogLayer() const
{
    const QList<QQuickItem*> layers = LayersInDrawingOrder(Window());
    for (auto it = layers.crbegin(); it != layers.crend(); ++it)
        if (IsOpenDialogLayer(*it))
            return *it;
    return nullptr;
}

bool Journey::IsCovered(const QQuickItem* item) const
{
    if (!item || !Window())
        return false;
    const QList<QQuickItem*> layers = LayersInDrawingOrder(Window());
    // The layer the item is drawn in; an item outside the window's layers (a popup's) is on top.
    const QQuickItem* own = item;
    while (own && own->parentItem() && own->parentItem() != Window()->contentItem())
        own = own->parentItem();
    const qsizetype at = own ? layers.indexOf(const_cast<QQuickItem*>(own)) : -1;
    if (at < 0)
        return false;
    for (qsizetype above = at + 1; above < layers.size(); ++above)
        if (IsOpenDialogLayer(layers[above]))
            return true;
    return false;
}

QStringList Journey::VisibleTexts() const
{
    QStringList texts;
    if (Window())
        Walk(Window()->contentItem(), [&](QQuickItem* item) {
            const QString text = TextOf(item);
            if (!text.isEmpty() && IsShown(item))
                texts << text;
        });
    return texts;
}

QQuickItem* Journey::ShownBusyIndicator() const
{
    QQuickItem* found = nullptr;
    if (Window())
        Walk(Window()->contentItem(), [&](QQuickItem* item) {
            if (!found && item->inherits("QQuickBusyIndicator") && item->property("running").toBool() && IsShown(item) && !IsCovered(item))
                found = item;
        });
    return found;
}

bool Journey::WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // What the program drops with deleteLater goes, after each turn of events, as it would in its
    // own event loop.
    bool first = true;
    return Tests::WaitUntil([&] {
        if (!first)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        first = false;
        return condition();
    }, timeoutMs);
}

bool Journey::HoldsStill(QQuickItem* item, int timeoutMs)
{
    QPointer<QQuickItem> watched = item;
    QRectF last;
    int still = 0;
    QElapsedTimer timer;
    timer.start();
    while (watched && still < 3) {
        if (timer.elapsed() > timeoutMs)
            return false;
        const QRectF now = watched->mapRectToScene(QRectF(0, 0, watched->width(), watched->height()));
        still = now == last ? still + 1 : 0;
        last = now;
        QTest::qWait(20);
    }
    return watched != nullptr;
}

QQuickItem* Journey::WaitFor(const QString& textOrName, Match match, int timeoutMs)
{
    // What shows once it holds still: an item that slides past (a tab, a page on its way out) is
    // not what a person waits for.
    QElapsedTimer timer;
    timer.start();
    QPointer<QQuickItem> found;
    while (true) {
        const int left = int(timeoutMs - timer.elapsed());
        if (!WaitUntil([&] { return (found = Find(textOrName, match)) != nullptr; }, std::max(left, 0)))
            return nullptr;
        if (HoldsStill(found) && found && IsShown(found))
            return found;
        if (timer.elapsed() > timeoutMs)
            return nullptr;
    }
}

bool Journey::WaitGone(const QString& textOrName, Match match, int timeoutMs)
{
    return WaitUntil([&] { return Find(textOrName, match) == nullptr; }, timeoutMs);
}

void Journey::Settle(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Journey::Wheel(QQuickItem* over, int steps)
{
    if (!over || !Window())
        return;
    const QPointF local = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    const QPoint global = Window()->mapToGlobal(local.toPoint());
    QWheelEvent event(local, QPointF(global), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Each turn of the wheel a moment after the last, as a hand turns it.
    static quint64 timestamp = 1000;
    timestamp += 500;
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(Window(), &event);
}

void Journey::ScrollIntoView(QQuickItem* item)
{
    QQuickItem* flickable = FlickableAncestor(item);
    if (!flickable)
        return;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QRectF itemRect = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
        const QRectF view(0, 0, flickable->width(), flickable->height());
        if (itemRect.top() >= view.top() && itemRect.bottom() <= view.bottom())
            return;
        if (itemRect.height() > view.height() && itemRect.intersects(view))
            return;
        Wheel(flickable, itemRect.top() < view.top() ? 1 : -1);
        WaitUntil([&] { return !flickable->property("moving").toBool(); }, 3000);
    }
}

void Journey::Click(QQuickItem* item)
{
    ASSERT_NE(item, nullptr);
    ScrollIntoView(item);
    // A person clicks what stands still: a page or a tab that slides in is waited for, and what
    // slid away, or what a dialog that opened meanwhile now covers, is looked for again where it
    // shows now (the new dialog's own button of that name).
    QPointer<QQuickItem> target = item;
    HoldsStill(target);
    if (target && (!IsShown(target) || IsCovered(target))) {
        const QString text = TextOf(target);
        const QString name = NameOf(target);
        target = WaitFor(text.isEmpty() ? name : text);
        HoldsStill(target);
    }
    ASSERT_TRUE(target && IsShown(target)) << "the item went away before it could be clicked";
    ASSERT_FALSE(IsCovered(target)) << "\"" << qPrintable(TextOf(target) + NameOf(target))
                                    << "\" is under an open dialog, out of reach";
    item = target;
    // The middle of what shows of it: a row wider than the pane that clips it is clicked where a
    // person sees it.
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem())
        if (parent->clip()) {
            const QRectF clipped = shown & parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
            if (!clipped.isEmpty())
                shown = clipped;
        }
    const QPointF centre = shown.center();
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    Settle(3);
}

void Journey::Click(const QString& textOrName, Match match)
{
    QQuickItem* item = WaitFor(textOrName, match);
    ASSERT_NE(item, nullptr) << "nothing to click shows \"" << qPrintable(textOrName)
                             << "\"; shown: " << qPrintable(VisibleTexts().join(u" | "));
    Click(item);
}

void Journey::TypeText(const QString& text)
{
    // Key by key, as typed (the texts journeys type are plain ASCII).
    for (const QChar c : text) {
        QTest::keyClick(Window(), c.toLatin1());
        Settle(1);
    }
    Settle(3);
}

void Journey::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Window(), key, modifiers);
    Settle(3);
}

QString Journey::SaveScreenshot(const QString& name) const
{
    QDir folder(QDir::current().filePath(u"journey-failures"_s));
    folder.mkpath(u"."_s);
    const QString path = folder.filePath(name + u".png"_s);
    if (Window())
        Window()->grabWindow().save(path);
    return path;
}

} // namespace Qorvalynx::Journeys
