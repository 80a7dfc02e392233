import QtQuick
import Qorv.Shared

// The application logo, 50 high.
Image {
    objectName: "logo"
    source: QORVAssets.logo
    height: 50
    width: 50
    sourceSize: Qt.size(100, 100)
    fillMode: Image.PreserveAspectFit
}
