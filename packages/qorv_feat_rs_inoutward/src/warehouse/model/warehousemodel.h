#pragma once

#include "platform/record/record.h"

namespace qorv::warehouse {

/// One document of the list. An entry without its id, number, product count, quantity, amount
/// or business-type code cannot be read (nor, then, the page that holds it).
struct InOutWardList
{
    qint64 id = 0;
    std::optional<int> type; ///< 1 receipt, 2 issue; entries without one are not listed
    QDateTime date;          ///< invalid: no date (also when the text does not parse)
    QString no;
    qint64 productTypes = 0; ///< kinds of product on the document
    double quantity = 0;
    double totalAmount = 0;
    QString businessTypeCode;
    QString customerName;
    QString supplierName;
    /// Read, never written: the list sets it when the document is tapped.
    bool isPicked = false;

    friend bool operator==(const InOutWardList &, const InOutWardList &) = default;

    static constexpr auto fields()
    {
        using T = InOutWardList;
        return std::tuple{
            rec::field("id", &T::id).required(),
            rec::field("type", &T::type),
            rec::field("date", &T::date).lenient(),
            rec::field("no", &T::no).required(),
            rec::field("productTypes", &T::productTypes).required(),
            rec::field("quantity", &T::quantity).required(),
            rec::field("totalAmount", &T::totalAmount).required(),
            rec::field("businessTypeCode", &T::businessTypeCode).required(),
            rec::field("customerName", &T::customerName),
            rec::field("supplierName", &T::supplierName),
            rec::field("isPicked", &T::isPicked).readOnly(),
        };
    }
};

/// A page of the document list with the period's totals of both types. Made with no data (the
/// list's first header) every field is null.
struct WarehouseModel
{
    std::optional<qint64> comId;
    QDateTime fromDate;
    QDateTime toDate;
    std::optional<double> inWardAmount;  ///< the period's receipts
    std::optional<double> outWardAmount; ///< the period's issues
    QList<InOutWardList> inOutWardList;

    friend bool operator==(const WarehouseModel &, const WarehouseModel &) = default;

    static constexpr auto fields()
    {
        using T = WarehouseModel;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("fromDate", &T::fromDate).lenient(),
            rec::field("toDate", &T::toDate).lenient(),
            rec::field("inWardAmount", &T::inWardAmount),
            rec::field("outWardAmount", &T::outWardAmount),
            rec::field("inOutWardList", &T::inOutWardList),
        };
    }
};

} // namespace qorv::warehouse
