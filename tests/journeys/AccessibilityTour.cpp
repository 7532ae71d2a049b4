// Every screen the tour reaches, read as assistive technology reads it: the flyouts and dialogs it
// opens included.
#include "AccessibilityCheck.h"
#include "ScreenTour.h"

#include <QQuickWindow>
#include <QSet>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

class AccessibilityTourJourney : public TourJourney
{
};

TEST_F(AccessibilityTourJourney, EveryScreenNamesItsControlsAndRowsAndAnswersTheirActions)
{
    QStringList problems;
    QSet<QString> seen;
    Tour([&](const QString& screen) {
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
    });
    EXPECT_GT(Visited().size(), 30);
    EXPECT_TRUE(Missed().isEmpty()) << "not reached: " << Missed().join(u", ").toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " findings:\n" << problems.join(u'\n').toStdString();
}

} // namespace Qorvalynx::Journeys
