pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// A label line (a red star for a required field) above a shared text field. When the text record
// brings no validator the field gets the default check of its input code: a required field only
// the empty check, an optional one the phone, e-mail, identity-card or tax-code check.
Item {
    id: root

    required property QORVInputTextModel textModel
    required property QORVInputLabelModel labelModel
    readonly property alias input: input
    readonly property string errorText: input.errorText

    signal edited(string text)
    signal submitted(string text)
    signal nextRequested(string text)
    signal tapped()

    function validate(): bool {
        return input.validate()
    }

    implicitWidth: 240
    implicitHeight: column.implicitHeight

    Column {
    id: column
    width: root.width

    Item {
        id: labelLine
        readonly property var insets: root.labelModel.labelInsets
        readonly property var style: root.labelModel.style
        visible: root.labelModel.label !== ""
        width: root.width
        implicitHeight: labelText.implicitHeight + insets.top + insets.bottom
        height: visible ? implicitHeight : 0

        QQC2.Label {
            id: labelText
            objectName: "inputLabel"
            x: labelLine.insets.left
            y: labelLine.insets.top
            // As wide as the text on one line (measured apart: the implicit width of a fitted,
            // wrapped label follows its width), at most the room left beside the star.
            width: Math.min(Math.ceil(labelMetrics.advanceWidth) + 1,
                            labelLine.width - labelLine.insets.left - labelLine.insets.right
                            - (star.visible ? star.implicitWidth : 0))
            text: Tr.t(root.labelModel.label)
            font: labelLine.style && labelLine.style.font ? labelLine.style.font
                  : Qt.font({ family: Theme.fontFamily, pixelSize: Theme.bodyMedium.size, weight: Font.Bold })
            color: labelLine.style && labelLine.style.color ? labelLine.style.color : Theme.textSecondary
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        TextMetrics {
            id: labelMetrics
            font: labelText.font
            text: labelText.text
        }
        QQC2.Label {
            id: star
            objectName: "inputLabelStar"
            visible: root.labelModel.isValidate
            anchors.left: labelText.right
            anchors.baseline: labelText.baseline
            text: " *"
            color: "red"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge.size
        }
    }

    QORVInputText {
        id: input
        objectName: "inputWithLabelField"
        width: root.width
        model: root.textModel
        defaultValidator: (text) => InputFormatter.defaultError(root.textModel.inputFormatters,
                                                                root.labelModel.isValidate,
                                                                root.labelModel.label, text)
        onEdited: (text) => root.edited(text)
        onSubmitted: (text) => root.submitted(text)
        onNextRequested: (text) => root.nextRequested(text)
        onTapped: root.tapped()
    }
    }
}
