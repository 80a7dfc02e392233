import QtQuick
import Qorv.Core

// One chip of a grid of filters: a bordered button, blue with a check tag at its top-left
// corner when selected.
Item {
    id: root
    objectName: "filterButton"
    property string text
    property bool isSelected: false
    property var actionKey: root
    signal tap()

    implicitWidth: AppConfig.viewSize.width > 0 ? AppConfig.viewSize.width / 3 : 120
    implicitHeight: 36

    QORVButtonBorder {
        objectName: root.objectName + "_button"
        anchors.fill: parent
        text: root.text
        maxLine: 2
        radius: 4
        actionKey: root.actionKey
        textColor: root.isSelected ? Theme.appPrimaryColor : Theme.textPrimary
        borderColor: root.isSelected ? Theme.appPrimaryColor : Theme.borderLightPrimary
        onTap: root.tap()
    }
    Rectangle {
        visible: root.isSelected
        width: 20
        height: 12
        color: Theme.appPrimaryColor
        radius: 0
        QORVIcon {
            anchors.centerIn: parent
            glyph: "check"
            color: "white"
            size: 12
        }
    }
}
