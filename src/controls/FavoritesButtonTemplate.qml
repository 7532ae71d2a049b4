import QtQuick

// The default look of a favourites button: the picture of its state, centred.
Item {
    id: root
    property QtObject control
    implicitWidth: control ? control.imageWidth : 30
    implicitHeight: control ? control.imageHeight : 30

    Image {
        objectName: "PART_Image"
        anchors.centerIn: parent
        width: root.control ? root.control.imageWidth : 30
        height: root.control ? root.control.imageHeight : 30
        fillMode: Image.PreserveAspectFit
        opacity: root.control && root.control.pressed ? 0.6 : 1.0
    }
}
