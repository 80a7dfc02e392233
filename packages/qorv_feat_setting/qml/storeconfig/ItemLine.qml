pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// One settings row: the translated title, the value at the right (right-aligned, two lines at
// most, in `valueColor`) and a chevron. A tap (tap guarded) emits `tap`.
QORVItemLine {
    id: root
    objectName: "configItemLine"
    property string titleKey
    property string value
    property color valueColor: Theme.textDefault
    // The value takes at most half the row (wrapping to a second line), so the title keeps its room.
    property real valueWidth: root.width * 0.5
    property real titleSize: 14
    property int titleWeight: Font.Normal

    title: Tr.t(titleKey)
    fontSize: titleSize
    fontWeight: titleWeight
    isShowLeading: false
    radius: 0
    color: "transparent"
    trailing: valueAndChevron

    Component {
        id: valueAndChevron
        Row {
            spacing: 4
            Text {
                objectName: root.objectName + "_value"
                visible: root.value.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.valueWidth)
                text: root.value
                color: root.valueColor
                font.family: Theme.fontFamily
                font.pixelSize: 14
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            QORVIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: "chevron_right"
                size: 25
                color: Theme.textHint
            }
        }
    }
}
