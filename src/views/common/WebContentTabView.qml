import QtQuick
import Qorvalynx.Views

// The web-content tab: its page opens in the system's browser (see WebContentPanel).
BaseTabView {
    id: view

    readonly property alias webView: panel.webView

    WebContentPanel {
        id: panel
        anchors.fill: parent
        dataContext: view.dataContext
    }
}
