import QtQuick
import Qorv.Core

// One shrinking line of money: "+ " (wins) or "- " in front, the amount by the one money rule,
// then the currency unit.
QORVText {
    id: root
    objectName: "moneyText"
    property var amount: 0
    property bool isPlus: false
    property bool isMinus: false
    text: (isPlus ? "+ " : isMinus ? "- " : "") + Currency.foreign(amount) + Tr.t("bills_vnd")
}
