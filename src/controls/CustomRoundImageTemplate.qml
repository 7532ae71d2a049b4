import QtQuick
import Qorvalynx.Controls

// The default look of a round image: the placeholder circle under the picture circle, which starts
// transparent.
Item {
    id: root
    property QtObject control

    ImageBrush {
        id: placeholderBrush
        objectName: "PART_PlaceholderImageBrush"
        stretch: root.control ? root.control.stretch : Stretch.Uniform
    }
    ImageBrush {
        id: imageBrush
        objectName: "PART_ImageBrush"
        stretch: root.control ? root.control.stretch : Stretch.Uniform
    }
    Ellipse {
        objectName: "PART_PlaceholderImage"
        anchors.fill: parent
        fill: placeholderBrush
    }
    Ellipse {
        objectName: "PART_Image"
        anchors.fill: parent
        fill: imageBrush
        opacity: 0
    }
}
