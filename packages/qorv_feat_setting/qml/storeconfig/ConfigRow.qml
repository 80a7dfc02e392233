import QtQuick
import Qorv.Core
import Qorv.Shared

// A configuration row: the settings row, its note when there is one, then a divider unless
// `showDivider` is off.
Column {
    id: root
    property alias titleKey: line.titleKey
    property alias value: line.value
    property alias valueColor: line.valueColor
    property alias titleSize: line.titleSize
    property alias titleWeight: line.titleWeight
    property string note
    property bool noteRequired: false
    property bool showDivider: true
    property alias rowObjectName: line.objectName
    signal tap()

    width: parent ? parent.width : 360

    ItemLine {
        id: line
        width: root.width
        onTap: root.tap()
    }
    TextNote {
        visible: root.note.length > 0
        width: root.width
        note: root.note
        required: root.noteRequired
    }
    QORVDivider {
        visible: root.showDivider
        width: root.width
    }
}
