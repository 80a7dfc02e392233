import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The information line of detail and payment screens: the translated label (and label detail)
// at the left, the value at the right; money values are formatted by the one money rule.
Item {
    id: root
    objectName: "multiInforLine"
    property string label
    property string labelDetail
    property var value
    property bool isMoney: false
    property bool isMinus: false
    property bool hideUnit: false
    property bool isBlue: false
    property bool isGreen: false
    property color labelColor: "transparent"
    property color labelDetailColor: "transparent"
    property color textMoneyColor: "transparent"
    property int labelFontWeight: Font.Normal
    property int valueFontWeight: Font.Bold
    property real labelDetailFontSize: 14
    property Component leading: null
    property bool isEdit: false
    property Component editIcon: null
    property bool tappable: false
    property real padding: 8
    signal pressed()

    // Chosen once when the line starts, kept while it lives.
    readonly property color highlight: _highlight
    property color _highlight: "transparent"
    Component.onCompleted: _highlight = isBlue ? Theme.appPrimaryColor : isGreen ? Theme.success : "transparent"

    function pick(own, fallback) {
        return own.a > 0 ? own : highlight.a > 0 ? highlight : fallback
    }
    readonly property string valueText: isMoney
        ? (isMinus ? "- " : "") + Currency.foreign(value) + (hideUnit ? "" : Tr.t("bills_vnd"))
        : (value === undefined || value === null ? "" : String(value))
    readonly property color valueColor: pick(textMoneyColor, "black")

    implicitWidth: parent ? parent.width : 320
    implicitHeight: row.implicitHeight + 2 * padding

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: area.pressed ? 0.06 : 0
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 4
        ComponentHost {
            component: root.leading
            visible: root.leading !== null
        }
        Text {
            objectName: root.objectName + "_label"
            text: Tr.t(root.label)
            color: root.pick(root.labelColor, Theme.neutral)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: root.labelFontWeight
        }
        Text {
            visible: root.labelDetail.length > 0
            text: Tr.t(root.labelDetail)
            color: root.pick(root.labelDetailColor, Theme.neutral)
            font.family: Theme.fontFamily
            font.pixelSize: root.labelDetailFontSize
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            objectName: root.objectName + "_value"
            Layout.maximumWidth: row.width * 0.6
            text: root.valueText
            color: root.valueColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: root.valueFontWeight
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
        }
        ComponentHost {
            visible: root.isEdit
            component: !root.isEdit ? null : root.editIcon !== null ? root.editIcon : pen
        }
    }
    Component {
        id: pen
        QORVIcon {
            source: QORVAssets.pen
            color: root.valueColor
            size: 18
        }
    }
    MouseArea {
        id: area
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.pressed()
    }
}
