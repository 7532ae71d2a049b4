import QtQuick

// The project's text item, used in place of Text everywhere. What it shows is taken literally:
// texts from the service or a push may carry markup ("<img src=...>", "<a href=...>", "&amp;"),
// which as rich text would change what shows, load pictures from anywhere, and (an <img>) crash
// Qt 6.4. The texts the program composes itself are plain too.
Text {
    textFormat: Text.PlainText
}
