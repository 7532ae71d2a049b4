import QtQuick
import QtQuick.Window

// The same window size as the application's; 200 rows of two names and a score, as a match row.
Window {
    width: 1100
    height: 760
    visible: true
    title: "Floor"

    ListView {
        anchors.fill: parent
        reuseItems: true
        model: 200
        delegate: Rectangle {
            required property int index
            width: ListView.view.width
            height: 64
            color: index % 2 ? "#ffffff" : "#f4f4f4"
            Text {
                objectName: "HomeNameText"
                x: 96; y: 12
                font.pixelSize: 14
                text: "Home team " + index
            }
            Text {
                x: 96; y: 36
                font.pixelSize: 14
                text: "Away team " + index
            }
            Text {
                x: parent.width - 80; y: 24
                font.pixelSize: 14
                font.bold: true
                text: index % 5 + " - " + index % 3
            }
        }
    }
}
