// The completeness check itself, on a small window whose faults are known.
#include "Completeness.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

using Kind = CompletenessFinding::Kind;

QString Describe(const QList<CompletenessFinding>& findings)
{
    QStringList lines;
    for (const auto& finding : findings)
        lines << finding.Describe();
    return lines.join(u'\n');
}

// The findings of that kind whose item's path ends in the name.
qsizetype Count(const QList<CompletenessFinding>& findings, Kind kind, const QString& item)
{
    return std::count_if(findings.cbegin(), findings.cend(),
                         [&](const CompletenessFinding& f) { return f.What == kind && f.Item.endsWith(item); });
}

// The findings of any kind about the item of that name.
qsizetype CountNamed(const QList<CompletenessFinding>& findings, const QString& item)
{
    return std::count_if(findings.cbegin(), findings.cend(),
                         [&](const CompletenessFinding& f) { return f.Item == item || f.Item.endsWith(u'/' + item); });
}

class CompletenessCheck : public ::testing::Test
{
protected:
    QQuickWindow* Load(QString qml)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = _folder.filePath(u"picture.png"_s);
        EXPECT_TRUE(picture.save(file));
        qml.replace(u"$PICTURE"_s, QUrl::fromLocalFile(file).toString());
        qml.replace(u"$MISSING"_s, QUrl::fromLocalFile(_folder.filePath(u"missing.png"_s)).toString());
        _engine.addImportPath(u"qrc:/"_s);
        _engine.loadData(qml.toUtf8());
        if (_engine.rootObjects().isEmpty())
            return nullptr;
        auto* window = qobject_cast<QQuickWindow*>(_engine.rootObjects().constFirst());
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        // The pictures load.
        QTest::qWait(200);
        return window;
    }

    // Loads the window and checks it: each of `found` has one finding of the kind, each of `fine`
    // none of any kind.
    void ExpectFindings(const QString& qml, Kind kind, const QStringList& found, const QStringList& fine)
    {
        QQuickWindow* window = Load(qml);
        ASSERT_NE(window, nullptr);
        const auto findings = CheckCompleteness(window);
        const std::string all = Describe(findings).toStdString();
        for (const QString& item : found)
            EXPECT_EQ(Count(findings, kind, item), 1) << item.toStdString() << "\n" << all;
        for (const QString& item : fine)
            EXPECT_EQ(CountNamed(findings, item), 0) << item.toStdString() << "\n" << all;
    }

    QTemporaryDir _folder;
    QQmlApplicationEngine _engine;
};

} // namespace

// A grey band with nothing in it is found, also inside a card; a band with a text or a loaded
// picture in it, one with a text laid over it from outside, one with a mark inside, thin lines,
// a band hidden under an opaque panel, the box of an unticked check box and the bars of a chart
// are not.
TEST_F(CompletenessCheck, FindsPanelsWithNothingInThem)
{
    ExpectFindings(uR"(
import QtQuick
import QtQuick.Controls
Window {
    width: 400; height: 400; visible: true; color: "white"
    Rectangle { objectName: "EmptyBand"; y: 0; width: 400; height: 40; color: "#eeeeee" }
    Rectangle {
        objectName: "Card"; y: 50; width: 400; height: 60; color: "#f4f4f4"
        Text { x: 8; y: 8; text: "Card title" }
        Rectangle { objectName: "EmptyInner"; x: 8; y: 30; width: 200; height: 24; color: "#cccccc" }
    }
    Rectangle { objectName: "WithPicture"; y: 120; width: 100; height: 40; color: "#eeeeee"
        Image { anchors.centerIn: parent; source: "$PICTURE" } }
    Rectangle { objectName: "LaidOver"; y: 170; width: 200; height: 30; color: "#dddddd" }
    Text { x: 10; y: 175; text: "Over the band" }
    Rectangle { objectName: "WithMark"; x: 220; y: 170; width: 100; height: 30; color: "#dddddd"
        Rectangle { x: 4; y: 4; width: 20; height: 20; radius: 10; color: "red" } }
    Rectangle { objectName: "Line"; y: 210; width: 400; height: 1; color: "black" }
    Rectangle { objectName: "Covered"; y: 220; width: 100; height: 40; color: "#dddddd" }
    Rectangle { objectName: "Cover"; y: 215; width: 150; height: 60; color: "#333333"
        Text { anchors.centerIn: parent; text: "Panel"; color: "white" } }
    Rectangle { objectName: "Invisible"; y: 300; width: 100; height: 40; color: "#eeeeee"; opacity: 0 }
    CheckBox { objectName: "Box"; x: 200; y: 300
        indicator: Rectangle { implicitWidth: 28; implicitHeight: 28; y: 6; color: "white"; border.width: 2 } }
    Item { x: 10; y: 350; width: 200; height: 50
        Repeater { model: 4
            Rectangle { required property int index; objectName: "Bar"; x: index * 30; y: 50 - height; width: 26
                height: 20 + index * 8; color: index % 2 ? "#2e7d32" : "#c62828" } } }
}
)"_s, Kind::EmptyPanel, {u"EmptyBand"_s, u"Card/EmptyInner"_s},
                   {u"Card"_s, u"WithPicture"_s, u"LaidOver"_s, u"WithMark"_s, u"Line"_s, u"Covered"_s, u"Invisible"_s, u"Box"_s, u"Bar"_s});
}

