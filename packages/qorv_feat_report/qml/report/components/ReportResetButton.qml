import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The period's reset: an outlined button (primary border, 8-radius corners) with the reload
// picture and "Đặt lại" in bold primary colour. A tap emits `tap`.
QQC2.ItemDelegate {
    id: root
    objectName: "reportResetButton"

    signal tap()

    implicitHeight: 42
    implicitWidth: row.implicitWidth + 24
    padding: 0
    background: Rectangle {
        radius: 8
        color: "white"
        border.width: 1
        border.color: Theme.appPrimaryColor
    }
    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 6
            QORVIcon {
                source: Qt.resolvedUrl("icons/reload.svg")
                color: Theme.appPrimaryColor
                size: 20
            }
            Text {
                text: Tr.t("report_reset")
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
        }
    }
    onClicked: root.tap()
}
