import QtQuick
import Qorv.Shared

// The quantity box as order lines, returns, barcode selling and stock documents use it: no bound
// unless the caller gives one (maxVal), and the store's quantity decimals.
QORVInputQuantity {
    // The bound, or undefined for none.
    property var maxVal: undefined

    maxValue: maxVal === undefined || maxVal === null ? QuantityRules.noMax : maxVal
    lastDecimal: QuantityRules.storeScale
}
