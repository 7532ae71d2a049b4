import QtQuick

// The default look of an animated text: one text block with the control's wrapping, trimming and
// alignment.
Item {
    id: root
    property QtObject control
    implicitWidth: textBlock.implicitWidth
    implicitHeight: textBlock.implicitHeight

    TextBlock {
        id: textBlock
        objectName: "PART_TextBlock"
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: root.control && root.control.textWrapping ? Text.WordWrap : Text.NoWrap
        elide: root.control && root.control.textTrimming ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: root.control ? root.control.textAlignment : Text.AlignLeft
    }
}
