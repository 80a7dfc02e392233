import QtQuick
import QtQuick.Layouts
import Qorv.Core

// The header row of a report section: the title (big, bold, dark blue; a tap runs
// `tapTitle` when the section gives one) in 3 shares at the left, and an outlined drop-down in
// `dropDownFlex` shares at the right, `extraRightPadding` from the edge.
RowLayout {
    id: root
    objectName: "reportCardTitle"

    property string title
    property bool hasTapTitle: false
    property string hint
    property var items: []
    property var value
    property var itemLabel: function (item) { return item === undefined || item === null ? "" : String(item) }
    property int dropDownFlex: 1
    property real extraRightPadding: 0

    signal tapTitle()
    signal changed(var item)

    spacing: 8

    Text {
        objectName: root.objectName + "_title"
        Layout.fillWidth: true
        Layout.preferredWidth: 3
        text: Tr.t(root.title)
        color: Theme.primaryDark
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.bold: true
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        MouseArea {
            objectName: root.objectName + "_titleTap"
            anchors.fill: parent
            enabled: root.hasTapTitle
            onClicked: root.tapTitle()
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredWidth: root.dropDownFlex
        Layout.preferredHeight: dropDown.implicitHeight
        OutlineDropDownButton {
            id: dropDown
            objectName: root.objectName + "_dropDown"
            anchors.right: parent.right
            anchors.rightMargin: root.extraRightPadding
            width: Math.min(implicitWidth, parent.width - root.extraRightPadding)
            value: root.value
            items: root.items
            hint: root.hint
            itemLabel: root.itemLabel
            onChanged: item => root.changed(item)
        }
    }
}
