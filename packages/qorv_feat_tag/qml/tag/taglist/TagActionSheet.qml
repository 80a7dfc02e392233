import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// "Cập nhật thẻ": "Tạo thẻ" and, when the store shows the ordering, "Sắp xếp thẻ". The sheet
// closes with the chosen action; the list's controller runs it.
QORVBottomSheet {
    id: root
    objectName: "tagActionSheet"
    property TagCtrl controller: null

    isMiniSize: true
    miniSizeHeight: Window.window ? Window.window.height / 5 : 170

    ColumnLayout {
        width: parent ? parent.width : 360
        spacing: 0
        QORVItemLine {
            objectName: "tagActionSheet_create"
            Layout.fillWidth: true
            title: Tr.t("tag_create")
            leading: Qt.resolvedUrl("icons/add.svg")
            onTap: root.close("create")
        }
        QORVDivider {
            visible: root.controller !== null && root.controller.canSort
            Layout.fillWidth: true
            Layout.leftMargin: 65
        }
        QORVItemLine {
            objectName: "tagActionSheet_sort"
            visible: root.controller !== null && root.controller.canSort
            Layout.fillWidth: true
            title: Tr.t("tag_sort")
            leading: Qt.resolvedUrl("icons/sort.svg")
            onTap: root.close("sort")
        }
    }
}
