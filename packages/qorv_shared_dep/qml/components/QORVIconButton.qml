import QtQuick
import Qorv.Core

// An icon button 30 wide; the tap goes through the tap guard.
Item {
    id: root
    objectName: "iconButton"
    property string glyph
    property url source
    property color color: "black"
    property int size: 20
    property var actionKey: root
    signal tap()
    implicitWidth: 30
    implicitHeight: 30
    QORVIcon {
        anchors.centerIn: parent
        glyph: root.glyph
        source: root.glyph.length > 0 ? QORVAssets.icon(root.glyph) : root.source
        color: root.color
        size: root.size
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root.actionKey))
                root.tap()
        }
    }
}
