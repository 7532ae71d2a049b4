import QtQuick

// The default look of an image with placeholder: the background, then the placeholder, the picture
// and the error picture stacked; the picture and the error picture start transparent.
Rectangle {
    id: root
    property QtObject control
    readonly property int fillMode: {
        switch (control ? control.stretch : 2) {
        case 0: return Image.Pad
        case 1: return Image.Stretch
        case 3: return Image.PreserveAspectCrop
        default: return Image.PreserveAspectFit
        }
    }
    color: control && control.background.valid ? control.background : "transparent"
    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        objectName: "PART_PlaceholderImage"
        anchors.fill: parent
        fillMode: root.fillMode
    }
    Image {
        id: image
        objectName: "PART_Image"
        anchors.fill: parent
        fillMode: root.fillMode
        asynchronous: true
        opacity: 0
    }
    Image {
        objectName: "PART_ErrorImage"
        anchors.fill: parent
        fillMode: root.fillMode
        opacity: 0
    }
}
