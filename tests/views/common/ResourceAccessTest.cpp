/*
 * Loads one small QML object whose properties call converters and read named styles, then reads
 * those properties back in C++ and compares them with fixed values. Converters are reached both as
 * named members and through Find with a text key. A C++ loop then looks up nine keys directly on a
 * ConvertersResource.
 */
#include "TemplateTestSupport.h"

#include "resources/ConvertersResource.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;

namespace {

class ResourceAccessTest : public TemplateTest
{
};

} // namespace

TEST_F(ResourceAccessTest, ConvertersByKeyAndTheNamedStylesReachMarkup)
{
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Qorvalynx.Resources
QtObject {
    property real open: Converters.BoolToAngleConverter.ConvertValue(true)
    property real closed: Converters.Find("BoolToAngleConverter").ConvertValue(false)
    property bool shownWhenFalse: Bind.visible(Converters.Find("BoolToNegateVisibilityConverter").ConvertValue(false))
    property bool hiddenWhenNull: Bind.visible(Converters.NullToVisibilityConverter.ConvertValue(null))
    property string upper: Converters.StringToUpperConverter.ConvertValue("premier")
    property bool unknown: Converters.Find("NoSuchConverter") === null
    property int flyoutPadding: Styles.NoPaddingFlyoutPresenterStyle.padding
    property int buttonPadding: Styles.NoPaddingCustomButtonStyle.padding
    property int regularSize: Styles.RegularTextBlockStyle.pixelSize
    property int mediumWeight: Styles.MediumTextBlockStyle.weight
}
)",
        QUrl(u"qrc:/ResourceAccessScene.qml"_s));
    // The pointer owns the root object. create() returns null when the markup fails to load, so
    // the assertion must stop the test before any property is read, and it prints the QML error.
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    // The angle converter turns true into 180 and false into 0; the second value goes through
    // Find, so both ways of access are covered.
    EXPECT_EQ(scene->property("open").toDouble(), 180.0);
    EXPECT_EQ(scene->property("closed").toDouble(), 0.0);
    EXPECT_TRUE(scene->property("shownWhenFalse").toBool());
    EXPECT_FALSE(scene->property("hiddenWhenNull").toBool());
    EXPECT_EQ(scene->property("upper").toString(), u"PREMIER"_s);
    EXPECT_TRUE(scene->property("unknown").toBool());
    EXPECT_EQ(scene->property("flyoutPadding").toInt(), 0);
    EXPECT_EQ(scene->property("buttonPadding").toInt(), 0);
    EXPECT_EQ(scene->property("regularSize").toInt(), 16);
    EXPECT_EQ(scene->property("mediumWeight").toInt(), int(QFont::Medium));

    // Every converter key the templates may use is present.
    Resources::ConvertersResource converters;
    // The key is added to the message so that a failure names the converter the lookup did not
    // find.
    for (const char* key : {"BoolToVisibilityConverter", "BoolToNegateVisibilityConverter", "NullToVisibilityConverter",
             "VisibilityNegationConverter", "BoolToAngleConverter", "BoolToGridLengthConverter", "DoubleToGridLengthConverter",
             "ObjectToStringConverter", "StringToUpperConverter"})
        EXPECT_TRUE(converters.Converter(QString::fromLatin1(key))) << key;
}
