import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The date picker over a page, opened through UiBus as the screens open it: a day chosen, the
// days after the last offered day greyed.
Item {
    anchors.fill: parent
    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        QORVBackgroundAppBar { width: parent.width; title: "Bộ lọc" }
    }
    Component.onCompleted: {
        const l = DateTimePicker.limits("2024-05-07", undefined, "2024-05-20")
        GalleryActions.showSheet("qrc:/Qorv/Shared/qml/components/QORVDateTimePicker.qml",
                                 { initialDate: l.initial, firstDate: l.first, lastDate: l.last,
                                   pickerHeight: DateTimePicker.pickerHeight(AppConfig.viewSize.height) }, 0)
    }
}
