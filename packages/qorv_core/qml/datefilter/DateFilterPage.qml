pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The filter sheet "Bộ lọc": the two day buttons and "Tùy chọn", the past and suggestion chips,
// then "Bỏ lọc" and "Áp dụng". Everything it does goes to its DateFilterController (`controller`,
// made and registered by DateFilterViews for this opening), which closes the sheet with its result.
QORVBottomSheet {
    id: root
    objectName: "dateFilterPage"

    readonly property bool hasFrom: root.controller ? root.controller.hasFromDate : false
    readonly property bool hasTo: root.controller ? root.controller.hasToDate : false
    readonly property bool hasDate: root.hasFrom && root.hasTo

    // The shared date picker, with the limits the filter's rules give (DateFilterViews).
    function openFromPicker() {
        const b = DateFilterViews.fromPicker(root.controller)
        const ctrl = root.controller
        DateTimePicker.open(b.initial, b.first, b.last, (day) => DateFilterViews.chooseFrom(ctrl, day))
    }
    function openToPicker() {
        const b = DateFilterViews.toPicker(root.controller)
        const ctrl = root.controller
        DateTimePicker.open(b.initial, b.first, b.last, (day) => DateFilterViews.chooseTo(ctrl, day))
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Flickable {
            id: flick
            objectName: "dateFilter_scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: column.implicitHeight + 16

            Column {
                id: column
                width: flick.width
                y: 8
                spacing: 16

                // 1. "Thời gian" and the clearing link.
                Item {
                    width: column.width
                    height: 28
                    Text {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Thời gian"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: "black"
                    }
                    Text {
                        id: clearLink
                        objectName: "dateFilter_clear"
                        visible: root.hasFrom || root.hasTo
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Xóa"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.appPrimaryColor
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6
                            onClicked: {
                                if (TapGuard.accept(clearLink))
                                    root.controller.clearDate()
                            }
                        }
                    }
                }

                // 2. The grey box: first day, last day, "Tùy chọn".
                Rectangle {
                    width: column.width
                    height: 80
                    radius: 8
                    color: Theme.scaffoldBackgroundColor
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 0
                        ButtonDateOption {
                            objectName: "dateFilter_from"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            label: "Từ ngày"
                            dateText: root.controller ? root.controller.fromDate : ""
                            onTriggered: root.openFromPicker()
                        }
                        QORVVerticalDivider {
                            Layout.fillHeight: true
                            Layout.topMargin: 12
                            Layout.bottomMargin: 12
                        }
                        ButtonDateOption {
                            objectName: "dateFilter_to"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            label: "Đến ngày"
                            dateText: root.controller ? root.controller.toDate : ""
                            onTriggered: root.openToPicker()
                        }
                        QORVVerticalDivider {
                            Layout.fillHeight: true
                            Layout.topMargin: 12
                            Layout.bottomMargin: 12
                        }
                        QQC2.AbstractButton {
                            id: customise
                            objectName: "dateFilter_customise"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            focusPolicy: Qt.StrongFocus
                            background: Rectangle {
                                radius: 4
                                color: customise.down ? Theme.stateLayer : "transparent"
                            }
                            contentItem: Text {
                                text: "Tùy chọn"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                color: Theme.appPrimaryColor
                            }
                            onClicked: {
                                if (TapGuard.accept(customise))
                                    DateFilterViews.openCustomize(root.controller)
                            }
                        }
                    }
                }

                // 3, 4. The preset chips.
                ListDate {
                    width: column.width
                    title: "Trong quá khứ"
                    group: "past"
                    models: DateFilterViews.pastModels
                    onChipTapped: (index) => DateFilterViews.pickPreset(root.controller, "past", index)
                }
                ListDate {
                    width: column.width
                    title: "Gợi ý"
                    group: "suggest"
                    models: DateFilterViews.suggestModels
                    onChipTapped: (index) => DateFilterViews.pickPreset(root.controller, "suggest", index)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            spacing: 12
            QORVButtonBorder {
                objectName: "dateFilter_drop"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 44
                text: "Bỏ lọc"
                textColor: "black"
                borderColor: "black"
                onTap: root.controller.dropFilter()
            }
            QORVElevatedButton {
                objectName: "dateFilter_apply"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 44
                text: "Áp dụng"
                color: root.hasDate ? Theme.appPrimaryColor : Theme.buttonDisabled
                onPressed: root.controller.apply()
            }
        }
    }
}
