import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// A drop-down choice that assistive technology's press action opens (and closes), as a click
// does; its rows are CustomItemDelegate rows, which the press action chooses.
ComboBox {
    id: control
    Accessible.onPressAction: {
        if (!control.enabled || !control.popup)
            return
        if (control.popup.visible)
            control.popup.close()
        else
            control.popup.open()
    }
    // The choice shown: a long one ends in an ellipsis inside the box, not cut off mid-letter (the
    // program's drop-downs are not typed in).
    contentItem: TextBlock {
        topPadding: 4
        bottomPadding: 4
        leftPadding: 4 - control.padding
        rightPadding: 4 - control.padding
        text: control.displayText
        font: control.font
        color: control.palette.buttonText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    delegate: CustomItemDelegate {
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }
}
