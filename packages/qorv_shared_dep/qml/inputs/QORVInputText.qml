pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.impl as QQC2Impl
import QtQuick.Controls.Material
import Qorv.Core
import Qorv.Shared

// The shared text field, built from a QORVInputTextModel: the input code's formatters on every
// edit, a clear button and a show-password toggle, next-field focus, the record's validator after
// the first edit, and the right-Shift guard around it all. The text lives in model.text.
ShiftRightFixer {
    id: root

    required property QORVInputTextModel model
    // The check used when the record brings no validator (a labelled field's default check).
    property var defaultValidator: null
    // The field's least height (a touch target); compact boxes lower it.
    property real minimumHeight: 48

    // The field's two flags: whether it holds text (the clear button) and whether the text is hidden.
    readonly property bool hasText: root.model.text.length > 0
    property bool obscured: false
    // The validator runs once the user has edited the field, or when the form validates.
    property bool interacted: false
    readonly property string errorText: root.interacted ? root.check(root.model.text) : ""
    // The editing item: a one-line field, or an area for several lines; made once.
    property Item editor: null

    signal edited(string text)
    signal submitted(string text)
    signal nextRequested(string text)
    signal tapped()

    // The form's validate call: shows the field's error and tells whether the text passes.
    function validate(): bool {
        root.interacted = true
        return root.check(root.model.text) === ""
    }

    function check(text: string): string {
        const v = typeof root.model.validator === "function" ? root.model.validator
                : (typeof root.defaultValidator === "function" ? root.defaultValidator : null)
        if (!v)
            return ""
        const message = v(text)
        return message ? String(message) : ""
    }

    // Writes a text and a cursor into the field and the record, as an edit of the user would.
    function setEdit(text: string, cursor: int) {
        const e = root.editor
        if (!e)
            return
        root.applying = true
        if (e.text !== text)
            e.text = text
        e.cursorPosition = Math.max(0, Math.min(cursor, text.length))
        root.applying = false
        root.lastText = text
        root.lastCursor = e.cursorPosition
        root.model.text = text
    }

    function clear() {
        root.setEdit("", 0)
        root.edited("")
    }

    property bool applying: false
    property string lastText: ""
    property int lastCursor: 0

    function handleEdit() {
        const e = root.editor
        if (root.applying || !e)
            return
        const r = InputFormatter.format(root.model.inputFormatters, root.model.maxLength,
                                        root.lastText, root.lastCursor, e.text, e.cursorPosition)
        root.setEdit(r.text, r.cursor)
        root.interacted = true
        root.edited(r.text)
    }

    function submit() {
        const text = root.model.text
        if (root.model.iconNextInputAction === QORVInputTextModel.Next) {
            const next = root.model.nextNode
            if (next && typeof next.forceActiveFocus === "function")
                next.forceActiveFocus()
            root.nextRequested(text)
        } else {
            root.submitted(text)
        }
    }

    readonly property var insets: root.model.outerInsets
    readonly property var content: root.model.contentInsets
    readonly property bool customBorder: root.model.border !== undefined && root.model.border !== null
    readonly property color lineColor: root.errorText !== "" ? Theme.errorSoft
                                     : (root.editor && root.editor.activeFocus ? Theme.appPrimaryColor : Theme.border)
    readonly property font textFont: {
        const style = root.model.textStyle
        if (style && style.font)
            return style.font
        return Qt.font({ family: Theme.fontFamily, pixelSize: root.model.fontSize })
    }
    readonly property color textColor: {
        // The model's own colour is read first: a caller's binding on it (a theme colour) is then
        // evaluated before this binding listens to the model's changes, not in the middle of it.
        const own = root.model.textColor
        const style = root.model.textStyle
        return style && style.color ? style.color : own
    }

    implicitWidth: 240
    implicitHeight: column.implicitHeight

    Component.onCompleted: {
        root.obscured = root.model.isPassword
        // A Loader would give the bound components a context of their own; create them here.
        root.applying = true
        root.editor = (root.model.maxLines > 1 ? multiLine : singleLine).createObject(editorSlot)
        root.editor.text = root.model.text
        root.applying = false
        root.lastText = root.model.text
        if (root.model.autofocus)
            root.editor.forceActiveFocus()
    }

    // The caller changed the text: the field follows.
    Connections {
        target: root.model
        function onTextChanged() {
            const e = root.editor
            if (e && e.text !== root.model.text) {
                root.applying = true
                e.text = root.model.text
                root.applying = false
                root.lastText = root.model.text
                root.lastCursor = e.cursorPosition
            }
        }
    }

    Column {
        id: column
        x: root.insets.left
        y: root.insets.top
        width: root.width - root.insets.left - root.insets.right
        bottomPadding: root.insets.bottom
        spacing: 2

        Item {
            id: box
            width: parent.width
            implicitHeight: Math.max(root.minimumHeight, root.editor ? root.editor.implicitHeight : 0)
            height: implicitHeight

            // The field's fill and its border: the caller's border for every state, or the
            // underline with rounded top corners.
            Rectangle {
                anchors.fill: parent
                radius: root.customBorder ? (root.model.border.radius ?? 4) : 4
                color: root.model.fillColor // also the hover colour
                border.width: root.customBorder ? (root.model.border.width ?? 0) : 0
                border.color: root.customBorder ? (root.model.border.color ?? "transparent") : "transparent"
            }
            Rectangle {
                visible: !root.customBorder
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: root.lineColor
            }

            // Decoded off the GUI thread at its drawn size: a form's first frame does not wait
            // for its icons.
            QQC2Impl.IconImage {
                id: prefix
                objectName: "inputTextPrefixIcon"
                visible: root.model.prefixIcon.toString() !== ""
                source: root.model.prefixIcon
                asynchronous: true
                color: root.model.prefixIconColor
                sourceSize: Qt.size(20, 20)
                width: visible ? 20 : 0
                height: 20
                x: root.content.left
                anchors.verticalCenter: parent.verticalCenter
            }

            Item {
                id: editorSlot
                anchors.fill: parent
            }

            // Hint, drawn by us so it takes its own colour and size.
            QQC2.Label {
                visible: root.model.text.length === 0 && root.model.hintText !== "" && root.editor
                         && root.editor.preeditText === ""
                x: root.editor ? root.editor.leftPadding : 0
                y: root.editor ? root.editor.topPadding : 0
                width: parent.width - x - (root.editor ? root.editor.rightPadding : 0)
                text: Tr.t(root.model.hintText)
                color: root.model.hintColor
                font.family: Theme.fontFamily
                font.pixelSize: root.model.hintFontSize
                horizontalAlignment: root.model.textAlign === Qt.AlignHCenter ? Text.AlignHCenter
                                   : (root.model.textAlign === Qt.AlignRight ? Text.AlignRight : Text.AlignLeft)
                elide: Text.ElideRight
            }

            // The suffix: the caller's trailing view, or the show/hide toggle and the clear button.
            // Anchored rather than in a Row, so they are in place the moment they show.
            Item {
                id: suffix
                visible: root.model.showSuffixIcon
                anchors.right: parent.right
                anchors.rightMargin: root.content.right
                anchors.verticalCenter: parent.verticalCenter
                width: trailing.item ? trailing.implicitWidth : (eye.visible ? 32 : 0) + (clearButton.visible ? 32 : 0)
                height: 32

                ComponentSlot {
                    id: trailing
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: root.model.trailing
                }
                QQC2.ToolButton {
                    id: eye
                    objectName: "inputTextEye"
                    visible: root.model.trailing === null && root.hasText && !root.model.readOnly && root.model.isPassword
                    anchors.right: clearButton.visible ? clearButton.left : parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    width: 32
                    height: 32
                    padding: 4
                    icon.source: !eye.visible ? "" : root.obscured ? "icons/visibility_off.svg" : "icons/visibility.svg"
                    icon.color: Theme.textHint
                    icon.width: 20
                    icon.height: 20
                    onClicked: root.obscured = !root.obscured
                }
                QQC2.ToolButton {
                    id: clearButton
                    objectName: "inputTextClear"
                    visible: root.model.trailing === null && root.hasText && !root.model.readOnly
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    width: 32
                    height: 32
                    padding: 4
                    icon.source: clearButton.visible ? "icons/clear.svg" : ""
                    icon.color: Theme.textHint
                    icon.width: 18
                    icon.height: 18
                    onClicked: root.clear()
                }
            }
        }

        // Error on the left, typed/maximum count on the right.
        Item {
            width: parent.width
            visible: root.errorText !== "" || root.model.maxLength > 0
            implicitHeight: Math.max(error.implicitHeight, counter.implicitHeight)
            height: implicitHeight
            QQC2.Label {
                id: error
                objectName: "inputTextError"
                width: parent.width - counter.width - 8
                text: root.errorText
                color: Theme.errorSoft
                font.family: Theme.fontFamily
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            QQC2.Label {
                id: counter
                anchors.right: parent.right
                visible: root.model.maxLength > 0
                text: InputFormatter.length(root.model.text) + "/" + root.model.maxLength
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
    }

    // A cursor on a read-only field, when the caller asks for it (number fields that the keypad
    // edits); an editable field draws the style's own cursor.
    component ReadOnlyCursor: Rectangle {
        id: cursor
        required property Item editorItem
        required property bool wanted
        property bool on: true
        x: editorItem.cursorRectangle.x
        y: editorItem.cursorRectangle.y
        width: 2
        height: editorItem.cursorRectangle.height
        color: Theme.appPrimaryColor
        visible: wanted && editorItem.readOnly && editorItem.activeFocus && on
        Timer {
            interval: 500
            repeat: true
            running: cursor.wanted && cursor.editorItem.activeFocus
            onRunningChanged: cursor.on = true
            onTriggered: cursor.on = !cursor.on
        }
    }

    Component {
        id: singleLine
        QQC2.TextField {
            id: field
            objectName: "inputTextField"
            width: editorSlot.width
            leftPadding: root.content.left + (prefix.visible ? 28 : 0)
            rightPadding: root.content.right + (suffix.visible ? suffix.width : 0)
            topPadding: root.content.top
            bottomPadding: root.content.bottom
            verticalAlignment: TextInput.AlignTop
            implicitHeight: topPadding + bottomPadding + contentHeight
            background: null
            font: root.textFont
            color: root.textColor
            selectionColor: Theme.textSelection
            selectedTextColor: root.textColor
            Material.accent: Theme.appPrimaryColor
            echoMode: root.obscured ? TextInput.Password : TextInput.Normal
            readOnly: root.model.readOnly
            enabled: root.model.enable
            horizontalAlignment: root.model.textAlign
            inputMethodHints: root.model.inputMethodHints
            EnterKey.type: root.model.enterKeyType
            selectByMouse: true
            ReadOnlyCursor { editorItem: field; wanted: root.model.showCursor === true }
            onTextEdited: root.handleEdit()
            onAccepted: root.submit()
            onReleased: root.tapped()
            onCursorPositionChanged: if (!root.applying && field.text === root.lastText) root.lastCursor = field.cursorPosition
        }
    }

    Component {
        id: multiLine
        QQC2.TextArea {
            id: area
            objectName: "inputTextField"
            width: editorSlot.width
            readonly property real lineHeight: metrics.lineSpacing
            FontMetrics {
                id: metrics
                font: area.font
            }
            leftPadding: root.content.left + (prefix.visible ? 28 : 0)
            rightPadding: root.content.right + (suffix.visible ? suffix.width : 0)
            topPadding: root.content.top
            bottomPadding: root.content.bottom
            // Grows with its text up to maxLines lines.
            implicitHeight: topPadding + bottomPadding
                            + Math.min(contentHeight, lineHeight * root.model.maxLines)
            clip: true
            background: null
            font: root.textFont
            color: root.textColor
            selectionColor: Theme.textSelection
            selectedTextColor: root.textColor
            Material.accent: Theme.appPrimaryColor
            wrapMode: TextEdit.Wrap
            readOnly: root.model.readOnly
            enabled: root.model.enable
            horizontalAlignment: root.model.textAlign
            inputMethodHints: root.model.inputMethodHints | Qt.ImhMultiLine
            selectByMouse: true
            ReadOnlyCursor { editorItem: area; wanted: root.model.showCursor === true }
            onTextChanged: root.handleEdit()
            onReleased: root.tapped()
            onCursorPositionChanged: if (!root.applying && area.text === root.lastText) root.lastCursor = area.cursorPosition
        }
    }
}
