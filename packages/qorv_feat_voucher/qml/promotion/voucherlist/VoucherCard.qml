import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One promotion of the list: its name (bold, two lines at most) with the status tag, a divider,
// and the code, the time ("Từ 05/03 đến 31/03") and the kind. The border is blue while the right
// half of a tablet shows or edits this very row.
QORVCardBase {
    id: root

    required property string name
    required property string code
    required property string statusText
    required property string statusTone
    required property string timeText
    required property string typeText
    required property bool isSelected

    signal tapped()

    getShadow: false
    colorBorder: root.isSelected ? Theme.appPrimaryColor : Theme.border
    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            Rectangle {
                objectName: root.objectName + "_status"
                Layout.alignment: Qt.AlignTop
                visible: true
                implicitWidth: statusLabel.implicitWidth + 16
                implicitHeight: statusLabel.implicitHeight + 8
                radius: 4
                // The tag's colours by the status: red on light red (not active), blue on light
                // blue (active), white on orange (any other).
                color: root.statusTone === "notActive" ? Theme.errorSurface
                       : root.statusTone === "active" ? Theme.surfaceAccentSoft : Theme.warning
                Text {
                    id: statusLabel
                    anchors.centerIn: parent
                    text: root.statusText
                    color: root.statusTone === "notActive" ? Theme.errorSoft
                           : root.statusTone === "active" ? Theme.appPrimaryColor : "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        QORVMultiInforLine {
            objectName: root.objectName + "_code"
            Layout.fillWidth: true
            padding: 2
            label: "promotion_promotionCode"
            value: root.code
        }
        QORVMultiInforLine {
            objectName: root.objectName + "_time"
            Layout.fillWidth: true
            padding: 2
            label: "promotion_time"
            value: root.timeText
        }
        QORVMultiInforLine {
            objectName: root.objectName + "_type"
            Layout.fillWidth: true
            padding: 2
            label: "promotion_type"
            value: root.typeText
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
