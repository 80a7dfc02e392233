pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core

// The printed ticket: 375 points wide on an opaque white ground, as high as its pieces. It only
// draws what the receipt model laid out.
Rectangle {
    id: root
    objectName: "receiptView"

    property var model: null
    readonly property color ink: root.model ? root.model.ink : "black"

    width: 375
    implicitHeight: Math.max(1, pieces.implicitHeight)
    height: implicitHeight
    color: root.model ? root.model.paper : "white"

    readonly property var kinds: ({
            "cells": "ReceiptCells.qml",
            "labelled": "ReceiptLabelled.qml",
            "qr": "ReceiptQr.qml",
            "rule": "ReceiptRule.qml",
            "dashes": "ReceiptDashes.qml",
            "table": "ReceiptTableRow.qml"
        })

    Column {
        id: pieces
        width: root.width
        Repeater {
            objectName: "receiptPieces"
            model: root.model
            delegate: Item {
                id: slot
                required property string kind
                required property var piece
                required property int index
                objectName: "receiptPiece_" + slot.index
                width: root.width
                implicitHeight: slot.piece.spaceAbove + drawn.implicitHeight + slot.piece.spaceBelow
                height: implicitHeight

                Loader {
                    id: drawn
                    y: slot.piece.spaceAbove
                    width: slot.width
                    Component.onCompleted: {
                        const props = {
                            "piece": slot.piece,
                            "ink": root.ink,
                            "minimumSize": root.model ? root.model.minimumFontSize : 12
                        }
                        if (slot.kind === "dashes")
                            props["dashes"] = root.model ? root.model.dashes : ""
                        setSource(Qt.resolvedUrl(root.kinds[slot.kind]), props)
                    }
                }
            }
        }
    }
}
