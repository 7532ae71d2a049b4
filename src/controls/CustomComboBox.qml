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
    delegate: CustomItemDelegate {
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }
}
