import QtQuick
import Qorvalynx.Views

BaseTabView {
    id: tab
    property int created: 1
    commandBar: Rectangle { objectName: "SampleCommandBar"; height: 40; color: "red"; property QtObject dataContext }
    Text { text: tab.dataContext ? tab.dataContext.DisplayName : "" }
}
