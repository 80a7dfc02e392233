import QtQuick
import Qorv.Shared
import Qorv.Core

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
            placeholder: Component { Rectangle { color: Theme.surfaceAccent; QORVIcon { anchors.centerIn: parent; source: QORVAssets.gasCylinder; color: Theme.primaryDark } } }
        }
    }
}
