import QtQuick
import Qorv.Core

// One sheet of UiBus.sheets: a dimming barrier (a tap on it closes the sheet only when it is
// dismissible) and the sheet's component, a QORVBottomSheet that places itself. Escape (back)
// closes it with no result.
FocusScope {
    id: root
    objectName: "sheet_" + sheet.id
    required property var sheet
    property Item item: null

    anchors.fill: parent
    Keys.onEscapePressed: (event) => {
        event.accepted = true
        UiBus.closeSheet(root.sheet.id, undefined)
    }
    Keys.onBackPressed: (event) => {
        event.accepted = true
        UiBus.closeSheet(root.sheet.id, undefined)
    }

    Rectangle {
        objectName: "sheetBarrier"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (root.sheet.dismissible)
                    UiBus.closeSheet(root.sheet.id, undefined)
            }
            onWheel: (wheel) => wheel.accepted = true
        }
    }
    Item {
        id: holder
        anchors.fill: parent
    }

    Component.onCompleted: {
        const component = Qt.createComponent(root.sheet.component)
        if (component.status !== Component.Ready) {
            console.warn("cannot show the sheet", root.sheet.component, component.errorString())
            return
        }
        const props = Object.assign({}, root.sheet.properties)
        props.sheetId = root.sheet.id
        if (root.sheet.controller)
            props.controller = root.sheet.controller
        if (root.sheet.title && root.sheet.title.length > 0 && props.title === undefined)
            props.title = root.sheet.title
        const fraction = root.sheet.maxWidthFraction
        if (fraction > 0)
            props.maxWidth = Qt.binding(() => root.width * fraction)
        root.item = component.createObject(holder, props)
    }
}
