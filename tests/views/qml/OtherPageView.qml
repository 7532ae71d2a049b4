import QtQuick
import Qorvalynx.Views

BasePageView {
}
