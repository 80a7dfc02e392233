pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled number or money field whose text lives in the keypad's logic (model.notifier), so
// the page's keypad and the field edit the same text. Every edit typed into the field is regrouped
// as money text with the model's decimals and bound; the keypad formats its own keys. On a phone
// platform the field is read-only and only the keypad edits it; on the desktop both do.
Item {
    id: root

    required property QORVInputNumberModel model
    // The page's keypad host; while the field has the focus it shows the keypad for it.
    property KeypadHost keypadHost: null

    readonly property NumericKeyboard keyboard: root.model.notifier
    readonly property QORVInputTextModel callerModel: root.model.textModel
    readonly property QORVInputText input: labelled.input
    readonly property Item editor: labelled.input.editor
    readonly property string errorText: labelled.errorText

    // The text as typed (before the regrouping), after every edit of the field or of the keypad.
    signal edited(string text)
    signal tapped()

    function validate(): bool {
        return labelled.validate()
    }

    implicitWidth: labelled.implicitWidth
    implicitHeight: labelled.implicitHeight

    QORVInputTextModel {
        id: inner
        hintText: root.model.hintText
        inputFormatters: root.model.inputCode
        iconNextInputAction: QORVInputTextModel.Next
        textInputType: QORVInputTextModel.Text
        // Phones keep the system keyboard away: only the keypad edits the text there.
        readOnly: (root.callerModel !== null && root.callerModel.readOnly) || !InputFormatter.isDesktopPlatform
        autofocus: root.model.autofocus
        fillColor: root.callerModel ? root.callerModel.fillColor : "transparent"
        textColor: root.callerModel ? root.callerModel.textColor : "black"
        hintColor: "grey"
        maxLines: 1
        enable: true
        showCursor: true
        validator: root.callerModel ? root.callerModel.validator : undefined
    }

    QORVInputLabelModel {
        id: labelModel
        label: root.model.label
        isValidate: root.model.isValidate
        style: root.callerModel ? root.callerModel.labelStyle : undefined
    }

    QORVInputWithLabel {
        id: labelled
        objectName: "inputNumber"
        width: root.width
        textModel: inner
        labelModel: labelModel
        onEdited: (text) => {
            const e = root.editor
            const r = InputFormatter.regroup(text, e ? e.cursorPosition : text.length,
                                             root.model.lastDecimal, root.model.customMaxValue)
            labelled.input.setEdit(r.text, r.cursor)
            root.edited(text)
        }
        onTapped: {
            root.tapped()
            if (root.editor)
                root.editor.cursorPosition = root.editor.text.length
        }
    }

    // The keypad's text and the field's text are one.
    Component.onCompleted: {
        if (root.keyboard)
            inner.text = root.keyboard.text
    }
    Connections {
        target: root.keyboard
        function onTextChanged() {
            inner.text = root.keyboard.text
        }
        function onSelectionChanged() {
            const e = root.editor
            const kb = root.keyboard
            if (root.pushing || !e || kb.selectionStart < 0 || kb.selectionEnd < 0)
                return
            if (e.selectionStart !== Math.min(kb.selectionStart, kb.selectionEnd)
                    || e.selectionEnd !== Math.max(kb.selectionStart, kb.selectionEnd))
                e.select(kb.selectionStart, kb.selectionEnd)
        }
        function onEdited(text) {
            root.edited(text)
        }
    }
    Connections {
        target: inner
        function onTextChanged() {
            if (root.keyboard)
                root.keyboard.text = inner.text
        }
    }
    Connections {
        target: root.editor
        function onCursorPositionChanged() {
            root.pushSelection()
        }
        function onSelectionStartChanged() {
            root.pushSelection()
        }
        function onSelectionEndChanged() {
            root.pushSelection()
        }
        function onActiveFocusChanged() {
            root.handleFocus()
        }
    }

    // The field's caret and selection go to the keypad, which edits at them.
    property bool pushing: false
    function pushSelection() {
        const e = root.editor
        const kb = root.keyboard
        if (!kb || !e || e.text !== kb.text)
            return
        const collapsed = e.selectionStart === e.selectionEnd
        root.pushing = true
        kb.selectionStart = collapsed ? e.cursorPosition : e.selectionStart
        kb.selectionEnd = collapsed ? e.cursorPosition : e.selectionEnd
        root.pushing = false
    }

    // The keyboard hand-over: when the system keyboard took space at the bottom of the view, the
    // focus leaves (which closes it) and comes back 100 ms later for the keypad.
    function handleFocus() {
        const e = root.editor
        if (root.keypadHost) {
            if (e.activeFocus)
                root.keypadHost.attach(root.keyboard, e)
            else
                root.keypadHost.detach(e)
        }
        if (e.activeFocus && Qt.inputMethod.visible && Qt.inputMethod.keyboardRectangle.height > 0) {
            e.focus = false
            Qt.inputMethod.hide()
            handOver.start()
        }
    }
    Timer {
        id: handOver
        interval: 100
        onTriggered: if (root.editor) root.editor.forceActiveFocus()
    }
}
