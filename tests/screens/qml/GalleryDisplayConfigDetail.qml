import QtQuick
import Qorv.Setting
import Tillora.Screens

// The detail of the "Pha chế" function as the phone shows it under its own app bar.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Item {
        DisplayConfigHolder {
            id: holder
        }
        DisplayConfigDetailPage {
            anchors.fill: parent
            controller: holder.detailController
        }
        Connections {
            target: holder.listController.parents
            function onCountChanged() {
                if (holder.listController.parents.count > 2)
                    GallerySettingsSession.showDisplayDetail(2)
            }
        }
    }
}