// A table of two sides whose value cells are all empty (under headings that do have texts), or
// all hidden, is found; one with a single value, and a column of rows that are labels only, are not.
TEST_F(CompletenessCheck, FindsTablesWithoutAnyValue)
{
    ExpectFindings(uR"(
import QtQuick
Window {
    width: 400; height: 300; visible: true; color: "white"
    component Cells: Row {
        property string name
        property var values: []
        Text { width: 100; text: parent.name }
        Repeater { model: parent.values; Text { required property string modelData; width: 30; text: modelData } }
    }
    Column {
        objectName: "EmptyTable"
        Cells { values: ["FT", "HT"] }
        Cells { name: "Home"; values: ["", ""] }
        Cells { name: "Away"; values: ["", ""] }
    }
    Column {
        objectName: "FilledTable"; y: 100
        Cells { values: ["FT", "HT"] }
        Cells { name: "Home"; values: ["2", ""] }
        Cells { name: "Away"; values: ["", ""] }
    }
    Column {
        objectName: "HiddenCells"; x: 200
        Row { Text { width: 100; text: "Home" } Text { visible: false; text: "" } }
        Row { Text { width: 100; text: "Away" } Text { visible: false; text: "" } }
    }
    Column {
        objectName: "Labels"; y: 200
        Cells { name: "First" }
        Cells { name: "Second" }
    }
}
)"_s, Kind::EmptyTable, {u"EmptyTable"_s, u"HiddenCells"_s}, {u"FilledTable"_s, u"Labels"_s});
}

// A picture control with neither its picture nor its placeholder, and a plain picture that failed,
// are found; a control showing its placeholder (its picture failed) or its picture is not.
TEST_F(CompletenessCheck, FindsPicturesThatShowNothing)
{
    ExpectFindings(uR"(
import QtQuick
import Qorvalynx.Controls
Window {
    width: 400; height: 200; visible: true; color: "white"
    CustomImage { objectName: "Nothing"; width: 80; height: 60; uriSource: "$MISSING" }
    CustomImage { objectName: "Placeholder"; x: 100; width: 80; height: 60; placeholderImageSource: "$PICTURE"; uriSource: "$MISSING" }
    CustomImage { objectName: "Loaded"; x: 200; width: 80; height: 60; uriSource: "$PICTURE" }
    Image { objectName: "Failed"; y: 100; width: 40; height: 40; source: "$MISSING" }
    Image { objectName: "Plain"; x: 100; y: 100; width: 40; height: 40; source: "$PICTURE" }
}
)"_s, Kind::MissingPicture, {u"Nothing"_s, u"Failed"_s}, {u"Placeholder"_s, u"Loaded"_s, u"Plain"_s});
}

