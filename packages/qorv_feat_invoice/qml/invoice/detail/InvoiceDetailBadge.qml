import QtQuick
import Qorv.Core

// A status badge of the detail: the publishing status (`kind` "invoice", every value has one) or
// the tax authority's check (`kind` "cqt", none without a value): the translated text, centred
// in a box of radius 4, 25 high and 50 + 5 per character wide.
Rectangle {
    id: root
    objectName: "invoiceDetailBadge"
    property string kind: "invoice"
    property var value: null

    readonly property bool known: value !== null && value !== undefined
    readonly property string key: {
        if (kind === "cqt") {
            if (!known)
                return ""
            switch (value) {
            case 0: return "invoice_invoiceStatusNotYetPublish"
            case -1: return "invoice_invoiceStatusChecking"
            case 1: return "invoice_invoiceStatusBillValid"
            case -2: return "invoice_invoiceStatusBillNotValid"
            }
            return ""
        }
        switch (known ? value : 99) {
        case 0: return "invoice_invoiceStatusNewly"
        case 1: return "invoice_invoiceStatusPublished"
        case 2: return "invoice_invoiceStatusTaxDeclared"
        case 3: return "invoice_invoiceStatusReplaced"
        case 4: return "invoice_invoiceStatusHandle"
        case 5: return "invoice_invoiceStatusCanceled"
        case 6: return "invoice_invoiceStatusApproved"
        case -1: return "invoice_invoiceStatusWait"
        }
        return "invoice_invoiceStatusNotYetPublish"
    }
    readonly property string label: key === "" ? "" : Tr.t(key)
    readonly property color tone: {
        if (kind === "cqt") {
            switch (value) {
            case 0: return Theme.warning
            case -1: return Theme.neutral
            case 1: return Theme.appPrimaryColor
            }
            return Theme.error
        }
        switch (known ? value : 99) {
        case 0: return Theme.accent
        case 1: return Theme.success
        case 2: return Theme.primaryDark
        case 3: return Theme.error
        case 4: return Theme.warning
        case 5: return Theme.danger
        case 6: return Theme.primaryColor
        case -1: return Theme.appPrimaryColor
        }
        return Theme.warning
    }

    visible: key !== ""
    implicitWidth: 50 + 5 * label.length
    implicitHeight: 25
    radius: 4
    color: tone

    Text {
        objectName: root.objectName + "_text"
        anchors.centerIn: parent
        text: root.label
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 10
        font.weight: Font.Medium
    }
}
