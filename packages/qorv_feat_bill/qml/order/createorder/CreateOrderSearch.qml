import QtQuick
import Qorv.Core
import Qorv.Shared

// The selling screens' search field: the shared search (one second after the last key stroke,
// at once on clear) with the hint "Tìm kiếm", a light-grey border, corners of 8 and 8 of room at
// the sides. `searched(text)` carries the field's text.
Item {
    id: root
    objectName: "createOrderSearch"
    property alias text: field.text
    signal searched(string text)

    implicitWidth: 320
    implicitHeight: 48

    QORVBuildSearch {
        id: field
        objectName: root.objectName + "_input"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        hint: "order_hintSearch"
        borderColor: Theme.border
        borderRadius: 8
        verticalPadding: 4
        // Offline the local copy answers at once: no wait for the last key stroke.
        isOnline: !AppConfig.isOffline
        onSearch: root.searched(field.text)
    }
}
