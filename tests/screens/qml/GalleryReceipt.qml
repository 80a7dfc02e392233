import QtQuick
import Qorv.PrintConfig
import Tillora.Screens

// The printed tickets as the receipt view draws them: a paid café bill and a kitchen ticket, on
// the grey of the screen so the paper's edge shows.
GalleryPage {
    Flow {
        width: parent.width
        spacing: 16
        ReceiptView {
            model: ReceiptGallery.cafeBill()
        }
        ReceiptView {
            model: ReceiptGallery.kitchenTicket()
        }
    }
}
