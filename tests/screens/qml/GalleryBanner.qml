import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

GalleryPage {
    Component.onCompleted: GalleryActions.setOffline(true, false)
    GallerySection {
        caption: "QORVBackgroundAppBar"
        QORVBackgroundAppBar { width: parent.width; title: "Danh sách đơn hàng" }
        QORVBackgroundAppBar { width: parent.width; title: "Cài đặt"; backButton: false }
    }
    GallerySection {
        caption: "QORVNoInternetBanner (offline, collapsed and expanded)"
        QORVNoInternetBanner { width: parent.width }
        QORVNoInternetBanner { width: parent.width; expanded: true }
    }
    GallerySection {
        caption: "QORVBuildSearch / QORVViewMorePage (desktop only)"
        QORVBuildSearch { width: parent.width; borderColor: Theme.borderLightPrimary }
        QORVBuildSearch { width: parent.width; borderColor: Theme.borderLightPrimary; text: "Cà phê sữa"; hasText: true }
        QORVViewMorePage {}
    }
    GallerySection {
        caption: "QORVNoInternetDialog body"
        QORVNoInternetDialog { width: parent.width; height: 360; border.color: Theme.divider }
    }
}
