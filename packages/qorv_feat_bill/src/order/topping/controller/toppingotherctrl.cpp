/*
 * Looks up the quantity fields of the topping lines by row, line or topping-update id, and tells
 * whether a row is locked for the kitchen.
 */
#include "toppingotherctrl.h"

namespace qorv {

ToppingOtherCtrl::ToppingOtherCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
{
}

QORVInputTextModel *ToppingOtherCtrl::quantityField(int row) const
{
    if (row < 0 || row >= m_lines.count())
        return nullptr;
    return fieldOf(m_lines.at(row));
}

// Matches by pointer because m_fields can hold more entries than there are rows, so a row number
// is no index into it.
QORVInputTextModel *ToppingOtherCtrl::fieldOf(const Line &line) const
{
    for (const auto &[l, field] : m_fields) {
        if (l == line)
            return field;
    }
    return nullptr;
}

QORVInputTextModel *ToppingOtherCtrl::quantityFieldOf(qint64 idUpdateTopping) const
{
    for (const auto &[line, field] : m_fields) {
        if (line->idUpdateTopping == idUpdateTopping)
            return field;
    }
    return nullptr;
}

bool ToppingOtherCtrl::isKitchenLocked(int row) const
{
    return row >= 0 && row < m_lines.count() && m_lines.at(row)->isKitchen;
}

} // namespace qorv
