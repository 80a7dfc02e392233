#pragma once

#include "model/productwarehousemodel.h"

#include "platform/record/record.h"

namespace qorv::warehouse {

/// The body of a document's create and update: the document's head, its totals and its lines,
/// in the order the back end reads them.
struct InOutWardRequest
{
    std::optional<qint64> comId;
    int type = 1; ///< 1 receipt, 2 issue
    QString typeDesc;
    std::optional<qint64> id; ///< the edited document; null for a new one
    QString date;             ///< "yyyy-MM-dd HH:mm:ss", local time
    QString customerName;
    qint64 customerId = 0;
    double quantity = 0;
    double amount = 0;
    double discountAmount = 0;
    double costAmount = 0;
    double totalAmount = 0;
    QString description;
    QString paymentMethod;
    QList<ProductWarehouseModel> detail;

    static constexpr auto fields()
    {
        using R = InOutWardRequest;
        return std::tuple{rec::field("comId", &R::comId), rec::field("type", &R::type, 1),
            rec::field("typeDesc", &R::typeDesc), rec::field("id", &R::id), rec::field("date", &R::date),
            rec::field("customerName", &R::customerName), rec::field("customerId", &R::customerId),
            rec::field("quantity", &R::quantity), rec::field("amount", &R::amount),
            rec::field("discountAmount", &R::discountAmount), rec::field("costAmount", &R::costAmount),
            rec::field("totalAmount", &R::totalAmount), rec::field("description", &R::description),
            rec::field("paymentMethod", &R::paymentMethod), rec::field("detail", &R::detail)};
    }
};

} // namespace qorv::warehouse
