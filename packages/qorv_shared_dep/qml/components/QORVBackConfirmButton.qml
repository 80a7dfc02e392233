import QtQuick
import QtQuick.Layouts
import Qorv.Core

// The bottom pair of a sheet or page: a bordered skip button and a filled apply button, each
// taking the whole row when the other is hidden. Skip runs `skip` and then `closeRequested` (one
// step back) unless the caller handles the skip itself (`skipCloses` false).
RowLayout {
    id: root
    objectName: "backConfirmButton"
    property string skipText: "label_skip"
    property string applyText: "promotion_apply"
    property bool isShowSkip: true
    property bool isShowApply: true
    property url skipIcon
    property url applyIcon
    // Skip closes the current route after `skip` ran; false when the skip action starts work of
    // its own that decides (an asynchronous task given back).
    property bool skipCloses: true

    signal skip()
    signal apply()
    signal closeRequested()

    spacing: 8
    implicitWidth: parent ? parent.width : 360

    QORVButtonBorder {
        objectName: "backConfirmButton_skip"
        visible: root.isShowSkip
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 40
        text: root.skipText
        icon: root.skipIcon
        borderColor: Theme.neutral
        radius: 4
        onTap: {
            root.skip()
            if (root.skipCloses)
                root.closeRequested()
        }
    }
    QORVElevatedButton {
        objectName: "backConfirmButton_apply"
        visible: root.isShowApply
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 40
        text: root.applyText
        icon: root.applyIcon
        color: Theme.appPrimaryColor
        radius: 4
        onPressed: root.apply()
    }
}
