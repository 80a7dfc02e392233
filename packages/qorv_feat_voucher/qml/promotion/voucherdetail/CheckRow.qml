import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core

// A tick box at the leading side and its translated text; a tap anywhere on the row asks to flip
// it (`toggled`); the caller stores the value and `checked` follows it.
Item {
    id: root

    property string text
    property bool checked: false

    signal toggled()

    implicitHeight: Math.max(40, label.implicitHeight + 8)
    implicitWidth: 240

    RowLayout {
        anchors.fill: parent
        spacing: 4
        QQC2.CheckBox {
            id: box
            objectName: root.objectName + "_box"
            Layout.alignment: Qt.AlignVCenter
            checked: root.checked
            Material.accent: Theme.appPrimaryColor
            // The row owns the value: a tap on the box asks, as a tap on the text does.
            onClicked: {
                box.checked = Qt.binding(() => root.checked)
                root.toggled()
            }
        }
        Text {
            id: label
            Layout.fillWidth: true
            text: Tr.t(root.text)
            wrapMode: Text.Wrap
            color: Theme.textOnSurface
            font.family: Theme.fontFamily
            font.pixelSize: 14
            MouseArea {
                anchors.fill: parent
                onClicked: root.toggled()
            }
        }
    }
}
