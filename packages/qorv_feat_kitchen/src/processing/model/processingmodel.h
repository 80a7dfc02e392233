#pragma once

#include "platform/record/record.h"

namespace qorv {

/// Codes of the kitchen queue. An entry's status is the list it is in; the view type is how the
/// preparation list groups its entries.
struct ProcessingCodes
{
    static constexpr int kWaiting = 0;  ///< waiting to be prepared: the preparation list
    static constexpr int kPrepared = 1; ///< prepared, waiting to be served: the completion list

    static constexpr int kByEntry = 1; ///< entries one by one, with time, creator, table, cancellations
    static constexpr int kByDish = 2;  ///< one entry per dish, quantities summed
    static constexpr int kByTable = 3; ///< one group per table, its dishes in areaProcessing
};

/// One topping of an entry or of a dish.
struct Toppings
{
    qint64 processingRequestId = 0;
    qint64 productProductUnitId = 0;
    QString productName;
    QDateTime createTime;
    QString creatorName;
    double quantity = 0;
    qint64 billId = 0;
    qint64 areaUnitId = 0;
    QString areaUnitName;

    friend bool operator==(const Toppings &, const Toppings &) = default;

    static constexpr auto fields()
    {
        using T = Toppings;
        return std::tuple{
            rec::field("processingRequestId", &T::processingRequestId),
            rec::field("productProductUnitId", &T::productProductUnitId),
            rec::field("productName", &T::productName),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("creatorName", &T::creatorName),
            rec::field("quantity", &T::quantity),
            rec::field("billId", &T::billId),
            rec::field("areaUnitId", &T::areaUnitId),
            rec::field("areaUnitName", &T::areaUnitName),
        };
    }
};

/// One cancellation of part of an entry.
struct ProcessingDeletes
{
    QString creatorName;
    QDateTime createTime;
    double canceledQuantity = 0;

    friend bool operator==(const ProcessingDeletes &, const ProcessingDeletes &) = default;

    static constexpr auto fields()
    {
        using T = ProcessingDeletes;
        return std::tuple{
            rec::field("creatorName", &T::creatorName),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("canceledQuantity", &T::canceledQuantity),
        };
    }
};

struct ProcessingModel;

/// One dish of a table group (view type 3).
struct AreaProcessings
{
    qint64 id = 0;
    qint64 processingRequestId = 0;
    qint64 productProductUnitId = 0;
    QString productName;
    QDateTime createTime;
    QString creatorName;
    double processingQuantity = 0;
    double canceledQuantity = 0;
    double processedQuantity = 0;
    qint64 billId = 0;
    QList<Toppings> toppings;

    friend bool operator==(const AreaProcessings &, const AreaProcessings &) = default;

    /// The dish as an entry of its own: its fields, every other one empty, type, status and
    /// doneWithTable unset.
    [[nodiscard]] ProcessingModel mapToProcessingModel() const;

    static constexpr auto fields()
    {
        using T = AreaProcessings;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("processingRequestId", &T::processingRequestId),
            rec::field("productProductUnitId", &T::productProductUnitId),
            rec::field("productName", &T::productName),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("creatorName", &T::creatorName),
            rec::field("processingQuantity", &T::processingQuantity),
            rec::field("canceledQuantity", &T::canceledQuantity),
            rec::field("processedQuantity", &T::processedQuantity),
            rec::field("billId", &T::billId),
            rec::field("toppings", &T::toppings),
        };
    }
};

/// One entry of the kitchen queue: a single entry, a dish total or a table group, by the view
/// type of the page that brought it.
struct ProcessingModel
{
    qint64 id = 0;
    qint64 processingRequestId = 0;
    qint64 productProductUnitId = 0;
    QString productName;
    QString unitName;
    QDateTime createTime; ///< invalid when absent or unreadable
    QString creatorName;
    double processingQuantity = 0; ///< waiting to be prepared
    double processedQuantity = 0;  ///< prepared, waiting to be served
    double canceledQuantity = 0;
    double localQuantity = 0; ///< what a state change moves on, set before sending
    double totalQuantity = 0; ///< of a table group
    qint64 billId = 0;
    QString billCode;
    qint64 areaUnitId = 0;
    QString areaUnitName; ///< empty for an order without a table
    int status = 0;       ///< null or absent reads as waiting
    bool isTopping = false;
    QList<Toppings> toppings;
    QList<ProcessingDeletes> deletes;
    QList<AreaProcessings> areaProcessing; ///< the dishes of a table group

    // Not on the wire.
    std::optional<int> type;           ///< the view type of the page that loaded the entry
    std::optional<bool> doneWithTable; ///< set only on the copy sent by the whole-table action

    friend bool operator==(const ProcessingModel &, const ProcessingModel &) = default;

    /// What waits in the entry's list: to be prepared (status 0), else to be served.
    [[nodiscard]] double remainder() const
    {
        return status == ProcessingCodes::kWaiting ? processingQuantity : processedQuantity;
    }

    static constexpr auto fields()
    {
        using T = ProcessingModel;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("processingRequestId", &T::processingRequestId),
            rec::field("productProductUnitId", &T::productProductUnitId),
            rec::field("productName", &T::productName),
            rec::field("unitName", &T::unitName),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("creatorName", &T::creatorName),
            rec::field("processingQuantity", &T::processingQuantity),
            rec::field("processedQuantity", &T::processedQuantity),
            rec::field("canceledQuantity", &T::canceledQuantity),
            rec::field("localQuantity", &T::localQuantity),
            rec::field("totalQuantity", &T::totalQuantity),
            rec::field("billId", &T::billId),
            rec::field("billCode", &T::billCode),
            rec::field("areaUnitId", &T::areaUnitId),
            rec::field("areaUnitName", &T::areaUnitName),
            rec::field("status", &T::status),
            rec::field("isTopping", &T::isTopping),
            rec::field("toppings", &T::toppings),
            rec::field("deletes", &T::deletes),
            rec::field("areaProcessing", &T::areaProcessing),
        };
    }
};

} // namespace qorv