// A round button over the last price of a list that cannot scroll further (also while it has
// slid away, as it does while a list scrolls down), one over a list that could still scroll the
// text out from under it, and one over a fixed text, are found; one beside the texts, a
// transparent one over a row (the row's own click area), one over a list that ends above it, and
// a text above the control are not.
TEST_F(CompletenessCheck, FindsControlsLyingOverTexts)
{
    ExpectFindings(uR"(
import QtQuick
import QtQuick.Controls
Window {
    width: 400; height: 400; visible: true; color: "white"
    ListView {
        objectName: "ShortList"; width: 200; height: 150
        model: ["1.85", "3.40", "4.10"]
        delegate: Text { required property string modelData; width: 200; height: 40; text: modelData; horizontalAlignment: Text.AlignRight }
    }
    RoundButton { objectName: "OverLastPrice"; x: 150; y: 85; width: 56; height: 56
        background: Rectangle { radius: 28; color: "green" } }
    ListView {
        objectName: "OtherShortList"; x: 0; y: 160; width: 100; height: 40
        model: ["2.25"]
        delegate: Text { required property string modelData; width: 100; height: 40; text: modelData; horizontalAlignment: Text.AlignRight }
    }
    RoundButton { objectName: "SlidAway"; x: 60; y: 150; width: 40; height: 40
        transform: Translate { y: 400 }
        background: Rectangle { radius: 20; color: "green" } }
    Text { x: 220; y: 10; text: "Fixed heading" }
    RoundButton { objectName: "OverHeading"; x: 230; y: 0; width: 40; height: 40
        background: Rectangle { radius: 20; color: "green" } }
    RoundButton { objectName: "Beside"; x: 330; y: 0; width: 40; height: 40
        background: Rectangle { radius: 20; color: "green" } }
    Text { x: 220; y: 60; text: "A whole row" }
    AbstractButton { objectName: "RowArea"; x: 210; y: 50; width: 190; height: 40 }
    ListView {
        objectName: "LongList"; y: 200; width: 200; height: 150
        model: 20
        delegate: Text { required property int index; width: 200; height: 40; text: "Price " + index; horizontalAlignment: Text.AlignRight }
    }
    RoundButton { objectName: "OverLongList"; x: 150; y: 285; width: 56; height: 30
        background: Rectangle { radius: 15; color: "green" } }
    RoundButton { objectName: "Under"; x: 220; y: 290; width: 56; height: 56
        background: Rectangle { radius: 28; color: "green" } }
    Text { x: 230; y: 310; text: "On top" }
    ListView {
        objectName: "ListAboveButton"; x: 290; y: 200; width: 110; height: 100
        model: 20
        delegate: Text { required property int index; width: 110; height: 40; text: "Odds " + index; horizontalAlignment: Text.AlignRight }
    }
    RoundButton { objectName: "BelowList"; x: 340; y: 310; width: 56; height: 56
        background: Rectangle { radius: 28; color: "green" } }
}
)"_s, Kind::ControlOverText, {u"OverLastPrice"_s, u"OverHeading"_s, u"SlidAway"_s, u"OverLongList"_s},
                   {u"Beside"_s, u"RowArea"_s, u"Under"_s, u"BelowList"_s});
}

// No screen excuses a control over a text, an empty panel or a missing picture: each is a fault.
TEST(CompletenessExcuses, NoScreenExcusesAFault)
{
    const CompletenessFinding findings[] = {
        {Kind::ControlOverText, u"MatchDetailsPageView/ChatActionButton"_s, {}, {}},
        {Kind::EmptyPanel, u"TeamDetailsTabView/PerformanceGraphGrid/QQuickRectangle"_s, {}, {}},
        {Kind::MissingPicture, u"PlayerDetailsTabView/PlayerInfoImage"_s, {}, {}},
    };
    for (const QString& screen : {u"match-details"_s, u"team-details"_s, u"player-details"_s})
        for (const CompletenessFinding& finding : findings)
            EXPECT_EQ(UnexcusedFindings({finding}, screen).size(), 1) << screen.toStdString() << ": " << finding.Describe().toStdString();
}

} // namespace Qorvalynx::Journeys
