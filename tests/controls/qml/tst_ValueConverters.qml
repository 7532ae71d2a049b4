import QtQuick
import QtTest
import Qorvalynx.Controls

TestCase {
    name: "ValueConverters"

    StringToUpperConverter { id: upper }
    BoolToAngleConverter { id: angle }
    ObjectToStringConverter { id: text }
    BoolToVisibilityConverter { id: visibility }
    VisibilityNegationConverter { id: negateVisibility }
    VisibilityToGridLengthConverter { id: visibilityLength }
    HexToColorConverter { id: hexColor }
    NullableBoolToBrushConverter { id: nullableBrush }
    NullableBoolToBrushConverterParameter { id: brushes }

    function test_convertFromMarkup() {
        compare(upper.ConvertValue("Standings"), "STANDINGS")
        compare(angle.ConvertValue(true), 180)
        compare(angle.ConvertValue(false), 0)
        compare(text.ConvertValue(null), "null")
        compare(hexColor.ConvertValue("#1E90FF"), Qt.rgba(30 / 255, 144 / 255, 1, 1))
        verify(nullableBrush.ConvertValue(true, brushes) !== undefined)
        compare(nullableBrush.ConvertValue(true, "not the parameter"), undefined)
    }

    // QML sees a visibility as its number: 0 Visible, 1 Collapsed.
    function test_visibilitiesAreNumbersInMarkup() {
        compare(visibility.ConvertValue(true), 0)
        compare(visibility.ConvertValue(false), 1)
        compare(negateVisibility.ConvertValue(0), 1)
        compare(negateVisibility.ConvertValue(1), 0)
        compare(negateVisibility.ConvertValueBack(1), 0)
        compare(negateVisibility.ConvertValue("Visible"), 1)
        compare(negateVisibility.ConvertValue(7), 1)
        compare(visibilityLength.ConvertValue(0, "2*").Value, 2)
        compare(visibilityLength.ConvertValue(1, "2*").Value, 0)
    }

    function test_oneWayConvertersFailConvertBack() {
        let message = ""
        try {
            visibility.ConvertValueBack(0)
        } catch (error) {
            message = error.message
        }
        compare(message, "The method or operation is not implemented.")
    }
}
