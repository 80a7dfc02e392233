import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A count of a topping-group card after its small grey icon: "3 bán kèm", "5 liên kết".
RowLayout {
    id: root
    property url icon
    property string text

    spacing: 4
    QORVIcon {
        source: root.icon
        size: 16
        color: Theme.textSecondary
    }
    Text {
        objectName: root.objectName + "_text"
        text: root.text
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }
}
