// A walk through every screen of the program as a person takes it: the home page's tabs, the
// sport choice and the side menu, a match and each of its tabs, a competition, a team and a
// player with theirs, the rankings, search, the news, sign-in, the settings, the flyouts (sport,
// day, season, a followed match's options, the favourites' notifications), the feedback and
// followed dialogs, and the screens other sports have of their own (innings, races). Every step
// clicks, types or presses keys on the window and checks it reached what it names (the heading
// shows the chosen sport, a page its title, a tab is selected, a flyout shows); at each screen the
// tour hands its name to a visitor (the gallery saves a picture, the checks look at the window).
#pragma once

#include "Journey.h"

#include <QSize>
#include <QStringList>

#include <functional>

namespace Qorvalynx::Journeys {

class TourJourney : public Journey
{
protected:
    using Visitor = std::function<void(const QString& screen)>;

    // The narrow window the screens must also work in.
    static QSize NarrowSize() { return {800, 600}; }
    // Resizes the window (its content follows at once).
    void ResizeWindow(const QSize& size);

    // How much of each screen the visitor sees: its first screenful, or that and then every
    // screenful further down its list to the end (named "<screen>@2", "@3"…), the list then
    // scrolled back to its top.
    enum class Reach { FirstScreenful, WholeScreen };

    // Walks every screen, calling the visitor at each (by name, in order). Screens the walk could
    // not reach, or reached without what they name, are listed in Missed().
    void Tour(const Visitor& visitor, Reach reach = Reach::FirstScreenful);
    const QStringList& Missed() const { return _missed; }
    // With Reach::WholeScreen: the visitor sees the screen once more after its list is back at
    // its top ("<screen>@back"), the rows the list made on the way reused.
    bool VisitAfterScrollingBack = false;
    const QStringList& Visited() const { return _visited; }

    // Lets the page host finish moving and what the page loads arrive.
    void SettlePage();
    static void Pause(int ms);

private:
    void Shot(const QString& name);
    // Runs one part of the walk; a part that cannot go on records where it stopped.
    void Part(const QString& name, const std::function<bool()>& steps);
    // Shows the rest of the screen's list to the visitor, screenful by screenful (Reach::WholeScreen).
    void ScrollScreen(const QString& name);
    QQuickItem* PageList() const;
    // Opens every tab of the page shown (the pivot's headers, left to right), calling the visitor on
    // each, and the season flyout of a tab that has one.
    void VisitTabs(const QString& prefix);
    // Clicks what opens a flyout, checks that it shows (texts that were not there before), shows it
    // to the visitor and closes it with Escape.
    bool OpenFlyout(QQuickItem* opener, const QString& name);
    // Waits until the page shows its title (a text of its own, outside the side menu).
    bool ShowsTitle(const QString& title);
    // Goes back one page with the keyboard, as a person would (Alt+Left).
    bool GoBack();
    // Back to the home page, every page back.
    bool BackHome();
    // Back to the home page, then the given home tab (the games tab with the day's list).
    bool Home(const QString& tab);
    bool OpenMenu();
    // The shown item with the text nearest the top (or the bottom) of the window.
    QQuickItem* Topmost(const QString& text, bool bottommost = false) const;
    // The switch between the day's list and the live list under the games tab, or null.
    QQuickItem* LiveSwitch() const;
    // Shows the games tab's live list (or the day's list) with that switch.
    bool ShowLiveList(bool live);
    bool MenuEntry(const QString& label, Match match = Match::Exact);
    bool ChooseSport(const QString& sportName);
    // Opens the first match of the live list of the sport shown.
    bool OpenLiveMatch();
    // Opens the first match of the first category of today's list of the sport (its slug) shown.
    bool OpenDayMatch(const QString& sport);
    // Follows what the page shows (when it is not followed yet), shoots the dialog that tells it
    // (its message, naming what was followed, is `message`), and unfollows it again.
    bool FollowAndShoot(const QString& name, const QString& message);
    // Clicks a row of the list shown whose text matches, scrolling to it.
    bool ClickRow(const QString& text, Match match = Match::Exact);

    Visitor _visitor;
    Reach _reach = Reach::FirstScreenful;
    QStringList _missed;
    QStringList _visited;
};

} // namespace Qorvalynx::Journeys
