import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core

// A sheet that a view opens by itself (the menu of QORVMultiButton): a modal layer over the
// window with a dimmed barrier, holding a QORVBottomSheet given as `sheet`. A tap outside the
// sheet closes it.
QQC2.Popup {
    id: root
    objectName: "sheetPopup"
    property Component sheet
    parent: QQC2.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: true
    closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
    background: MouseArea {
        onClicked: root.close()
    }
    QQC2.Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    contentItem: Item {
        ComponentHost {
            id: host
            anchors.fill: parent
            component: root.visible ? root.sheet : null
        }
        Connections {
            target: host.item
            ignoreUnknownSignals: true
            function onCloseRequested() { root.close() }
        }
    }
}
