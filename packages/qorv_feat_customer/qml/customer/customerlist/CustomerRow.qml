import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import "CustomerTypeIcons.js" as TypeIcons

// One customer of the list: a white card with the type badge, the name in bold, the line
// "SĐT: …" (with " - MST: …" when there is a tax code; hidden without a phone number), the
// address with a building icon (hidden without an address) and a chevron. A tap goes out.
Rectangle {
    id: root
    objectName: "customerRow"
    required property var record
    required property int row
    signal tapped()

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: "white"
    border.width: 1
    border.color: Theme.border

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Theme.surfaceAccentSoft
            QORVIcon {
                objectName: root.objectName + "_icon"
                anchors.centerIn: parent
                source: Qt.resolvedUrl(TypeIcons.forType(root.record.type))
                color: Theme.appPrimaryColor
                size: 22
            }
        }
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.record.name
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                objectName: root.objectName + "_phone"
                Layout.fillWidth: true
                visible: root.record.phoneNumber.length > 0
                text: "SĐT: " + root.record.phoneNumber
                      + (root.record.taxCode.length > 0 ? " - MST: " + root.record.taxCode : "")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                visible: root.record.address.length > 0
                spacing: 4
                QORVIcon {
                    source: Qt.resolvedUrl("icons/apartment.svg")
                    color: Theme.textSecondary
                    size: 16
                }
                Text {
                    objectName: root.objectName + "_address"
                    Layout.fillWidth: true
                    text: root.record.address
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    // One line; the font shrinks down to 12 to fit.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        QORVIcon {
            glyph: "chevron_right"
            color: Theme.textSecondary
            size: 20
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
