/*
 * Checks the helpers that walk, search and alter a Qt Quick item tree, plus a style selector that
 * needs no window. Most tests build a small QML scene with Build, show it where popups, mouse
 * input or rendering are involved, and fetch items through properties declared on the root. Popup
 * state is polled with a timeout because opening and closing take effect over time, while
 * asynchronous helpers are awaited with WaitFor.
 */
#include "HelpersFixture.h"

#include "controls/PopupHelper.h"
#include "controls/helpers/AutoSuggestBoxExtensions.h"
#include "controls/helpers/DependencyObjectExtensions.h"
#include "controls/helpers/TypeMapStyleSelector.h"
#include "controls/helpers/UIElementExtensions.h"
#include "foundation/async/WaitFor.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qorvalynx::Controls;
using Qorvalynx::Async::WaitFor;
using namespace Qt::StringLiterals;

namespace {

// Runs the generator to its end. Unnamed items become "?", so an unexpected one still shows up in
// the compared list instead of vanishing.
QStringList Names(QCoro::Generator<QQuickItem*> items)
{
    QStringList names;
    for (QQuickItem* item : items)
        names.append(item->objectName().isEmpty() ? u"?"_s : item->objectName());
    return names;
}

} // namespace

TEST_F(HelpersFixture, DescendantsComeBreadthFirstAndAncestorsNearestFirst)
{
    Build(R"(Item {
        property Item grandchild: g2
        Item { objectName: "c1"; Item { objectName: "g1" } }
        Item { objectName: "c2"; Item { id: g2; objectName: "g2"; Rectangle { objectName: "r" } } }
    })");
    auto* top = qobject_cast<QQuickItem*>(root.get());
    top->setObjectName(u"top"_s);
    // Both children come before either grandchild; a depth-first walk would give c1, g1, c2, g2,
    // r.
    EXPECT_EQ(Names(DependencyObjectExtensions::GetDescendants(top)), (QStringList{u"c1"_s, u"c2"_s, u"g1"_s, u"g2"_s, u"r"_s}));
    EXPECT_TRUE(Names(DependencyObjectExtensions::GetDescendants(nullptr)).isEmpty());

    auto* g2 = Find("grandchild");
    // Only the first three are compared, which leaves open what lies above the built root.
    EXPECT_EQ(Names(DependencyObjectExtensions::GetAncestors(g2, true)).mid(0, 3), (QStringList{u"g2"_s, u"c2"_s, u"top"_s}));
    EXPECT_EQ(Names(DependencyObjectExtensions::GetAncestors(g2, false)).first(), u"c2"_s);
    // The name asked for is the C++ class behind the QML Rectangle, not the QML type name.
    EXPECT_EQ(DependencyObjectExtensions::GetFirstDescendantOfType(top, "QQuickRectangle")->objectName(), u"r"_s);
    EXPECT_EQ(DependencyObjectExtensions::GetFirstAncestorOfType<QQuickItem>(g2)->objectName(), u"c2"_s);
    EXPECT_TRUE(DependencyObjectExtensions::IsInVisualTree(g2));
    QQuickItem loose;
    EXPECT_FALSE(DependencyObjectExtensions::IsInVisualTree(&loose));
}

TEST_F(HelpersFixture, PopupsAreFoundFromTheirContentAndFromTheWindow)
{
    Build(R"(Item {
        width: 400; height: 600
        property Item page: pageItem
        property Item inside: insideItem
        property var popup: thePopup
        Item { id: pageItem }
        Popup { id: thePopup; width: 100; height: 100; Item { id: insideItem; objectName: "inside" } }
    })");
    Show();
    EXPECT_FALSE(PopupHelper::IsPopupVisible(&window));
    QObject* popup = root->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY_WITH_TIMEOUT(PopupHelper::IsPopupVisible(&window), 1000);

    auto* inside = Find("inside");
    auto* page = Find("page");
    // Qt Quick Controls moves an open popup's content into the window's overlay, so the way from
    // the content to its popup differs from the nesting in the QML source.
    QQuickItem* popupItem = PopupHelper::GetParentPopup(inside);
    ASSERT_TRUE(popupItem);
    EXPECT_TRUE(PopupHelper::IsPopup(popupItem));
    EXPECT_TRUE(PopupHelper::IsInPopup(inside));
    EXPECT_TRUE(PopupHelper::IsInPopup(popupItem));
    EXPECT_FALSE(PopupHelper::IsInPopup(page));
    EXPECT_EQ(PopupHelper::GetParentPopup(page), nullptr);
    EXPECT_TRUE(Names(DependencyObjectExtensions::GetDescendants(popupItem)).contains(u"inside"_s));

    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY_WITH_TIMEOUT(!PopupHelper::IsPopupVisible(&window), 2000);
}

