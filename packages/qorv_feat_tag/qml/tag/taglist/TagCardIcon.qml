import QtQuick
import Qorv.Core
import Qorv.Shared

// The member-card kind's icon: the card picture, 24 high, on a light-blue circle.
Rectangle {
    id: root
    objectName: "tagCardIcon"
    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: Theme.surfaceAccentSoft

    QORVIcon {
        anchors.centerIn: parent
        source: QORVAssets.url("packages/qorv_assets/icon_figma/fluent_card-ui-20-filled.svg")
        color: Theme.appPrimaryColor
        size: 24
    }
}
