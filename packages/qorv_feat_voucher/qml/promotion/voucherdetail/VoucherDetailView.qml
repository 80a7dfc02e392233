import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The promotion detail: on a phone the app bar with the menu button; the tab bar (scrolling
// sideways on a phone, fixed on a wide window); the tab views (swiped on a phone, changed by the
// bar alone on a wide window), the spinner in their place while the tiers' goods load; the edit
// button; on a wide window the menu as a small floating button above it. Only binds and forwards.
Item {
    id: root
    objectName: "voucherDetailView"
    required property VoucherDetailController controller
    property bool wide: false

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "voucherDetail_appBar"
            Layout.fillWidth: true
            visible: !root.wide
            title: Tr.t("promotion_promotionDetail")
            // The app-bar action: the icon in a white circle, behind the tap guard.
            QORVBaseOnAction {
                objectName: "voucherDetail_menu"
                implicitWidth: 40
                implicitHeight: 40
                onTap: root.controller.openMenu()
                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: "white"
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/more_vert.svg")
                        color: Theme.appPrimaryColor
                        size: 22
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: "white"
            QQC2.TabBar {
                id: bar
                objectName: "voucherDetail_tabBar"
                anchors.fill: parent
                implicitWidth: 0
                currentIndex: views.currentIndex
                background: Rectangle {
                    color: "white"
                }
                Repeater {
                    model: root.controller.tabNames
                    delegate: QQC2.TabButton {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "voucherDetail_tab_" + index
                        height: bar.height
                        // A phone's tabs keep their own width and the bar scrolls; a wide bar shares.
                        width: root.wide ? bar.width / 3 : implicitWidth
                        leftPadding: 16
                        rightPadding: 16
                        text: modelData
                        onClicked: views.currentIndex = tab.index
                        contentItem: Text {
                            objectName: "voucherDetail_tab_" + tab.index + "_label"
                            text: tab.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: tab.checked ? Theme.appPrimaryColor : Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: tab.checked ? Font.Bold : Font.Normal
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QQC2.SwipeView {
                id: views
                objectName: "voucherDetail_views"
                anchors.fill: parent
                clip: true
                interactive: !root.wide
                visible: !root.controller.isLoading

                // Information
                Item {
                    QORVCardBase {
                        anchors.fill: parent
                        anchors.margins: 8
                        getShadow: false
                        colorBorder: Theme.border
                        ListView {
                            id: lines
                            objectName: "voucherDetail_info"
                            anchors.fill: parent
                            anchors.margins: 12
                            clip: true
                            spacing: 8
                            model: root.controller.detailLines
                            delegate: PromoTextField {
                                required property var modelData
                                required property int index
                                objectName: "voucherDetail_line_" + index
                                width: lines.width
                                label: modelData.label
                                value: modelData.value
                                readOnly: true
                            }
                            footer: Column {
                                width: lines.width
                                topPadding: 8
                                Repeater {
                                    model: root.controller.detailOptions
                                    delegate: RowLayout {
                                        id: option
                                        required property var modelData
                                        width: lines.width
                                        spacing: 4
                                        // Shows the promotion's flag; a tap changes nothing.
                                        QQC2.CheckBox {
                                            objectName: "voucherDetail_option_" + option.modelData.name
                                            checkable: false
                                            checked: option.modelData.checked
                                            Material.accent: Theme.appPrimaryColor
                                        }
                                        Text {
                                            objectName: "voucherDetail_option_" + option.modelData.name + "_text"
                                            Layout.fillWidth: true
                                            text: option.modelData.label
                                            wrapMode: Text.Wrap
                                            maximumLineCount: 2
                                            elide: Text.ElideRight
                                            color: Theme.textOnSurface
                                            font.family: Theme.fontFamily
                                            font.pixelSize: 14
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // Conditions
                Item {
                    Flickable {
                        id: conditions
                        objectName: "voucherDetail_conditions"
                        anchors.fill: parent
                        anchors.margins: 8
                        clip: true
                        contentHeight: tiers.implicitHeight
                        Column {
                            id: tiers
                            width: conditions.width
                            spacing: 8
                            Text {
                                objectName: "voucherDetail_conditionHeading"
                                width: parent.width
                                text: root.controller.conditionHeading
                                wrapMode: Text.Wrap
                                color: Theme.textHeading
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.weight: Font.Bold
                            }
                            QORVListEmpty {
                                objectName: "voucherDetail_conditionsEmpty"
                                width: parent.width
                                height: 120
                                visible: root.controller.conditionCards.length === 0
                                message: "promotion_empty"
                            }
                            Repeater {
                                // Redrawn when the goods of the tiers arrive.
                                model: root.controller.conditionCards
                                delegate: DetailCard {
                                    required property var modelData
                                    required property int index
                                    objectName: "voucherDetail_tier_" + index
                                    width: tiers.width
                                    lines: modelData
                                }
                            }
                        }
                    }
                }

                // Usage history
                Item {
                    QORVListEmpty {
                        objectName: "voucherDetail_historyEmpty"
                        anchors.centerIn: parent
                        width: parent.width
                        visible: root.controller.historyCards.length === 0
                        message: "promotion_noneData"
                    }
                    ListView {
                        id: uses
                        objectName: "voucherDetail_history"
                        anchors.fill: parent
                        anchors.margins: 8
                        clip: true
                        spacing: 8
                        visible: count > 0
                        model: root.controller.historyCards
                        delegate: DetailCard {
                            required property var modelData
                            required property int index
                            objectName: "voucherDetail_use_" + index
                            width: uses.width
                            lines: modelData
                        }
                    }
                }
            }

            QQC2.BusyIndicator {
                objectName: "voucherDetail_loading"
                anchors.centerIn: parent
                running: root.controller.isLoading
                visible: running
                Material.accent: Theme.appPrimaryColor
            }

            // The wide window's menu: a small floating button above the edit button.
            QQC2.RoundButton {
                id: floatingMenu
                objectName: "voucherDetail_floatingMenu"
                visible: root.wide
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 12
                width: 44
                height: 44
                Material.background: Theme.floatingAction
                icon.source: Qt.resolvedUrl("icons/more_vert.svg")
                icon.color: "white"
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.text: Tr.t("label_menu")
                onClicked: {
                    if (TapGuard.accept(floatingMenu))
                        root.controller.openMenu()
                }
            }
        }

        QORVBackConfirmButton {
            objectName: "voucherDetail_edit"
            Layout.fillWidth: true
            Layout.margins: 8
            isShowSkip: false
            applyText: "table_edit"
            onApply: root.controller.edit()
        }
    }
}
