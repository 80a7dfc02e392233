import QtQuick
import Qorv.Shared

// The VAT-rate picker of the selling screens (OrderComponent::pickVatRate): it closes with the
// rate picked.
QORVBottomSheetVAT {
    objectName: "vatRateSheet"
}
