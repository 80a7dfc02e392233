#pragma once

#include "platform/record/record.h"
#include "platform/store/recordadapter.h"
#include "platform/store/storedfield.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// The payment of a bill saved offline, as the payment box keeps it under `id` (type 60).
struct PaymentOffline
{
    /// Field number of `cardAmount`: one the fixed layout leaves free.
    static constexpr quint8 CardAmountField = 12;

    qint64 id = 0;
    qint64 comId = 0;
    qint64 billId = 0; ///< the bill it pays
    std::optional<QString> paymentMethod;
    double totalBill = 0;
    double amount = 0;
    double refund = 0;
    qint64 debtType = 0;
    double debt = 0;
    qint64 active = 1;
    std::optional<QDateTime> createTime;
    std::optional<QDateTime> updateTime;
    double cardAmount = 0; ///< taken from the customer's member card; stored past the fixed layout

    friend bool operator==(const PaymentOffline &, const PaymentOffline &) = default;

    static constexpr auto fields()
    {
        using P = PaymentOffline;
        return std::tuple{
            rec::field("id", &P::id),
            rec::field("comId", &P::comId),
            rec::field("billId", &P::billId),
            rec::field("paymentMethod", &P::paymentMethod),
            rec::field("totalBill", &P::totalBill),
            rec::field("amount", &P::amount),
            rec::field("refund", &P::refund),
            rec::field("debtType", &P::debtType),
            rec::field("debt", &P::debt),
            rec::field("active", &P::active, 1),
            rec::field("createTime", &P::createTime),
            rec::field("updateTime", &P::updateTime),
        };
    }

    /// Field numbers of the stored format. Never renumber.
    static constexpr auto storedFields()
    {
        using P = PaymentOffline;
        return std::tuple{
            stored::field(0, &P::id),
            stored::field(1, &P::comId),
            stored::field(2, &P::billId),
            stored::field(3, &P::paymentMethod),
            stored::field(4, &P::totalBill),
            stored::field(5, &P::amount),
            stored::field(6, &P::refund),
            stored::field(7, &P::debtType),
            stored::field(8, &P::debt),
            stored::field(9, &P::active),
            stored::field(10, &P::createTime),
            stored::field(11, &P::updateTime),
            stored::field(CardAmountField, &P::cardAmount),
        };
    }
};

/// One line of a bill saved offline (type 56): a record of the line box under `id`, an embedded
/// copy inside its bill, or a topping nested inside its line.
struct OrderProductOffline
{
    qint64 id = 0;
    qint64 comId = 0;
    qint64 billId = 0; ///< the bill the line belongs to
    std::optional<qint64> productId;
    QString productName;
    double quantity = 0;
    std::optional<QString> unit;
    std::optional<double> unitPrice;
    double amount = 0;
    double discountAmount = 0;
    double totalPreTax = 0;
    qint64 vatRate = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    qint64 feature = 1; ///< 1 goods, 2 promotion, 4 note
    qint64 active = 1;
    qint64 position = 1;
    std::optional<QDateTime> createTime;
    std::optional<QDateTime> updateTime;
    QString productCode;
    std::optional<QString> imageUrl;
    std::optional<qint64> productProductUnitId;
    std::optional<qint64> unitId;
    bool isTopping = false;
    std::optional<qint64> parentProductId;
    bool haveTopping = false;
    std::optional<QList<std::shared_ptr<OrderProductOffline>>> toppings;

    static constexpr auto fields()
    {
        using L = OrderProductOffline;
        return std::tuple{
            rec::field("id", &L::id),
            rec::field("comId", &L::comId),
            rec::field("billId", &L::billId),
            rec::field("productProductUnitId", &L::productProductUnitId, 0),
            rec::field("productCode", &L::productCode),
            rec::field("productName", &L::productName),
            rec::field("quantity", &L::quantity),
            rec::field("unit", &L::unit, rec::emptyValue),
            rec::field("unitId", &L::unitId, 0),
            rec::field("unitPrice", &L::unitPrice),
            rec::field("amount", &L::amount),
            rec::field("discountAmount", &L::discountAmount),
            rec::field("totalPreTax", &L::totalPreTax),
            rec::field("vatRate", &L::vatRate),
            rec::field("vatAmount", &L::vatAmount),
            rec::field("totalAmount", &L::totalAmount),
            rec::field("position", &L::position, 1),
            rec::field("imageUrl", &L::imageUrl, rec::emptyValue),
            rec::field("feature", &L::feature, 1),
            rec::field("isTopping", &L::isTopping),
            rec::field("parentProductId", &L::parentProductId),
            rec::field("haveTopping", &L::haveTopping),
            rec::field("toppings", &L::toppings, rec::emptyValue),
            // Read from the bill model's line, never written back.
            rec::field("productId", &L::productId).readOnly(),
            rec::field("active", &L::active, 1).readOnly(),
            rec::field("createTime", &L::createTime).readOnly(),
            rec::field("updateTime", &L::updateTime).readOnly(),
        };
    }

