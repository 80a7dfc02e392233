import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// A card of read-only lines of the promotion detail (a tier, a use): each line {label, value} as
// its labelled field, in order.
QORVCardBase {
    id: root
    property var lines: []

    height: column.implicitHeight + 24
    getShadow: false
    colorBorder: Theme.border

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        Repeater {
            model: root.lines
            delegate: PromoTextField {
                required property var modelData
                required property int index
                objectName: root.objectName + "_line_" + index
                width: column.width
                label: modelData.label
                value: modelData.value
                readOnly: true
            }
        }
    }
}
