// The legibility check itself, on a small window whose faults are known.
#include "Legibility.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

QStringList Describe(const QList<LegibilityFinding>& findings)
{
    QStringList lines;
    for (const auto& finding : findings)
        lines << finding.Describe();
    return lines;
}

bool Has(const QList<LegibilityFinding>& findings, LegibilityFinding::Kind kind, const QString& text)
{
    return std::any_of(findings.cbegin(), findings.cend(), [&](const LegibilityFinding& f) {
        return f.What == kind && (f.Text == text || f.Other == text);
    });
}

bool HasAny(const QList<LegibilityFinding>& findings, const QString& text)
{
    return std::any_of(findings.cbegin(), findings.cend(), [&](const LegibilityFinding& f) { return f.Text == text || f.Other == text; });
}

} // namespace

TEST(LegibilityCheck, ContrastRatiosAsWcagDefinesThem)
{
    struct Case
    {
        QColor A, B;
        double Ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x1f, 0x23, 0x30), QColor(0x1f, 0x23, 0x30), 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.01) << c.A.name().toStdString() << " on " << c.B.name().toStdString();
        EXPECT_NEAR(ContrastRatio(c.B, c.A), c.Ratio, 0.01);
    }
}

// Faint text, black on black, a text cut off by its clipping box and two texts on top of each other
// are found, and so is the choice a disabled field shows (a drop-down's) cut by the field's own
// clip; readable text, faint but large text, text under an opaque panel, a text whose upper band a
// panel above hides (measured on what shows), a disabled control's faint text and a long text
// typed into a field (it scrolls) are not.
TEST(LegibilityCheck, FindsFaintClippedAndOverlappingTextsOnTheRenderedWindow)
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    width: 400; height: 300; visible: true; color: "white"
    Rectangle {
        width: 200; height: 40; color: "black"
        Text { anchors.centerIn: parent; text: "RANKINGS"; color: "#111111"; font.pixelSize: 13; font.bold: true }
    }
    Text { x: 10; y: 50; text: "Readable"; color: "#222222"; font.pixelSize: 14 }
    Text { x: 10; y: 75; text: "Faint"; color: "#aaaaaa"; font.pixelSize: 14 }
    Text { x: 10; y: 100; text: "Large and grey"; color: "#888888"; font.pixelSize: 24 }
    Item {
        x: 10; y: 140; width: 40; height: 20; clip: true
        Text { text: "Cut off here"; color: "black"; font.pixelSize: 14 }
    }
    Text { x: 200; y: 200; text: "First"; color: "black"; font.pixelSize: 14 }
    Text { x: 206; y: 203; text: "Second"; color: "black"; font.pixelSize: 14 }
    Text { x: 250; y: 50; text: "Underneath"; color: "#eeeeee"; font.pixelSize: 14 }
    Rectangle { x: 240; y: 40; width: 150; height: 40; color: "#333333" }
    Rectangle {
        x: 10; y: 170; width: 180; height: 30; color: "#2e7d32"
        Text { x: 10; y: 6; text: "Partly hidden"; color: "white"; font.pixelSize: 14 }
    }
    Rectangle { x: 0; y: 150; width: 200; height: 34; color: "#fefefe" }
    Item {
        x: 10; y: 250; width: 120; height: 30; enabled: false
        Text { text: "Unavailable"; color: "#cccccc"; font.pixelSize: 14 }
    }
    TextInput {
        x: 150; y: 250; width: 60; height: 20; clip: true; enabled: false
        text: "A season named at length"; color: "black"; font.pixelSize: 14
    }
    TextInput {
        x: 250; y: 250; width: 60; height: 20; clip: true
        text: "Typed at some length"; color: "black"; font.pixelSize: 14
    }
}
)");
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const auto findings = CheckLegibility(window);
    const std::string all = Describe(findings).join(u"\n").toStdString();
    EXPECT_TRUE(Has(findings, LegibilityFinding::Kind::Contrast, u"RANKINGS"_s)) << all;
    EXPECT_TRUE(Has(findings, LegibilityFinding::Kind::Contrast, u"Faint"_s)) << all;
    EXPECT_TRUE(Has(findings, LegibilityFinding::Kind::Clipped, u"Cut off here"_s)) << all;
    EXPECT_TRUE(Has(findings, LegibilityFinding::Kind::Clipped, u"A season named at length"_s)) << all;
    EXPECT_TRUE(Has(findings, LegibilityFinding::Kind::Overlap, u"First"_s)) << all;
    EXPECT_TRUE(Has(findings, LegibilityFinding::Kind::Overlap, u"Second"_s)) << all;
    for (const QString& fine : {u"Readable"_s, u"Large and grey"_s, u"Underneath"_s, u"Partly hidden"_s, u"Unavailable"_s, u"Typed at some length"_s})
        EXPECT_FALSE(HasAny(findings, fine)) << fine.toStdString() << "\n" << all;
}

} // namespace Qorvalynx::Journeys
