pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Tillora.App

// "Cấu hình môi trường": the current environment and one button per environment. A tap outside
// does not close it; a button switches the back-end (EnvSwitcher.choose) and closes it.
QORVBottomSheet {
    id: root
    objectName: "envSwitcherSheet"
    isMiniSize: true
    isFitContent: true

    Column {
        id: column
        width: parent.width
        spacing: 10
        topPadding: 12
        bottomPadding: 16

        Text {
            objectName: "envSwitcher_current"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Môi trường: " + EnvSwitcher.currentEnv
            font.family: Theme.fontFamily
            font.pixelSize: 24
            color: "black"
            wrapMode: Text.Wrap
        }
        Repeater {
            // A count, not the list itself: Qt 6.4 warns on required properties of list models.
            model: EnvSwitcher.environments.length
            delegate: QORVElevatedButton {
                id: button
                required property int index
                readonly property string modelData: EnvSwitcher.environments[button.index]
                objectName: "envSwitcher_" + button.modelData
                x: 32
                width: column.width - 64
                height: 44
                text: button.modelData
                color: button.modelData === "Staging" ? Theme.envStaging
                       : button.modelData === "Production" ? Theme.envProduction : Theme.buttonColor
                onPressed: EnvSwitcher.choose(button.modelData, root.sheetId)
            }
        }
    }
}