    /// Field numbers of the stored format, in write order. Never renumber.
    static constexpr auto storedFields()
    {
        using L = OrderProductOffline;
        return std::tuple{
            stored::field(0, &L::id),
            stored::field(1, &L::comId),
            stored::field(2, &L::billId),
            stored::field(3, &L::productId),
            stored::field(19, &L::productCode),
            stored::field(4, &L::productName),
            stored::field(5, &L::quantity),
            stored::field(6, &L::unit),
            stored::field(7, &L::unitPrice),
            stored::field(8, &L::amount),
            stored::field(9, &L::discountAmount),
            stored::field(10, &L::totalPreTax),
            stored::field(11, &L::vatRate),
            stored::field(12, &L::vatAmount),
            stored::field(13, &L::totalAmount),
            stored::field(14, &L::feature),
            stored::field(15, &L::active),
            stored::field(16, &L::position),
            stored::field(17, &L::createTime),
            stored::field(18, &L::updateTime),
            stored::field(20, &L::imageUrl),
            stored::field(21, &L::productProductUnitId),
            stored::field(22, &L::unitId),
            stored::field(23, &L::isTopping),
            stored::field(24, &L::parentProductId),
            stored::field(25, &L::haveTopping),
            stored::field(26, &L::toppings),
        };
    }
};

/// A bill saved offline (type 55), in the bill box under `id`, with embedded copies of its
/// payment and lines (the ones the synchronisation of all bills sends).
struct OrderModelOffline
{
    /// Field number of `code2`, the offline bill number: one the fixed layout leaves free.
    static constexpr quint8 Code2Field = 33;
    /// The bill's note, buyer name and vouchers, past the fixed layout as well: a bill sent later
    /// must say what the cashier saved.
    static constexpr quint8 DescriptionField = 34;
    static constexpr quint8 BuyerNameField = 35;
    static constexpr quint8 VouchersField = 36;

    std::optional<qint64> id;
    qint64 comId = 0;
    qint64 areaId = 0;
    std::optional<qint64> areaUnitId;
    std::optional<qint64> reservationId;
    QString code;
    QString code2; ///< "DH" and the store's counter; a record stored without it reads it empty
    qint64 customerId = 0;
    QString customerName;
    QString taxAuthorityCode;
    QString billDate; ///< "yyyy-MM-dd HH:mm:ss"
    qint64 deliveryType = 1;
    double quantity = 0;
    double amount = 0;
    double discountAmount = 0;
    double totalPreTax = 0;
    qint64 vatRate = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    qint64 status = 0;
    qint64 userId = 0;
    qint64 typeInv = 0;
    qint64 active = 1; ///< 1 waiting for synchronisation, 0 synchronised, 2 failed
    std::optional<QDateTime> createTime;
    std::optional<QDateTime> updateTime;
    std::optional<QString> errorMessage;
    std::optional<QString> areaName = QString();
    std::optional<QString> areaUnitName = QString();
    std::optional<bool> extraFlag; ///< only copied between the bill model and this record
    std::optional<double> discountVatAmount;
    std::optional<qint64> discountVatRate;
    std::optional<bool> haveDiscountVat;
    std::shared_ptr<PaymentOffline> payment;
    QList<std::shared_ptr<OrderProductOffline>> products;
    QString description; ///< the bill's note
    std::optional<QString> buyerName;
    QByteArray vouchers; ///< the bill's vouchers as their JSON list, empty for none

    /// The JSON the synchronisation sends; `extraFlag` has no key and nothing reads it back.
    static constexpr auto fields()
    {
        using B = OrderModelOffline;
        return std::tuple{
            rec::field("id", &B::id),
            rec::field("comId", &B::comId),
            rec::field("areaId", &B::areaId),
            rec::field("areaUnitId", &B::areaUnitId),
            rec::field("reservationId", &B::reservationId),
            rec::field("code", &B::code),
            rec::field("code2", &B::code2),
            rec::field("customerId", &B::customerId),
            rec::field("customerName", &B::customerName),
            rec::field("taxAuthorityCode", &B::taxAuthorityCode),
            rec::field("billDate", &B::billDate),
            rec::field("deliveryType", &B::deliveryType, 1),
            rec::field("quantity", &B::quantity),
            rec::field("amount", &B::amount),
            rec::field("discountAmount", &B::discountAmount),
            rec::field("totalPreTax", &B::totalPreTax),
            rec::field("vatRate", &B::vatRate),
            rec::field("vatAmount", &B::vatAmount),
            rec::field("totalAmount", &B::totalAmount),
            rec::field("status", &B::status),
            rec::field("userId", &B::userId),
            rec::field("typeInv", &B::typeInv),
            rec::field("active", &B::active, 1),
            rec::field("createTime", &B::createTime),
            rec::field("updateTime", &B::updateTime),
            rec::field("errorMessage", &B::errorMessage),
            rec::field("areaName", &B::areaName),
            rec::field("areaUnitName", &B::areaUnitName),
            rec::field("haveDiscountVat", &B::haveDiscountVat),
            rec::field("discountVatRate", &B::discountVatRate),
            rec::field("discountVatAmount", &B::discountVatAmount),
            rec::field("payment", &B::payment),
            rec::field("products", &B::products),
        };
    }

