import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// A video or news item of a match: thumbnail with a play sign, the source's logo, title,
// subtitle, info and, once watched, the "watched" text (read once, when the row gets its item).
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "EventHighlightViewModel"
    dataType: "Qorvalynx.ViewModels.Other.EventHighlightViewModel"
    readonly property EventHighlightViewModel vm: dataRoot as EventHighlightViewModel
    implicitWidth: 360
    implicitHeight: 80

    onVmChanged: {
        if (vm?.Strings)
            watchedText.text = Bind.text(vm.Strings.AppNewsViewSeen)
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Constants.QorvalynxBlackF0Brush
    }

    Rectangle {
        id: thumbnailFrame
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 100; height: 56
        radius: 4
        clip: true
        color: Constants.QorvalynxBlackF0Brush
        // Without a picture, a logo or a play sign to show, the row has no box for one.
        visible: thumbnail.status === Image.Ready || thumbnail.status === Image.Loading || Bind.visible(root.vm?.QorvalynxNewsImageVisibility)
                 || Bind.visible(root.vm?.Bet365ImageVisibility) || Bind.visible(root.vm?.PlayImageVisibility)
        Image {
            id: thumbnail
            objectName: "Thumbnail"
            anchors.fill: parent
            visible: status === Image.Ready || status === Image.Loading
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            source: Bind.url(root.vm?.ThumbnailUrl)
        }
        // A report or a stream without a picture of its own shows its source's logo in its place.
        Rectangle {
            id: newsLogo
            objectName: "NewsLogo"
            anchors.fill: parent
            visible: Bind.visible(root.vm?.QorvalynxNewsImageVisibility)
            color: Constants.QorvalynxGreenCBrush
            TextBlock { anchors.centerIn: parent; text: root.vm?.Strings?.HighlightNewsBadge ?? ""; font.pixelSize: 13; font.bold: true; color: "white" }
        }
        Rectangle {
            id: bookmakerLogo
            objectName: "BookmakerLogo"
            anchors.fill: parent
            visible: Bind.visible(root.vm?.Bet365ImageVisibility)
            color: Constants.Bet365GreenBrush
            TextBlock { anchors.centerIn: parent; text: root.vm?.Strings?.HighlightOddsBadge ?? ""; font.pixelSize: 13; font.bold: true; color: "white" }
        }
        Rectangle {
            id: playMark
            objectName: "PlayMark"
            anchors.centerIn: parent
            width: 24; height: 24; radius: 12
            color: "#99000000"
            visible: Bind.visible(root.vm?.PlayImageVisibility)
            TextBlock {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 1
                text: "\u25B6"
                font.pixelSize: 11
                color: "white"
            }
        }
    }

    Column {
        x: thumbnailFrame.visible ? thumbnailFrame.x + thumbnailFrame.width + 12 : 12
        width: root.width - x - 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        TextBlock {
            objectName: "TitleText"
            width: parent.width
            font.pixelSize: 14
            font.weight: Font.Medium
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: Bind.color(root.vm?.TitleForeground, Constants.QorvalynxBlack40Brush)
            text: Bind.text(root.vm?.Title)
        }
        TextBlock {
            objectName: "SubtitleText"
            width: parent.width
            font.pixelSize: 12
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: Bind.color(root.vm?.SubtitleForeground, Constants.QorvalynxBlack40Brush)
            text: Bind.text(root.vm?.Subtitle)
        }
        Row {
            spacing: 8
            TextBlock {
                objectName: "InfoText"
                font.pixelSize: 11
                textFormat: Text.PlainText
                color: Constants.QorvalynxBlack80Brush
                text: Bind.text(root.vm?.Info)
            }
            TextBlock {
                id: watchedText
                objectName: "WatchedText"
                font.pixelSize: 11
                textFormat: Text.PlainText
                color: Constants.QorvalynxGreenCBrush
                visible: Bind.visible(root.vm?.WatchedTextVisibility)
            }
        }
    }
}
