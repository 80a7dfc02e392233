#pragma once

#include "productwarehousemodel.h"

#include "platform/record/record.h"

namespace qorv::warehouse {

/// One document with its lines, as the detail shows it. The empty detail (nothing loaded yet) has
/// type 0, id 0, every amount 0, every text "", no date and no lines.
struct WarehouseDetailModel
{
    qint64 id = 0;
    qint64 billId = 0; ///< not shown
    int type = 0;      ///< 1 receipt, 2 issue
    QString typeDesc;  ///< the description line
    QDateTime date;    ///< invalid: no date
    QString no;
    QString supplierName;
    qint64 supplierId = 0;
    QString customerName;
    qint64 customerId = 0;
    double quantity = 0;
    double amount = 0; ///< goods before discount and costs
    double discountAmount = 0;
    double costAmount = 0; ///< other costs
    double totalAmount = 0;
    QString description; ///< the note
    QString creator;     ///< not shown
    QList<ProductWarehouseModel> detail;

    friend bool operator==(const WarehouseDetailModel &, const WarehouseDetailModel &) = default;

    static constexpr auto fields()
    {
        using T = WarehouseDetailModel;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("billId", &T::billId),
            rec::field("type", &T::type),
            rec::field("typeDesc", &T::typeDesc),
            rec::field("date", &T::date).lenient(),
            rec::field("no", &T::no),
            rec::field("supplierName", &T::supplierName),
            rec::field("supplierId", &T::supplierId),
            rec::field("customerName", &T::customerName),
            rec::field("customerId", &T::customerId),
            rec::field("quantity", &T::quantity),
            rec::field("amount", &T::amount),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("costAmount", &T::costAmount),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("description", &T::description),
            rec::field("creator", &T::creator),
            rec::field("detail", &T::detail),
        };
    }
};

} // namespace qorv::warehouse
