import QtQuick
import Qorv.Core
import Qorv.Shared

// The VAT-rate line of the order footer (one rate for the bill), drawn from `line`
// (SelectVatCompoment::line as a map: shown, value). A tap hides the system keyboard and asks the
// opener to open the VAT-rate picker.
QORVMultiInforLine {
    id: root
    objectName: "selectVat"
    property var line: ({})
    signal tapped()

    visible: root.line.shown === true
    height: visible ? implicitHeight : 0
    label: "order_selectVAT"
    value: root.line.value !== undefined ? root.line.value : ""
    isBlue: true
    isEdit: true
    tappable: true
    onPressed: {
        Qt.inputMethod.hide()
        root.tapped()
    }
}