TEST_F(HelpersFixture, PanesDockAtAnEdgeAndCloseOnAPressOutside)
{
    Build(R"(Item { width: 400; height: 600; property Item pane: paneItem; Rectangle { id: paneItem; width: 100; height: 20 } })");
    Show();
    auto* pane = Find("pane");
    QQuickItem* home = pane->parentItem();
    int closed = 0;
    // True docks the pane at the left edge: x becomes 0 and the height grows from 20 to the
    // window's 600. False docks it at the right, at 400 - 100 = 300.
    PopupHelper::ShowPane(pane, true, [&] { ++closed; });
    EXPECT_EQ(pane->x(), 0);
    EXPECT_EQ(pane->height(), 600);
    EXPECT_TRUE(PopupHelper::IsPopupVisible(&window));
    EXPECT_TRUE(PopupHelper::IsInPopup(pane));
    // The pane covers x from 0 to 100, so a press at 50 hits it and the one at 300 below falls
    // outside.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 300));
    EXPECT_EQ(closed, 0) << "a press on the pane keeps it open";
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(closed, 1);
    // Closing hands the pane back to its former parent, which lets the same item be shown again
    // below.
    EXPECT_EQ(pane->parentItem(), home);
    QTRY_VERIFY_WITH_TIMEOUT(!PopupHelper::IsPopupVisible(&window), 1000);

    auto shown = PopupHelper::ShowPaneAsync(pane, false, &window);
    EXPECT_EQ(pane->x(), 300);
    // The task stays pending for as long as the pane is open; ClosePane is what completes it.
    EXPECT_FALSE(shown.isReady());
    PopupHelper::ClosePane(pane);
    WaitFor(shown);
    EXPECT_EQ(pane->parentItem(), home);
}

TEST_F(HelpersFixture, SelectAllSelectsTheInnerTextFieldOrNothing)
{
    Build(R"(Item {
        property Item box: searchBox
        property Item bare: bareBox
        property Item field: inner
        Item { id: searchBox; Item { TextField { id: inner; text: "arsenal" } } }
        Item { id: bareBox }
    })");
    // An item without a text field and a null pointer must both be tolerated. In the last call the
    // field sits two levels below the box, so the search has to go deeper than direct children.
    AutoSuggestBoxExtensions::SelectAll(Find("bare"));
    AutoSuggestBoxExtensions::SelectAll(nullptr);
    AutoSuggestBoxExtensions::SelectAll(Find("box"));
    EXPECT_EQ(Find<QObject>("field")->property("selectedText").toString(), u"arsenal"_s);
}

TEST(TypeMapStyleSelectorTest, OnlyTheExactClassMatches)
{
    TypeMapStyleSelector selector;
    EXPECT_FALSE(selector.selectStyle(QVariant::fromValue<QObject*>(&selector)).isValid());
    TypeStyleMapItem baseMapping;
    baseMapping.SetType(u"QObject"_s);
    baseMapping.SetStyle(u"base"_s);
    TypeStyleMapItem timerMapping;
    timerMapping.SetType(u"QTimer"_s);
    timerMapping.SetStyle(u"timer"_s);
    // The list holds addresses of objects on this test's stack, which must stay alive while the
    // selector uses them.
    selector.Mappings() = {&baseMapping, &timerMapping};
    QTimer timer;
    QObject plain;
    EXPECT_EQ(selector.selectStyle(QVariant::fromValue<QObject*>(&timer)).toString(), u"timer"_s);
    EXPECT_EQ(selector.selectStyle(QVariant::fromValue<QObject*>(&plain)).toString(), u"base"_s);
    selector.Mappings() = {&baseMapping};
    // QTimer derives from QObject, yet the QObject mapping does not apply to it: base classes are
    // not tried, and no match gives an invalid QVariant.
    EXPECT_FALSE(selector.selectStyle(QVariant::fromValue<QObject*>(&timer)).isValid());
    EXPECT_FALSE(selector.selectStyle(QVariant()).isValid());
}

TEST_F(HelpersFixture, AnElementIsSavedAsAPngOfItsSize)
{
    Build(R"(Rectangle { width: 20; height: 10; color: "red" })");
    Show();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"share.png"_s);
    EXPECT_TRUE(WaitFor(UIElementExtensions::SaveVisualElementToFile(qobject_cast<QQuickItem*>(root.get()), path)));
    QImage image(path, "PNG");
    ASSERT_FALSE(image.isNull());
    // The picture is rendered in device pixels: at a ratio of 2 the 20 by 10 item gives 40 by 20.
    EXPECT_EQ(image.size(), QSize(20, 10) * window.devicePixelRatio());
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));

    QQuickItem loose;
    // An item outside a window cannot be grabbed, and a path in a folder that does not exist
    // cannot be written; both failures surface as exceptions when the task is awaited.
    EXPECT_THROW(WaitFor(UIElementExtensions::SaveVisualElementToFile(&loose, path)), std::runtime_error);
    EXPECT_THROW(WaitFor(UIElementExtensions::SaveVisualElementToFile(qobject_cast<QQuickItem*>(root.get()), dir.filePath(u"missing/x.png"_s))),
                 std::runtime_error);
}
