import QtQuick
import Qorv.Setting

// The password change from the settings: the phone page with its app bar, the desktop pane.
ChangePasswordPage {
    anchors.fill: parent
}
