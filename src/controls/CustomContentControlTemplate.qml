import QtQuick

// The default look of a content host: the presented template, built for the presented content,
// which it receives in its modelData property.
Item {
    id: root
    property QtObject control
    implicitWidth: presenter.item ? presenter.item.implicitWidth : 0
    implicitHeight: presenter.item ? presenter.item.implicitHeight : 0

    Loader {
        id: presenter
        objectName: "ContentPresenter"
        anchors.fill: parent
        sourceComponent: root.control ? root.control.presentedTemplate : null
        onLoaded: {
            if (item.hasOwnProperty("modelData"))
                item.modelData = Qt.binding(function() { return root.control ? root.control.presentedContent : null })
        }
    }
}
