import QtQuick
import Qorv.Core
import Qorv.Shared

// The more-actions button (three vertical dots) of the kind list: opens "Cập nhật thẻ".
Item {
    id: root
    objectName: "tagActionButton"
    signal tap()

    implicitWidth: 44
    implicitHeight: 40

    QORVIcon {
        anchors.centerIn: parent
        source: Qt.resolvedUrl("icons/more.svg")
        color: "white"
        size: 24
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root))
                root.tap()
        }
    }
}
