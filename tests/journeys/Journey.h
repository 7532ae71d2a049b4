// The journey harness: the real program (the same application host as main()) against the sample
// service, driven through its window as a person drives it. A journey finds what it needs by the
// text it shows or by its accessible name, clicks, types and presses keys on the window, and waits
// for what a person would see; on failure the window is saved as a PNG next to the test log.
#pragma once

#include "app/AppHost.h"
#include "SampleServer.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

class QQuickWindow;

namespace Qorvalynx::Journeys {

// A text of a service reply, or the empty text.
inline QString JsonText(const nlohmann::json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The matches of an event list reply, tournament by tournament.
inline QList<nlohmann::json> EventsOf(const nlohmann::json& list)
{
    QList<nlohmann::json> events;
    if (list.is_object() && list.contains("tournaments"))
        for (const auto& tournament : list["tournaments"])
            for (const auto& event : tournament["events"])
                events << event;
    return events;
}

// How a text is matched against what an item shows.
enum class Match { Exact, Contains, StartsWith };

class Journey : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Called before the first start, with the journey's data folder set: what a journey puts there
    // is what the program finds when it starts.
    virtual void PrepareDataFolder() {}

    // Starts the program (again, after Stop): a fresh process would read the same data folder.
    void StartApp(const QString& launchArguments = {});
    void StopApp();
    void Restart() { StopApp(); StartApp(); }

    QQuickWindow* Window() const;
    App::AppHost* Host() const { return _host.get(); }
    SampleService::SampleServer& Service() { return *_server; }
    // Takes the service off the network (the program's requests find nobody) and puts it back on
    // the same port, as a service that went down and came up again.
    void StopService();
    void StartService();
    // The service's clock: set to this evening at the start of the journey, running from there, and
    // moved on (or back) by the journey. A journey that compares what the program shows with what
    // the service answers a moment later stops it (ServiceClockRuns false, set in its constructor):
    // otherwise a busy machine lets a match start or end in between, and the two differ by chance.
    qint64 ServiceNow() const { return _now + (ServiceClockRuns ? _running.elapsed() / 1000 : 0); }
    void AdvanceServiceClock(qint64 seconds) { _now += seconds; }

    // What the service answers for a path below its base ("/list/live/football"), read as a
    // person who knows the day's fixtures would know them; null for no reply or no JSON.
    nlohmann::json ServiceGet(const QString& path) const;

    // The first of the country's default leagues that plays today (the program pins them at its
    // first start) and the home side of its first match; empty when none plays.
    std::pair<QString, QString> DefaultLeagueOfToday() const;
    // Closes the group of pinned leagues once the leagues pinned at the first start are in it: the
    // day's categories are then the only rows, and no pinned league's row shows a category's name.
    void ClosePinnedLeagues();
    // Today's date as the service's paths spell it.
    static QString Today();

    // Scrolls the list under `within` (or the first list shown) with the mouse wheel until an item
    // showing the text or name is in view; null when the list ends without one.
    QQuickItem* ScrollTo(const QString& textOrName, Match match = Match::Exact, QQuickItem* within = nullptr);
public:
    // The row of a list that holds the item (the list's delegate), or null outside a list.
    static QQuickItem* RowOf(QQuickItem* item);

protected:
    // The texts shown inside an item, in reading order.
    QStringList TextsIn(QQuickItem* item) const;
    // The first list (a flickable taller than a row) shown in the window, from the top.
    QQuickItem* ShownList() const;
    // Scrolls the list from its start to its end, calling `visit` with what shows after each step.
    void ScrollThrough(QQuickItem* list, const std::function<void()>& visit);
    // Opens the side menu of the home page unless its entries show already; false when it does not
    // open.
    bool OpenMenu();
    // Dismisses the service's start-up notice when it shows.
    void DismissNotices();
    // The text of that notice (the service's own words, in any language of the program), with what
    // the service appends to its texts (see its markup mode).
    QString ServiceGreeting() const;
    // What the service appends to every text of its own: its markup while that mode is on, else nothing.
    QString ServiceTextSuffix() const;

    // The shown item whose text or accessible name matches (the first in reading order), or null.
    // While dialogs are open, what the dialog on top shows comes first: a person acts on the top
    // dialog, and what lies under its dimming layer is found only when nothing on top matches.
    QQuickItem* FindText(const QString& text, Match match = Match::Exact) const;
    QQuickItem* FindName(const QString& accessibleName, Match match = Match::Exact) const;
    // Either of the two.
    QQuickItem* Find(const QString& textOrName, Match match = Match::Exact) const;
    QList<QQuickItem*> FindAll(const QString& textOrName, Match match = Match::Exact) const;
    // Every visible text shown in the window, in reading order.
    QStringList VisibleTexts() const;
    // A busy indicator spinning where a person sees it (not under a dialog), or null.
    QQuickItem* ShownBusyIndicator() const;

    // Waits (running the event loop) until the condition holds; false after the time-out.
    static bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 15000);
    // Waits until the item stays where it is on screen (no page or tab sliding it); false when it
    // went away or kept moving.
    static bool HoldsStill(QQuickItem* item, int timeoutMs = 3000);
    // Waits for an item showing the text or the name, holding still; null after the time-out.
    QQuickItem* WaitFor(const QString& textOrName, Match match = Match::Exact, int timeoutMs = 15000);
    // Waits until nothing shows the text or name any more.
    bool WaitGone(const QString& textOrName, Match match = Match::Exact, int timeoutMs = 15000);

