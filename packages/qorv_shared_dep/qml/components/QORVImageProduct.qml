import QtQuick
import Qorv.Shared
import Qorv.Core

// The framed square picture of a product: the product's picture, or the products icon (the gas
// cylinder for gas products) when it has none or it cannot be shown.
QORVContainerBorder {
    id: root
    objectName: "imageProduct"
    property string url
    property bool isGas: false
    property bool isBorder: false
    property real placeholderPadding: 12
    property int fillMode: Image.PreserveAspectCrop

    implicitWidth: 70
    implicitHeight: 70
    color: "white"
    radius: 8
    isNoBorder: !isBorder
    borderColor: url.length > 0 ? "transparent" : Theme.borderLightPrimary

    QORVImageNetwork {
        objectName: root.objectName + "_image"
        anchors.fill: parent
        url: root.url
        radius: root.radius
        fillMode: root.fillMode
        placeholder: Component {
            Item {
                QORVIcon {
                    objectName: "imageProduct_icon"
                    anchors.fill: parent
                    anchors.margins: root.placeholderPadding
                    source: root.isGas ? QORVAssets.gasCylinder : QORVAssets.products
                    color: Theme.primaryDark
                    size: 36
                }
            }
        }
    }
}
