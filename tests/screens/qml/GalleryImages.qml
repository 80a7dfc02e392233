import QtQuick
import Qorv.Shared

GalleryPage {
    GallerySection {
        caption: "QORVImageProduct: no picture, gas, with border, unreachable address"
        Row {
            spacing: 12
            QORVImageProduct {}
            QORVImageProduct { isGas: true }
            QORVImageProduct { isBorder: true }
            QORVImageProduct { isBorder: true; url: "ftp://not-a-picture.invalid/a.png" }
        }
    }
    GallerySection {
        caption: "QORVImageNetwork (placeholder of the pump chooser)"
        QORVImageNetwork {
            width: 50
            height: 83
            placeholder: Component { Rectangle { color: "#E3F2FD"; QORVIcon { anchors.centerIn: parent; source: QORVAssets.gasCylinder; color: "#004671" } } }
        }
    }
}
