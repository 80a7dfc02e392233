import QtQuick
import Qorv.Core
import Qorv.Shared

// The back button of the account screens, in a box 56 high: back to the previous page.
Item {
    id: root
    objectName: "buildBackButton"
    implicitWidth: 56
    implicitHeight: 56

    QORVIcon {
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        glyph: "arrow_back"
        color: Theme.textHeading
    }
    MouseArea {
        objectName: "buildBackButton_area"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Router.back()
    }
}
