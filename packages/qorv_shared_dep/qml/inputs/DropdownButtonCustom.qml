pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.impl as QQC2Impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl as MaterialImpl
import Qorv.Core
import Qorv.Shared

// The store's own drop-down: a button that shows the selected item (or the hint) with an arrow,
// and a menu with rounded corners in the caller's colour, opened with the selected row laid over
// the button. The menu's place, size and first scroll come from DropdownGeometry. The button never
// changes its value itself: it reports the chosen row's value through changed(), also when that
// row was already selected, and the caller sets `value`.
QQC2.AbstractButton {
    id: root

    // Background of the open menu.
    required property color color
    // The choices in display order: DropdownMenuItemCustom objects or plain {value, text} objects.
    property var items: []
    property var value
    // Shown when no item matches the value, or when there are no items (a key or a text).
    property string hint: ""

    signal changed(var value)

    readonly property int selectedIndex: root.items.length === 0 ? -1
                                         : DropdownGeometry.selectedIndex(root.items, root.value)
    readonly property bool menuOpen: menu.visible
    property bool underlineHidden: false

    function itemText(index: int): string {
        const item = root.items[index]
        return item === undefined || item === null ? "" : Tr.t(String(item.text ?? ""))
    }

    // A DropdownButtonHideUnderlineCustom above the button hides its underline.
    function findMarker(): bool {
        for (let p = root.parent; p; p = p.parent) {
            if (p.hidesDropdownUnderline === true)
                return true
        }
        return false
    }
    Component.onCompleted: root.underlineHidden = root.findMarker()
    onParentChanged: root.underlineHidden = root.findMarker()

    function openMenu() {
        if (!root.enabled || menu.visible)
            return
        const overlay = QQC2.Overlay.overlay
        if (!overlay)
            return
        const p = root.mapToItem(null, 0, 0)
        menu.buttonRect = Qt.rect(p.x, p.y, root.width, root.height)
        menu.windowWidth = overlay.width
        menu.windowHeight = overlay.height
        menu.landscape = overlay.width > overlay.height
        menu.itemHeights = root.items.map(() => DropdownGeometry.itemHeight)
        menu.placeIndex = root.selectedIndex
        menu.chosenIndex = -1
        // The first scroll is fixed once, with the estimated row heights.
        menu.initialScroll = DropdownGeometry.place(menu.buttonRect, menu.windowWidth, menu.windowHeight,
                                                    menu.itemHeights, menu.placeIndex, root.mirrored).scrollOffset
        menu.open()
    }

    enabled: root.items.length > 0
    focusPolicy: root.enabled ? Qt.StrongFocus : Qt.NoFocus
    implicitWidth: Math.max(entry.implicitWidth, hintLabel.implicitWidth) + 24
    implicitHeight: DropdownGeometry.itemHeight
    padding: 0
    Accessible.role: Accessible.Button

    onClicked: root.openMenu()
    Keys.onReturnPressed: root.openMenu()
    Keys.onEnterPressed: root.openMenu()

    background: Item {
        // The keyboard focus highlight.
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Theme.stateLayerStrong
            visible: root.visualFocus
        }
        // The underline, unless a marker above hides it.
        Rectangle {
            objectName: "dropdownUnderline"
            visible: !root.underlineHidden
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            height: 1
            color: Theme.controlInactive
        }
    }

    contentItem: Item {
        QQC2.Label {
            id: entry
            objectName: "dropdownSelected"
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.enabled && root.selectedIndex >= 0
            text: root.selectedIndex >= 0 ? root.itemText(root.selectedIndex) : ""
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium.size
            color: root.enabled ? Theme.titleMedium.color : Theme.textDisabled
            elide: Text.ElideRight
        }
        QQC2.Label {
            id: hintLabel
            objectName: "dropdownHint"
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            visible: !entry.visible && root.hint !== ""
            text: Tr.t(root.hint)
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium.size
            color: Theme.textPlaceholder
            elide: Text.ElideRight
        }
        QQC2Impl.IconImage {
            id: arrow
            objectName: "dropdownArrow"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            sourceSize: Qt.size(24, 24)
            source: "icons/arrow_drop_down.svg"
            color: root.enabled ? Theme.controlActive : Theme.controlInactive
        }
    }

    QQC2.Popup {
        id: menu
        objectName: "dropdownMenu"

        property rect buttonRect
        property real windowWidth: 0
        property real windowHeight: 0
        property bool landscape: false
        property var itemHeights: []
        property int placeIndex: -1
        property int chosenIndex: -1
        property real initialScroll: 0
        // Opening (0 to 1) and closing (0 to 1) progress of the animations.
        property real progress: 1
        property real closing: 0
        readonly property var placement: DropdownGeometry.place(menu.buttonRect, menu.windowWidth, menu.windowHeight,
                                                                menu.itemHeights, menu.placeIndex, root.mirrored)
        readonly property real selectedOffset: DropdownGeometry.itemOffset(menu.itemHeights,
                                                                            Math.max(0, menu.placeIndex))
        readonly property var band: DropdownGeometry.backgroundStartBand(menu.selectedOffset, menu.height)

        parent: QQC2.Overlay.overlay
        x: menu.placement.x
        y: menu.placement.y
        width: menu.placement.width
        height: menu.placement.height
        margins: 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
        // The menu fades in during the first quarter of the opening and out during the first
        // quarter of the closing.
        opacity: menu.closing > 0 ? Math.max(0, 1 - menu.closing / 0.25) : Math.min(1, menu.progress / 0.25)

        enter: Transition {
            NumberAnimation { target: menu; property: "progress"; from: 0; to: 1; duration: 300 }
        }
        exit: Transition {
            NumberAnimation { target: menu; property: "closing"; from: 0; to: 1; duration: 300 }
        }

        onAboutToShow: {
            menu.closing = 0
            list.currentIndex = Math.max(0, menu.placeIndex)
            list.contentY = Math.min(menu.initialScroll, Math.max(0, list.contentHeight + 2 * DropdownGeometry.listPadding
                                                                  - list.height)) - list.topMargin
        }
        onOpened: if (list.currentItem) list.currentItem.forceActiveFocus()
        onClosed: {
            menu.closing = 0
            // A choice made after the button left the screen is dropped.
            if (menu.chosenIndex >= 0 && root.visible && root.Window.window && menu.chosenIndex < root.items.length)
                root.changed(root.items[menu.chosenIndex].value)
        }

        background: Item {
            // The background grows from the selected row's band to the whole menu during the
            // second quarter of the opening.
            readonly property real grow: Math.max(0, Math.min(1, (menu.progress - 0.25) / 0.25))
            Rectangle {
                id: paper
                x: 0
                width: parent.width
                y: menu.closing > 0 ? 0 : menu.band.top * (1 - parent.grow)
                height: (menu.closing > 0 ? menu.height
                         : menu.band.bottom + (menu.height - menu.band.bottom) * parent.grow) - y
                radius: DropdownGeometry.menuRadius
                color: root.color
                layer.enabled: true
                layer.effect: MaterialImpl.ElevationEffect { elevation: 8 }
            }
        }

        contentItem: ListView {
            id: list
            objectName: "dropdownList"
            Accessible.role: Accessible.PopupMenu
            clip: true
            topMargin: DropdownGeometry.listPadding
            bottomMargin: DropdownGeometry.listPadding
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: root.items.length
            QQC2.ScrollBar.vertical: QQC2.ScrollBar { policy: QQC2.ScrollBar.AsNeeded }

            // A row reached by the keyboard is scrolled to where it would lie over the button.
            Behavior on contentY {
                enabled: list.keyboardMove
                NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
            }
            property bool keyboardMove: false
            Keys.onUpPressed: list.moveBy(-1)
            Keys.onDownPressed: list.moveBy(1)
            function moveBy(step: int) {
                const next = Math.max(0, Math.min(root.items.length - 1, list.currentIndex + step))
                if (next === list.currentIndex)
                    return
                list.currentIndex = next
                list.currentItem.forceActiveFocus()
                const limits = DropdownGeometry.limits(menu.buttonRect, menu.windowHeight, menu.itemHeights, next)
                list.keyboardMove = true
                list.contentY = Math.min(limits.scrollOffset, Math.max(0, list.contentHeight + 2 * list.topMargin
                                                                       - list.height)) - list.topMargin
                list.keyboardMove = false
            }

            delegate: QQC2.ItemDelegate {
                id: row
                required property int index
                objectName: "dropdownItem_" + row.index
                width: ListView.view.width
                implicitHeight: Math.max(DropdownGeometry.itemHeight, implicitContentHeight + topPadding + bottomPadding)
                leftPadding: 16
                rightPadding: 16
                topPadding: 0
                bottomPadding: 0
                focusPolicy: Qt.StrongFocus
                highlighted: row.index === root.selectedIndex
                // The selected row shows at once; the others fade in one after another.
                readonly property var fade: DropdownGeometry.rowFadeInterval(row.index, root.items.length)
                opacity: row.index === Math.max(0, menu.placeIndex) ? 1
                         : Math.max(0, Math.min(1, (menu.progress - row.fade.start) / Math.max(0.001, row.fade.end - row.fade.start)))
                background: Rectangle {
                    color: row.down ? Theme.stateLayerStrong : (row.visualFocus ? Theme.stateLayer : "transparent")
                }
                contentItem: QQC2.Label {
                    text: root.itemText(row.index)
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium.size
                    color: Theme.titleMedium.color
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                // Each laid-out row reports its height, which may move the menu.
                onHeightChanged: row.report()
                Component.onCompleted: row.report()
                function report() {
                    if (menu.itemHeights[row.index] !== undefined && menu.itemHeights[row.index] !== row.height
                            && row.height > 0) {
                        const heights = menu.itemHeights.slice()
                        heights[row.index] = row.height
                        menu.itemHeights = heights
                    }
                }
                Keys.onReturnPressed: row.clicked()
                Keys.onEnterPressed: row.clicked()
                onClicked: {
                    menu.chosenIndex = row.index
                    menu.close()
                }
            }
        }

        // A change of the screen's orientation closes the menu without a choice.
        Connections {
            target: menu.parent
            enabled: menu.visible
            function onWidthChanged() { menu.closeOnTurn() }
            function onHeightChanged() { menu.closeOnTurn() }
        }
        function closeOnTurn() {
            const overlay = menu.parent
            if (overlay && (overlay.width > overlay.height) !== menu.landscape) {
                menu.chosenIndex = -1
                menu.close()
            }
        }
    }
}
