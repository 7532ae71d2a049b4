import QtQuick
import Qorvalynx.Views

BaseTabView {
}
