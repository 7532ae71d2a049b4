import QtQuick
import Qorvalynx.Views

BasePageView {
    titleBarBackground: "#102030"
}
