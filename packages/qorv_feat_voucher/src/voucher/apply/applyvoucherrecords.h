#pragma once

#include "platform/record/record.h"

namespace qorv::voucher {

/// To whom a simple voucher applies: member-card kinds or single customers.
enum ApplyForType : int {
    CardKinds = 1,
    Customers = 2,
};

/// The query of a simple voucher's application list. The repository names the session's store
/// in `comId` when it sends the query.
struct ApplyVoucherDetailRequest
{
    qint64 comId = 0;
    qint64 voucherId = 0;
    int type = CardKinds; ///< copied from the sheet's apply-for kind before every request
    bool getDefault = true;
    int page = 0;
    int size = 10;
    std::optional<QString> keyword; ///< none until the first search, then the trimmed text

    static constexpr auto fields()
    {
        using T = ApplyVoucherDetailRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("voucherId", &T::voucherId),
            rec::field("type", &T::type),
            rec::field("getDefault", &T::getDefault),
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("keyword", &T::keyword),
        };
    }
};

/// One row of the application list: a card kind (`cardId`, `cardName`, `totalCustomer`) or a
/// customer (`customerId`, `customerName`, `taxCode`). `id` is the voucher's application to the
/// row, none when the voucher does not apply to it; `selected` starts from it.
struct ApplyVoucherModel
{
    std::optional<qint64> id;
    qint64 cardId = 0;
    QString cardName;
    qint64 totalCustomer = 0;
    qint64 voucherId = 0;
    qint64 customerId = 0;
    QString customerName;
    QString taxCode;
    /// Not in the JSON: the row's tick.
    bool selected = false;

    bool operator==(const ApplyVoucherModel &) const = default;

    /// The row's key: its card kind while the sheet applies to card kinds, its customer otherwise.
    [[nodiscard]] qint64 keyFor(int applyForType) const { return applyForType == CardKinds ? cardId : customerId; }

    static constexpr bool afterReadReadsJson = false;
    static bool afterRead(ApplyVoucherModel &row, const QJsonObject &, rec::ReadContext &)
    {
        row.selected = row.id.has_value();
        return true;
    }

    static constexpr auto fields()
    {
        using T = ApplyVoucherModel;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("cardId", &T::cardId),
            rec::field("cardName", &T::cardName),
            rec::field("totalCustomer", &T::totalCustomer),
            rec::field("voucherId", &T::voucherId),
            rec::field("customerId", &T::customerId),
            rec::field("customerName", &T::customerName),
            rec::field("taxCode", &T::taxCode),
        };
    }
};

/// One change sent: the application's id (none for a new application) and the row's key.
struct ApplyItem
{
    std::optional<qint64> id;
    qint64 applyId = 0;

    bool operator==(const ApplyItem &) const = default;

    /// "ApplyItem(id: 5, applyId: 12)", for logs; a new application shows "null".
    [[nodiscard]] QString toString() const
    {
        return QStringLiteral("ApplyItem(id: %1, applyId: %2)")
            .arg(id ? QString::number(*id) : QStringLiteral("null"))
            .arg(applyId);
    }

    static constexpr auto fields()
    {
        return std::tuple{rec::field("id", &ApplyItem::id), rec::field("applyId", &ApplyItem::applyId)};
    }
};

/// The changes of one save. `checkAllType` is 1 when everything was ticked with the select-all
/// row, 2 otherwise. The repository names the session's store in `comId` when it sends the body.
struct ApplyVoucherRequest
{
    enum CheckAllType : int {
        AllTicked = 1,
        NotAllTicked = 2,
    };

    int checkAllType = NotAllTicked;
    qint64 comId = 0;
    qint64 voucherId = 0;
    int applyType = CardKinds;
    QList<ApplyItem> applyItem;

    bool operator==(const ApplyVoucherRequest &) const = default;

    static constexpr auto fields()
    {
        using T = ApplyVoucherRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("voucherId", &T::voucherId),
            rec::field("applyType", &T::applyType),
            rec::field("applyItem", &T::applyItem),
            rec::field("checkAllType", &T::checkAllType),
        };
    }
};

} // namespace qorv::voucher
