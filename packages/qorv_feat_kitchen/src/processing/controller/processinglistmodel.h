#pragma once

#include "model/processingmodel.h"

#include "models/recordlistmodel.h"

#include <QDateTime>

#include <functional>

namespace qorv {

class Tr;

/// One list of the kitchen screen (the preparation or the completion list). Besides the record
/// (role "record", its JSON keys) each row carries what its card shows, ready to bind:
///   "id", "billId", "type" (0 when unset), "status", "isTopping",
///   "productName", "toppingsText" ("+ 1.0 Trân châu + 2.0 Thạch dừa", "" without toppings),
///   "unitName", "unitText" (" (Ly)", "" without a unit), "remainder" (what waits in the list),
///   "remainderText" (as money text), "createTimeText" ("dd/MM/yyyy HH:mm:ss", now when unset),
///   "creatorName", "byUserText" (" - Bởi " and the creator), "areaUnitName",
///   "orderText" (the table, or "Mang về" without one), "deletes" (each {quantityText,
///   creatorName, timeText}), "showTimeLine" (type 1 and not a topping), "showOrder" (type 1),
///   "isTableGroup" (type 3), "totalQuantity", "totalQuantityText", "completeTableText"
///   ("Xong 3 món"), "dishes" (a table group's dishes, each a map of these same keys, with the
///   group's status and no type).
class ProcessingListModel : public RecordListModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the kitchen controller")

public:
    enum Roles {
        IdRole = IndexRole + 1,
        BillIdRole,
        TypeRole,
        StatusRole,
        IsToppingRole,
        ProductNameRole,
        ToppingsTextRole,
        UnitNameRole,
        UnitTextRole,
        RemainderRole,
        RemainderTextRole,
        CreateTimeTextRole,
        CreatorNameRole,
        ByUserTextRole,
        AreaUnitNameRole,
        OrderTextRole,
        DeletesRole,
        ShowTimeLineRole,
        ShowOrderRole,
        IsTableGroupRole,
        TotalQuantityRole,
        TotalQuantityTextRole,
        CompleteTableTextRole,
        DishesRole,
    };

    /// `now` gives the time a card shows for an entry without one.
    ProcessingListModel(const Tr &tr, std::function<QDateTime()> now, QObject *parent = nullptr);

    [[nodiscard]] int count() const override { return int(m_items.size()); }
    [[nodiscard]] const QList<ProcessingModel> &items() const { return m_items; }
    [[nodiscard]] const ProcessingModel &at(int row) const { return m_items.at(row); }

    void setItems(QList<ProcessingModel> items);
    void append(const QList<ProcessingModel> &items);
    void clear() { setItems({}); }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// What a card of `entry` shows, under the role names above.
    [[nodiscard]] QVariantMap cardOf(const ProcessingModel &entry) const;

protected:
    [[nodiscard]] QVariantMap recordAt(int row) const override;

private:
    const Tr &m_tr;
    std::function<QDateTime()> m_now;
    QList<ProcessingModel> m_items;
};

} // namespace qorv
