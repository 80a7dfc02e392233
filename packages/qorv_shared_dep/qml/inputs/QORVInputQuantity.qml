pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.impl as QQC2Impl
import Qorv.Core
import Qorv.Shared

// The compact quantity box: minus, the value, plus. Steps of 1, never below 0 by minus, never above
// maxValue, the text regrouped with the store's quantity decimals. The caller owns the text
// (controller.text) and hears of every accepted change through change().
Rectangle {
    id: root

    // Holds the quantity text; owned by the caller.
    required property QORVInputTextModel controller
    property real maxValue: QuantityRules.noMax
    // The box takes the whole width of the window.
    property bool defaultSize: false
    // Decimals kept: -1 up to 6, 0 whole numbers, n up to n.
    property int lastDecimal: -1
    // Read-only box, both buttons inactive.
    property bool isBlockTap: false
    property bool isCanPlus: true
    // "/" and the bound after the value.
    property bool showMaxValue: false

    signal change()

    function plus() {
        root.write(QuantityRules.plus(root.controller.text, root.maxValue, root.lastDecimal))
    }
    function minus() {
        root.write(QuantityRules.minus(root.controller.text, root.lastDecimal))
    }
    function write(outcome) {
        input.setEdit(outcome.text, outcome.text.length)
        root.controller.text = outcome.text
        if (outcome.report)
            root.change()
    }

    implicitWidth: QuantityRules.boxWidth(root.controller.text.length, root.showMaxValue, -1,
                                          root.defaultSize && root.Window.window ? root.Window.window.width : -1)
    implicitHeight: 32
    height: Math.min(32, implicitHeight)
    radius: height / 2
    color: "white"

    QORVInputTextModel {
        id: inner
        inputFormatters: 6
        textInputType: QORVInputTextModel.DecimalNumber
        iconNextInputAction: QORVInputTextModel.Next
        readOnly: root.isBlockTap
        textColor: Theme.textPrimary
        textAlign: Qt.AlignHCenter
        contentPadding: 0
        border: ({ radius: 4, width: 0 })
        showSuffixIcon: false
        padding: ({ top: 4 })
        maxLines: 1
    }

    // The caller's text and the box's text are one; the caret follows the end.
    Component.onCompleted: inner.text = root.controller.text
    Connections {
        target: root.controller
        function onTextChanged() {
            if (inner.text !== root.controller.text)
                input.setEdit(root.controller.text, root.controller.text.length)
        }
    }

    component RoundKey: QQC2.AbstractButton {
        id: key
        property color fill
        property color ink
        property url iconSource
        width: 32
        height: 32
        focusPolicy: Qt.NoFocus
        // A key that does nothing looks it.
        opacity: key.enabled ? 1 : 0.38
        background: Rectangle {
            radius: 16
            color: key.fill
            opacity: key.down ? 0.8 : 1
        }
        contentItem: Item {
            QQC2Impl.IconImage {
                anchors.centerIn: parent
                source: key.iconSource
                sourceSize: Qt.size(20, 20)
                color: key.ink
            }
        }
    }

    Row {
        anchors.fill: parent

        RoundKey {
            objectName: "quantityMinus"
            fill: Theme.divider
            ink: Theme.iconDark
            iconSource: "icons/remove.svg"
            enabled: !root.isBlockTap
            onClicked: root.minus()
        }

        QORVInputText {
            id: input
            objectName: "quantityInput"
            width: parent.width - 64 - (maxText.visible ? maxText.width : 0)
            anchors.verticalCenter: parent.verticalCenter
            minimumHeight: 0
            model: inner
            onTapped: if (input.editor) input.editor.selectAll()
            onEdited: (text) => root.write(QuantityRules.typed(text, root.maxValue, root.lastDecimal))
        }

        QQC2.Label {
            id: maxText
            objectName: "quantityMax"
            visible: root.showMaxValue
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: 4
            text: QuantityRules.maxValueText(root.maxValue)
            color: "grey"
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Medium
        }

        RoundKey {
            objectName: "quantityPlus"
            fill: Theme.appPrimaryColor
            ink: "white"
            iconSource: "icons/add.svg"
            enabled: !root.isBlockTap && root.isCanPlus
            onClicked: root.plus()
        }
    }
}
