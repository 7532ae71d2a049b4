import QtQuick
import Qorvalynx.Controls

// The project's text item, used in place of Text everywhere. What it shows is taken literally:
// texts from the service or a push may carry markup ("<img src=...>", "<a href=...>", "&amp;"),
// which as rich text would change what shows, load pictures from anywhere, and (an <img>) crash
// Qt 6.4. The texts the program composes itself are plain too.
//
// A screen reader reads each text once: by itself, as a static text named by what it shows, or
// through the control or list row it lies in, which names it (the control is found here, a row
// marks its texts itself). A text without a letter or digit (a glyph, a dash) says nothing.
Text {
    id: textBlock
    textFormat: Text.PlainText
    property bool saidByContainer: AccessibleActions.IsSaidAbove(textBlock.parent)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: saidByContainer || !AccessibleActions.SaysSomething(text)
}