    // A click on the middle of the item, after scrolling it into view as a person would (the
    // mouse wheel over the list that holds it).
    void Click(QQuickItem* item);
    // Finds, waits for and clicks; fails the journey when nothing shows it.
    void Click(const QString& textOrName, Match match = Match::Exact);
    void ScrollIntoView(QQuickItem* item);
    // Turns the mouse wheel over the item: negative steps scroll down (towards later rows).
    void Wheel(QQuickItem* over, int steps);
    void TypeText(const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Lets pending events, animations and replies run for a moment without waiting on anything.
    static void Settle(int rounds = 10);

    // Is the item shown to a person: visible along its chain, not transparent, inside the window
    // and inside every clipping ancestor?
    bool IsShown(const QQuickItem* item) const;
    // The layer of the open dialog on top (its dimming layer and panel), or null with no dialog open.
    QQuickItem* TopDialogLayer() const;
    // Is the item under the dimming layer of a dialog on top of it (seen dimly, out of reach)?
    bool IsCovered(const QQuickItem* item) const;
    // The accessible name of the item (as a screen reader gets it), or its text.
    static QString NameOf(const QQuickItem* item);
    static QString TextOf(const QQuickItem* item);
    // Saves the window as a PNG under the journey's failure folder; returns the path.
    QString SaveScreenshot(const QString& name) const;

    // The data folder of this journey's program.
    QString DataFolder() const { return _dataDir ? _dataDir->path() : QString(); }

    bool ServiceClockRuns = true;

private:
    void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) const;

    std::unique_ptr<QTemporaryDir> _dataDir;
    std::unique_ptr<SampleService::SampleServer> _server;
    std::unique_ptr<App::AppHost> _host;
    quint16 _servicePort = 0;
    qint64 _base = 0;
    qint64 _now = 0;
    QElapsedTimer _running;
};

} // namespace Qorvalynx::Journeys

// Fails the journey with the window saved when the item does not show up.
#define JOURNEY_WAIT_FOR(var, text, ...)                                                                   \
    QQuickItem* var = WaitFor(text, ##__VA_ARGS__);                                                      \
    ASSERT_NE(var, nullptr) << "nothing shows \"" << qPrintable(text) << "\"; shown: "                   \
                            << qPrintable(VisibleTexts().join(u" | "))
