import QtQuick
import QtQuick.Layouts

// A page body under the connection banner: the banner, then the body taking the rest.
ColumnLayout {
    id: root
    objectName: "noInternetBody"
    default property alias body: holder.data
    spacing: 0
    QORVNoInternetBanner {
        Layout.fillWidth: true
    }
    Item {
        id: holder
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