    /// Field numbers of the stored format, in write order. Never renumber.
    static constexpr auto storedFields()
    {
        using B = OrderModelOffline;
        return std::tuple{
            stored::field(0, &B::id),
            stored::field(1, &B::comId),
            stored::field(2, &B::areaId),
            stored::field(3, &B::areaUnitId),
            stored::field(4, &B::reservationId),
            stored::field(5, &B::code),
            stored::field(6, &B::customerId),
            stored::field(7, &B::customerName),
            stored::field(8, &B::taxAuthorityCode),
            stored::field(9, &B::billDate),
            stored::field(31, &B::payment),
            stored::field(32, &B::products),
            stored::field(10, &B::deliveryType),
            stored::field(11, &B::quantity),
            stored::field(12, &B::amount),
            stored::field(13, &B::discountAmount),
            stored::field(14, &B::totalPreTax),
            stored::field(15, &B::vatRate),
            stored::field(16, &B::vatAmount),
            stored::field(17, &B::totalAmount),
            stored::field(18, &B::status),
            stored::field(19, &B::userId),
            stored::field(20, &B::typeInv),
            stored::field(21, &B::active),
            stored::field(22, &B::createTime),
            stored::field(23, &B::updateTime),
            stored::field(24, &B::errorMessage),
            stored::field(25, &B::areaName),
            stored::field(26, &B::areaUnitName),
            stored::field(27, &B::extraFlag),
            stored::field(28, &B::discountVatAmount),
            stored::field(29, &B::discountVatRate),
            stored::field(30, &B::haveDiscountVat),
            stored::field(Code2Field, &B::code2),
            stored::field(DescriptionField, &B::description),
            stored::field(BuyerNameField, &B::buyerName),
            stored::field(VouchersField, &B::vouchers),
        };
    }
};

/// The offline numbering counter of one store (type 57), in the counter box under `id`.
struct OrderUtilsDb
{
    std::optional<qint64> id = 0;
    std::optional<qint64> comId;
    std::optional<qint64> latestCode2; ///< the last offline bill number given in that store
    std::optional<QDateTime> createTime;
    std::optional<QDateTime> updateTime;

    friend bool operator==(const OrderUtilsDb &, const OrderUtilsDb &) = default;

    static constexpr auto fields()
    {
        using U = OrderUtilsDb;
        return std::tuple{
            rec::field("id", &U::id),
            rec::field("comId", &U::comId),
            rec::field("latestCode2", &U::latestCode2),
            rec::field("createTime", &U::createTime),
            rec::field("updateTime", &U::updateTime),
        };
    }

    /// Field numbers of the stored format. Never renumber.
    static constexpr auto storedFields()
    {
        using U = OrderUtilsDb;
        return std::tuple{
            stored::field(0, &U::id),
            stored::field(1, &U::comId),
            stored::field(2, &U::latestCode2),
            stored::field(3, &U::createTime),
            stored::field(4, &U::updateTime),
        };
    }
};

} // namespace qorv

Q_DECLARE_METATYPE(std::shared_ptr<qorv::PaymentOffline>)
Q_DECLARE_METATYPE(std::shared_ptr<qorv::OrderProductOffline>)
Q_DECLARE_METATYPE(std::shared_ptr<qorv::OrderModelOffline>)
Q_DECLARE_METATYPE(std::shared_ptr<qorv::OrderUtilsDb>)

namespace qorv {

class OrderModelOfflineAdapter final : public RecordAdapter<OrderModelOffline, 55>
{
};

class OrderProductOfflineAdapter final : public RecordAdapter<OrderProductOffline, 56>
{
};

class OrderPaymentOfflineAdapter final : public RecordAdapter<PaymentOffline, 60>
{
};

class OrderUtilsAdapter final : public RecordAdapter<OrderUtilsDb, 57>
{
};

} // namespace qorv
