pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core

// A report table on a white ground: the header bar in the primary colour (rounded top), one cell
// per column taking `flex` shares, aligned by the column, its title in white bold followed by its
// `trailing` view; a tap on a cell runs the column's `onTap` when it has one. Without rows it shows
// "Không có dữ liệu" under the header and nothing else; otherwise `body` fills the height, and with
// `showFooter` the footer bar (rounded bottom) shows each column's footer.
//
// A column is {title, footer, flex, alignment (Qt.AlignHCenter or Qt.AlignLeft), onTap, trailing
// (a Component)}; a row is {cells: [{value}, …]} matched to the columns by position.
Rectangle {
    id: root
    objectName: "reportTable"

    property Component body: null
    property bool showFooter: false
    property var columns: []
    property var rows: []
    readonly property bool empty: (root.rows ?? []).length === 0

    color: "white"
    implicitHeight: 200

    function share(column) {
        return Math.max(1, column.flex ?? 1)
    }
    function totalShares() {
        let sum = 0
        for (const c of root.columns ?? [])
            sum += root.share(c)
        return Math.max(1, sum)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TableBar {
            objectName: root.objectName + "_header"
            Layout.fillWidth: true
            atTop: true
            columns: root.columns
            texts: (root.columns ?? []).map(c => c.title ?? "")
            tappable: true
        }
        Text {
            objectName: root.objectName + "_empty"
            visible: root.empty
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: Tr.t("label_dataEmpty")
            color: Theme.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            visible: root.empty
            Layout.fillHeight: true
        }
        Loader {
            objectName: root.objectName + "_body"
            visible: !root.empty
            active: !root.empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: root.body
        }
        TableBar {
            objectName: root.objectName + "_footer"
            visible: !root.empty && root.showFooter
            Layout.fillWidth: true
            atTop: false
            columns: root.columns
            texts: (root.columns ?? []).map(c => c.footer ?? "")
            tappable: false
        }
    }
}
