pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// "Chọn khoảng thời gian", the second-level sheet over the filter sheet: the suggestion, month
// and quarter chips. A tap closes it with the chip's group and position (DateFilterViews hands
// that preset to the filter's controller).
QORVBottomSheet {
    id: root
    objectName: "dateFilterCustomizePage"
    isSecondDisplay: true

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: column.implicitHeight + 16

        Column {
            id: column
            width: flick.width
            y: 8
            spacing: 16
            ListDate {
                width: column.width
                title: "Gợi ý"
                group: "suggest"
                models: DateFilterViews.suggestModels
                onChipTapped: (index) => root.close({ group: "suggest", index: index })
            }
            ListDate {
                width: column.width
                title: "Tháng"
                group: "month"
                models: DateFilterViews.monthModels
                onChipTapped: (index) => root.close({ group: "month", index: index })
            }
            ListDate {
                width: column.width
                title: "Quý"
                group: "quarter"
                models: DateFilterViews.quarterModels
                onChipTapped: (index) => root.close({ group: "quarter", index: index })
            }
        }
    }
}
