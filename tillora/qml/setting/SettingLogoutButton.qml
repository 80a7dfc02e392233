import QtQuick
import Qorv.Core
import Qorv.Shared

// "Đăng xuất" with its icon: white on the desktop app bar, in the primary colour with an outline
// of the same colour on phones.
QORVButtonBorder {
    id: root
    property bool onAppBar: false

    text: "profile_logout"
    icon: "qrc:/Tillora/App/qml/setting/icons/logout.svg"
    textColor: root.onAppBar ? "white" : Theme.appPrimaryColor
    borderColor: root.onAppBar ? "transparent" : Theme.appPrimaryColor
    color: "transparent"
    implicitHeight: 36
}
