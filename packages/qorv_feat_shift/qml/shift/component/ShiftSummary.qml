import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Shift

// The cash figures of a shift (a ShiftView record): the person, the opening cash and, when the
// shift has them, the closing cash, the expected cash and the variance, as the back-end sent them.
ColumnLayout {
    id: root
    property var record: ({})
    property bool boldPerson: false
    spacing: 6

    ShiftInfoLine {
        objectName: root.objectName + "_person"
        Layout.fillWidth: true
        label: root.record.personLabel ?? ""
        value: root.record.employeeName ?? ""
        boldValue: root.boldPerson
    }
    ShiftInfoLine {
        objectName: root.objectName + "_opening"
        Layout.fillWidth: true
        label: "shift_openingCash"
        value: root.record.openingCash ?? ""
    }
    ShiftInfoLine {
        objectName: root.objectName + "_closing"
        Layout.fillWidth: true
        visible: root.record.hasClosingCash === true
        label: "shift_closingCash"
        value: root.record.closingCash ?? ""
    }
    ShiftInfoLine {
        objectName: root.objectName + "_expected"
        Layout.fillWidth: true
        visible: root.record.hasExpectedCash === true
        label: "shift_expectedCash"
        value: root.record.expectedCash ?? ""
    }
    ShiftInfoLine {
        objectName: root.objectName + "_variance"
        Layout.fillWidth: true
        visible: root.record.hasCashVariance === true
        label: "shift_cashVariance"
        value: root.record.cashVariance ?? ""
    }
}
