#pragma once

#include "model/processingmodel.h"
#include "model/processingupdaterequest.h"

#include <QDateTime>
#include <QString>

namespace qorv {

class Tr;

/// The rules of the entry buttons and the texts of the kitchen cards, each a function of its
/// arguments.
struct KitchenComponent
{
    /// The entry to send for `action` (ProcessingCtrl::Action), a copy of `shown` through its
    /// JSON: action 1 moves 1, or the whole remainder when it is under 1; action 2 the whole
    /// remainder; action 4 the group's processingQuantity with doneWithTable. Any other action
    /// leaves the copy as it is.
    [[nodiscard]] static ProcessingModel itemRequest(const ProcessingModel &shown, int action);
    /// The body of the change of `item`: the view type is 1 for the completion list and
    /// `indexTab` for the preparation list.
    [[nodiscard]] static ProcessingUpdateRequest updateRequest(const ProcessingModel &item, int indexTab);
    /// The success text of a change of `item`: one or all, prepared or served; empty for another
    /// status.
    [[nodiscard]] static QString getMessage(const Tr &tr, const ProcessingModel &item);
    /// `key` translated with @dish set to `dish`.
    [[nodiscard]] static QString convertDish(const Tr &tr, const QString &dish, const QString &key);

    /// "+ 1.0 Trân châu + 2.0 Thạch dừa"; "" without toppings.
    [[nodiscard]] static QString toppingsText(const QList<Toppings> &toppings);
    /// A quantity in plain decimal form, one decimal at least: 1.0, 2.5.
    [[nodiscard]] static QString plainDecimal(double value);
    /// A quantity without ".0" when whole: 3, 2.5.
    [[nodiscard]] static QString amountText(double value);
    /// A quantity as the cards' money text.
    [[nodiscard]] static QString quantityText(double value);
    /// "dd/MM/yyyy HH:mm:ss"; `now` when `time` is unset.
    [[nodiscard]] static QString timeText(const QDateTime &time, const QDateTime &now);
};

} // namespace qorv
