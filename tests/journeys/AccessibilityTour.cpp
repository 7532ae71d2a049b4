// Every screen the tour reaches, read as assistive technology reads it: the flyouts and dialogs it
// opens included.
#include "AccessibilityCheck.h"
#include "ScreenTour.h"

#include "localization/Strings.h"

#include <QAccessible>

#include <QQuickWindow>
#include <QSet>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

class AccessibilityTourJourney : public TourJourney
{
protected:
    // The group row of that name shown in the window (a grouped list's header row), or null.
    QQuickItem* GroupRow(const QString& name) const
    {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (found || !item->isVisible())
                return;
            if (RowOf(item) == item && IsShown(item) && NameOf(item).startsWith(name))
                found = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Window()->contentItem());
        return found;
    }
};

// Every screen the tour reaches, each list scrolled to its end and back and the pinned leagues
// folded and unfolded: its controls and rows named and answering their actions, every text shown
// on the accessible tree once, nothing on the tree that the window does not paint, a toast
// announced.
TEST_F(AccessibilityTourJourney, EveryScreenNamesItsControlsAndRowsAndAnswersTheirActions)
{
    QStringList problems;
    QSet<QString> seen;
    const auto check = [&](const QString& screen) {
        // A screen that has just arrived may still be filling in its rows' names.
        QStringList findings;
        WaitUntil([&] { return (findings = CheckAccessibility(Window())).isEmpty(); }, 2000);
        for (const QString& finding : findings)
            if (!seen.contains(finding)) {
                seen.insert(finding);
                problems << screen + u": "_s + finding;
            }
        if (!findings.isEmpty())
            SaveScreenshot(u"accessibility-"_s + screen);
    };
    VisitAfterScrollingBack = true;
    Tour([&](const QString& screen) {
        check(screen);
        // A group folded through its press action (as a screen reader folds it) and opened again.
        if (screen == u"home-all-games"_s)
            for (const char* state : {"folded", "unfolded"}) {
                QQuickItem* group = GroupRow(Localization::Strings::MainPageViewPinnedLeagues());
                if (!group || !DoAccessibleAction(group, QAccessibleActionInterface::pressAction()))
                    break;
                Settle(20);
                Pause(300);
                check(screen + u", pinned leagues "_s + QString::fromLatin1(state));
            }
    }, Reach::WholeScreen);
    EXPECT_GT(Visited().size(), 30);
    EXPECT_TRUE(Missed().isEmpty()) << "not reached: " << Missed().join(u", ").toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " findings:\n" << problems.join(u'\n').toStdString();
}

} // namespace Qorvalynx::Journeys
