/*
 * Checks the shared colours, images, glyphs and row template that QML markup uses, against the C++
 * values behind them. The first tests call the C++ side directly and walk the meta-objects, so a
 * property added, removed or moved shows up as a mismatch. The later ones build small scenes from
 * inline QML and read the results back through object properties, which also proves that the QML
 * module can be imported and its names reached from markup.
 */
#include "resources/AppResources.h"
#include "resources/DataTemplates/Bind.h"
#include "controls/AccessibleActions.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The QML module is linked in statically, so its plugin has to be named here for the linker to
// keep it; the scenes below import Qorvalynx.Resources and depend on it. The macro must stand
// outside any namespace.
Q_IMPORT_QML_PLUGIN(Qorvalynx_ResourcesPlugin)

using namespace Qorvalynx::Resources;
using namespace Qt::StringLiterals;

namespace {

// The names and values of a class's own properties, in declaration order.
QList<QMetaProperty> OwnProperties(const QMetaObject& meta)
{
    QList<QMetaProperty> properties;
    // Inherited properties sit below propertyOffset. Leaving them out makes index 0 the class's
    // first own property, which the palette test needs to pair property i with brush i.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties << meta.property(i);
    return properties;
}

// The contrast ratio of two opaque colours (WCAG 2.1).
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Turns a gamma-encoded sRGB channel from 0 to 1 into linear light, with a straight line
        // near black and a power curve above it. The weights below add up to 1, so white has
        // luminance 1 and black 0.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1. White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// A text colour on a colour the service chose reads (4.5:1) on it: the wanted colour where it does,
// white or a dark grey, and black on the middle tones where neither of those does.
TEST(BindReadableTest, GivesATextColourThatReadsOnEveryBackground)
{
    // The last row shows why black is needed. The grey #808080 has a luminance of about 0.216, so
    // white reaches 1.05 / 0.266 = 3.9 and #202020 about 4.1, both below 4.5, while black reaches
    // 0.266 / 0.05 = 5.3.
    const struct { QColor Foreground, Background, Expected; } cases[] = {
        {QColor(u"#1a237e"_s), QColor(Qt::white), QColor(u"#1a237e"_s)},     // reads as it is
        {QColor(Qt::white), QColor(u"#66bb6a"_s), QColor(0x20, 0x20, 0x20)}, // light green: dark text
        {QColor(u"#202020"_s), QColor(u"#1f2330"_s), QColor(Qt::white)},     // dark band: white text
        {QColor(Qt::white), QColor(u"#7b7c5b"_s), QColor(Qt::black)},        // olive: neither white nor grey reads
        {QColor(Qt::white), QColor(u"#808080"_s), QColor(Qt::black)},
    };
    for (const auto& c : cases) {
        const QColor shown = Bind::readable(c.Foreground, c.Background);
        EXPECT_EQ(shown.rgb(), c.Expected.rgb()) << c.Background.name().toStdString();
        EXPECT_GE(Contrast(shown, c.Background), 4.5) << c.Background.name().toStdString();
    }
    // Every grey from black to white gets a text that reads.
    for (int v = 0; v < 256; v += 5) {
        // Steps of 5 land on both 0 and 255, so pure black and pure white are among the
        // backgrounds tried.
        const QColor grey(v, v, v);
        EXPECT_GE(Contrast(Bind::readable(QColor(Qt::white), grey), grey), 4.5) << v;
    }
}

TEST(PaletteResourceTest, HasOneColourPerPaletteBrushInPaletteOrder)
{
    PaletteResource palette;
    const auto properties = OwnProperties(PaletteResource::staticMetaObject);
    const auto& brushes = Constants::All();
    // This must stop the test on a mismatch, because the loop indexes both lists with the same i.
    // The fixed count after it catches a brush added to or dropped from both lists at once.
    ASSERT_EQ(properties.size(), brushes.size());
    ASSERT_EQ(brushes.size(), 67);
    for (qsizetype i = 0; i < brushes.size(); ++i) {
        EXPECT_EQ(QString::fromLatin1(properties[i].name()), brushes[i].Key);
        EXPECT_EQ(properties[i].read(&palette).value<QColor>(), brushes[i].Color) << properties[i].name();
    }
}

TEST(PaletteResourceTest, PromotionColoursExistForZonesOneToEightOnly)
{
    for (int index = 1; index <= 8; ++index)
        EXPECT_EQ(PaletteResource::GetPromotionBrush(index).value<QColor>(), Constants::GetPromotionBrush(index)->Color);
    // An index outside the range gives a null QVariant, not a default colour, so that markup can
    // tell "no zone" from a real colour.
    for (int index : {0, -1, 9, 100})
        EXPECT_TRUE(PaletteResource::GetPromotionBrush(index).isNull()) << index;
}

TEST(AssetsResourceTest, EveryNamedImageIsAPictureOfTheResources)
{
    AssetsResource assets;
    const auto properties = OwnProperties(AssetsResource::staticMetaObject);
    ASSERT_EQ(properties.size(), 8);
    EXPECT_EQ(AssetsResource::TeamPlaceholderImage(), QUrl(u"qrc:/Assets/Images/Placeholders/team_placeholder.png"_s));
    for (const QMetaProperty& property : properties) {
        const QUrl address = property.read(&assets).toUrl();
        // The picture below is opened by path alone, so the scheme has to be settled first;
        // another scheme would make the lookup meaningless.
        ASSERT_EQ(address.scheme(), u"qrc"_s) << property.name();
        const QImage picture(u":"_s + address.path());
        EXPECT_FALSE(picture.isNull()) << property.name();
    }
}

TEST(GlyphsResourceTest, EachGlyphIsOneCharacterOfTheIconFont)
{
    const std::pair<QString, char16_t> expected[] = {
        {GlyphsResource::Account(), 0xE8FA}, {GlyphsResource::Feedback(), 0xEB7E}, {GlyphsResource::Settings(), 0xE713},
        {GlyphsResource::AppNews(), 0xE206}, {GlyphsResource::RateAndReview(), 0xE734}, {GlyphsResource::Search(), 0xE094},
    };
    for (const auto& [glyph, codePoint] : expected) {
        // Stops before at(0) is reached on an empty string. The listed code points all fit in one
        // UTF-16 unit, so a size of 1 means one whole character.
        ASSERT_EQ(glyph.size(), 1);
        EXPECT_EQ(glyph.at(0).unicode(), codePoint);
    }
}

TEST(AppResourcesTest, MarkupReachesThePaletteImagesAndGlyphsThroughTheRootAndDirectly)
{
    QQmlEngine engine;
    // Lets the engine look for the module's description inside the resources, where the import in
    // the scene finds it.
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent component(&engine);
    // Each property takes one route to a value: through the AppResources root, through a member of
    // the root, or by the singleton's own name. Index 9 lies just past the last promotion zone, so
    // that call must yield null.
    component.setData("import QtQuick\nimport Qorvalynx.Resources\nQtObject {\n"
                      "  property color viaRoot: AppResources.Constants.QorvalynxGreenCBrush\n"
                      "  property color onRoot: AppResources.QorvalynxBlack40Brush\n"
                      "  property color direct: Constants.QorvalynxGreenCBrush\n"
                      "  property var promotion: Constants.GetPromotionBrush(9)\n"
                      "  property url image: AppResources.Assets.man_one_white\n"
                      "  property string glyph: MDL2Glyphs.Search\n"
                      "  property string rootGlyph: AppResources.Glyphs.Search\n"
                      "}",
                      QUrl(u"qrc:/ResourcesScene.qml"_s));
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    EXPECT_EQ(scene->property("viaRoot").value<QColor>(), Constants::QorvalynxGreenCBrush().Color);
    EXPECT_EQ(scene->property("direct").value<QColor>(), Constants::QorvalynxGreenCBrush().Color);
    EXPECT_EQ(scene->property("onRoot").value<QColor>(), Constants::QorvalynxBlack40Brush().Color);
    EXPECT_TRUE(scene->property("promotion").isNull());
    EXPECT_EQ(scene->property("image").toUrl(), QUrl(u"qrc:/Assets/Images/Icons/man_one_white.png"_s));
    EXPECT_EQ(scene->property("glyph").toString(), MDL2Glyphs::Search());
    EXPECT_EQ(scene->property("rootGlyph").toString(), MDL2Glyphs::Search());
}

// A list row whose template gives it no accessible role is a list item named by what it shows, and
// its name follows its item; a template that names itself keeps its own role and name, and a
// template that is no list row (a part inside a row) gets none.
TEST(DataTemplateTest, AListRowWithoutARoleIsAListItemNamedByWhatItShows)
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent component(&engine);
    // The row holds two texts bound to its item, one invisible text and a nested template, so one
    // name shows what is gathered and what is left out. The bindings test dataRoot first because
    // it may still be null while the scene is being built.
    component.setData("import QtQuick\nimport Qorvalynx.Resources\nFlickable {\n"
                      "  width: 200; height: 200\n"
                      "  property alias row: row\n  property alias named: named\n  property alias part: part\n"
                      "  property QtObject source: QtObject { property string title: \"Rovers\"; property string note: \"Ended\" }\n"
                      "  DataTemplate { id: row; width: 200; height: 40; item: source\n"
                      "    Text { text: row.dataRoot ? row.dataRoot.title : \"\" }\n"
                      "    Text { text: row.dataRoot ? row.dataRoot.note : \"\" }\n"
                      "    Text { text: \"hidden\"; visible: false }\n"
                      "    DataTemplate { id: part; width: 20; height: 20; Text { text: \"part\" } } }\n"
                      "  DataTemplate { id: named; width: 200; height: 40; item: source\n"
                      "    Accessible.role: Accessible.Button; Accessible.name: \"own\"\n"
                      "    Text { text: \"shown\" } }\n"
                      "}",
                      QUrl(u"qrc:/RowScene.qml"_s));
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    // Lets work queued while the scene was built run before the roles and names are read.
    QCoreApplication::processEvents();
    const auto attached = [&](const char* name) {
        // With false, the lookup gives null for an item that has no attached Accessible object,
        // which is what the last check on the nested part relies on.
        return Qorvalynx::Controls::AccessibleAttachedOf(scene->property(name).value<QQuickItem*>(), false);
    };
    ASSERT_NE(attached("row"), nullptr);
    EXPECT_EQ(attached("row")->property("role").toInt(), int(QAccessible::ListItem));
    // The texts are joined in the order they are declared. The invisible one is skipped, while the
    // nested template's text still counts towards the row's name although the part has no role of
    // its own.
    EXPECT_EQ(attached("row")->property("name").toString(), u"Rovers, Ended, part"_s);
    // The item changes: the name follows once the row's texts have.
    scene->property("source").value<QObject*>()->setProperty("note", u"Postponed"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(attached("row")->property("name").toString(), u"Rovers, Postponed, part"_s);
    EXPECT_EQ(attached("named")->property("role").toInt(), int(QAccessible::Button));
    EXPECT_EQ(attached("named")->property("name").toString(), u"own"_s);
    EXPECT_EQ(attached("part"), nullptr);
}
