pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// A flat button of the date-range pages: the label (grey) above the date, or "--/--/----" while
// there is none. A press goes through the process's tap guard (the button stands for its action).
QQC2.AbstractButton {
    id: root

    // A key or a text ("Từ ngày", "Đến ngày").
    required property string label
    property string dateText: ""

    // The press, once the tap guard let it through.
    signal triggered()

    implicitWidth: Math.max(labelText.implicitWidth, dateLabel.implicitWidth) + leftPadding + rightPadding
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    padding: 8
    focusPolicy: Qt.StrongFocus

    onClicked: {
        if (TapGuard.accept(root))
            root.triggered()
    }

    background: Rectangle {
        radius: 4
        color: root.down ? Theme.stateLayer : "transparent"
    }

    contentItem: Column {
        id: column
        spacing: 2
        QQC2.Label {
            id: labelText
            width: parent.width
            text: Tr.t(root.label)
            color: "grey"
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        QQC2.Label {
            id: dateLabel
            objectName: "buttonDateOptionText"
            width: parent.width
            text: FilterViews.initDateTime(root.dateText)
            maximumLineCount: 1
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.bodyLarge.color
        }
    }
}
