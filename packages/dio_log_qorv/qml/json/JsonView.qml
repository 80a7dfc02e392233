pragma ComponentBehavior: Bound
import QtQuick
import Qorv.DioLog

// The collapsible JSON tree: the lines of a JsonTreeModel, indented 16 per level, each a
// selectable text. A tap on a header line expands or collapses its node; a long press on a line
// that has a value copies it (`copyRequested`).
Column {
    id: root

    required property JsonTreeModel model
    property real fontSize: 14

    signal copyRequested(string text)

    Repeater {
        model: root.model
        delegate: Item {
            id: line
            required property int index
            required property int depth
            required property string lineText
            required property int node
            required property bool expanded
            required property bool header
            required property bool copyable
            required property string copyText
            objectName: "jsonLine_" + line.index
            width: root.width
            height: Math.max(text.implicitHeight, line.header ? 16 : 0)

            function tapped() {
                if (line.header)
                    root.model.toggle(line.node)
            }
            function longPressed() {
                if (line.copyable)
                    root.copyRequested(line.copyText)
            }

            Image {
                id: chevron
                visible: line.header
                x: line.depth * 16
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                sourceSize: Qt.size(24, 24)
                source: "qrc:/Qorv/DioLog/qml/icons/chevron.svg"
                // Down when expanded; a three-quarter turn (4.71 rad) points it to the right.
                rotation: line.expanded ? 0 : 4.71 * 180 / Math.PI
                TapHandler {
                    onTapped: line.tapped()
                }
            }
            TextEdit {
                id: text
                objectName: "jsonLine_text"
                x: line.depth * 16 + (line.header ? 14 : 0)
                width: Math.max(0, line.width - x)
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                text: line.lineText
                font.pixelSize: root.fontSize
                color: "black"
                // Handlers of the text itself see the press before its selection does.
                TapHandler {
                    onTapped: line.tapped()
                    onLongPressed: line.longPressed()
                }
            }
        }
    }
}
