import QtQuick
import Qorv.PrintConfig

// The look-up QR code, as wide as the piece says, placed left, centred or right.
Item {
    id: root

    required property var piece
    required property color ink
    required property int minimumSize

    implicitHeight: root.piece.qrSide

    ReceiptQrCode {
        objectName: "receiptQrCode"
        text: root.piece.qrText
        width: root.piece.qrSide
        height: root.piece.qrSide
        x: root.piece.align === 0 ? 0 : (root.piece.align === 2 ? root.width - width : (root.width - width) / 2)
    }
}
