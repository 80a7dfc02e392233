/*
 * Defines one store record as a struct of optionals plus two compile-time tables that tell generic
 * code how to walk it. fields() ties each member to its JSON key, and storedFields() ties the same
 * members to the numbers of the stored format, which LastCompanyAdapter uses under type 51. The
 * two tables are independent, so a JSON key can change without touching stored bytes, and the
 * reverse. All 38 members stand in both tables; a new one needs its declaration, a JSON entry and
 * an unused stored number, or that format will not carry it.
 */
#pragma once

#include "platform/record/record.h"
#include "platform/store/storedfield.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// The store (company) of the logged-in session, as the application box keeps it under
/// `key_last_company`. Every field may be empty. The member initialisers are the defaults of a new
/// record; the login always sets id, ownerName, name, phone, address, taxCode, taxAuthCodePrefix,
/// ownerId, isParent and service. Reading (JSON or stored bytes) starts from empty fields, not from
/// these defaults. Stored as type 51 (LastCompanyAdapter) with fixed field numbers.
struct LastCompany
{
    // The trailing numbers repeat those in storedFields(), which is the table the code uses; keep
    // the two in step. An empty optional means "no value" and differs from 0, "" or false.
    std::optional<qint64> id;                      // 0
    std::optional<QString> ownerName;              // 1
    std::optional<QString> deviceCode;             // 2
    std::optional<QString> name;                   // 3
    std::optional<QString> phone;                  // 4
    std::optional<QString> address;                // 5
    std::optional<QString> taxCode;                // 6
    std::optional<QDateTime> createTime;           // 7
    std::optional<QDateTime> updateTime;           // 8
    std::optional<QString> taxAuthCodePrefix;      // 9
    std::optional<QString> invoicePattern;         // 10
    std::optional<int> invoiceType;                // 11
    std::optional<int> discountType;               // 12
    // Holds a value from the start, unlike deviceCode: a new record has "" here, while a record
    // read without this field has nothing. Code that tests has_value() sees the two differently.
    std::optional<QString> deviceName = QString(); // 13: "" when new
    // The three scales start at 0, 6 and 6 only in a newly constructed record. One that was read
    // may lack them, so a reader needs its own fallback instead of dereferencing the optional.
    std::optional<int> roundScaleAmount = 0;       // 14
    std::optional<int> roundScaleUnitPrice = 6;    // 15
    std::optional<int> roundScaleQuantity = 6;     // 16
    std::optional<int> invoiceMethod;              // 17
    std::optional<QString> billexaUrl;             // 18
    std::optional<QString> billexaAccount;         // 19
    std::optional<QString> billexaPass;            // 20: kept in the e-invoice link's encrypted form
    // Numbered 21 although it is written right after id; the number identifies the member, not its
    // position.
    std::optional<qint64> ownerId;                 // 21
    std::optional<int> overStock = 0;              // 22
    std::optional<int> discountVat = 0;            // 23
    std::optional<int> isBuyer = 0;                // 24
    std::optional<int> taxReductionType = 0;       // 25
    std::optional<int> invDynamicDiscountName = 0; // 26
    std::optional<int> voucherApply = 0;           // 27
    std::optional<int> combineVoucherApply = 0;    // 28
    std::optional<int> businessType = 0;           // 29: 4 is a gas business
    // The three print switches have no initialiser, so they have three states: not set, false and
    // true. Testing the optional itself asks whether a value is present, not whether printing is
    // on.
    std::optional<bool> printWhenDishReady;        // 30
    std::optional<bool> printWhenError;            // 31
    std::optional<bool> printByArea;               // 32
    // Kept as unparsed text, so this record does not check that it is valid JSON.
    std::optional<QString> displayConfig;          // 33: JSON text of the display configuration
    std::optional<bool> isParent;                  // 34
    std::optional<int> defaultUser;                // 35
    std::optional<qint64> refId;                   // 36
    std::optional<QString> service;                // 37

    // Can be compared directly with businessType: an empty optional is unequal to 4, so a record
    // without a business type does not count as gas.
    static constexpr int BusinessTypeGas = 4;

    // Compares all members, including the times and the account fields. Two empty optionals are
    // equal, but an empty one and a held default are not: overStock without a value differs from
    // overStock 0.
    friend bool operator==(const LastCompany &, const LastCompany &) = default;

    /// JSON keys in the order toJson writes them.
    static constexpr auto fields()
    {
        using C = LastCompany;
        // Each entry pairs a key with a member pointer; a tuple is used because the members have
        // different types. Keys mix styles ("owner_name", "deviceName", and "taxcode" without an
        // underscore), so copy them exactly and do not derive them from the member name.
        return std::tuple{
            rec::field("id", &C::id),
            rec::field("name", &C::name),
            rec::field("phone", &C::phone),
            rec::field("address", &C::address),
            rec::field("taxcode", &C::taxCode),
            rec::field("device_code", &C::deviceCode),
            rec::field("owner_name", &C::ownerName),
            rec::field("owner_id", &C::ownerId),
            rec::field("tax_auth_code_prefix", &C::taxAuthCodePrefix),
            rec::field("invoice_pattern", &C::invoicePattern),
            rec::field("invoice_type", &C::invoiceType),
            rec::field("discount_type", &C::discountType),
            rec::field("invoice_method", &C::invoiceMethod),
            rec::field("create_time", &C::createTime),
            rec::field("update_time", &C::updateTime),
            rec::field("deviceName", &C::deviceName),
            rec::field("roundScaleAmount", &C::roundScaleAmount),
            rec::field("roundScaleUnitPrice", &C::roundScaleUnitPrice),
            rec::field("roundScaleQuantity", &C::roundScaleQuantity),
            rec::field("billexaUrl", &C::billexaUrl),
            rec::field("billexaAccount", &C::billexaAccount),
            rec::field("billexaPass", &C::billexaPass),
            rec::field("overStock", &C::overStock),
            rec::field("discountVat", &C::discountVat),
            rec::field("isBuyer", &C::isBuyer),
            rec::field("taxReductionType", &C::taxReductionType),
            rec::field("invDynamicDiscountName", &C::invDynamicDiscountName),
            rec::field("voucherApply", &C::voucherApply),
            rec::field("combineVoucherApply", &C::combineVoucherApply),
            rec::field("businessType", &C::businessType),
            rec::field("printWhenDishReady", &C::printWhenDishReady),
            rec::field("printWhenError", &C::printWhenError),
            rec::field("printByArea", &C::printByArea),
            rec::field("displayConfig", &C::displayConfig),
            rec::field("isParent", &C::isParent),
            rec::field("defaultUser", &C::defaultUser),
            rec::field("refId", &C::refId),
            rec::field("service", &C::service),
        };
    }

    /// Field numbers of the stored format, in write order. Never renumber.
    static constexpr auto storedFields()
    {
        using C = LastCompany;
        // The order here is deliberate and not numeric: 21 follows 0, and 7 and 8 come after 12.
        // Sorting the lines would change the order of the written bytes. A new member takes 38 or
        // higher, since 0 to 37 are all in use.
        return std::tuple{
            stored::field(0, &C::id),
            stored::field(21, &C::ownerId),
            stored::field(1, &C::ownerName),
            stored::field(2, &C::deviceCode),
            stored::field(3, &C::name),
            stored::field(4, &C::phone),
            stored::field(5, &C::address),
            stored::field(6, &C::taxCode),
            stored::field(9, &C::taxAuthCodePrefix),
            stored::field(10, &C::invoicePattern),
            stored::field(11, &C::invoiceType),
            stored::field(12, &C::discountType),
            stored::field(7, &C::createTime),
            stored::field(8, &C::updateTime),
            stored::field(13, &C::deviceName),
            stored::field(14, &C::roundScaleAmount),
            stored::field(15, &C::roundScaleUnitPrice),
            stored::field(16, &C::roundScaleQuantity),
            stored::field(17, &C::invoiceMethod),
            stored::field(18, &C::billexaUrl),
            stored::field(19, &C::billexaAccount),
            stored::field(20, &C::billexaPass),
            stored::field(22, &C::overStock),
            stored::field(23, &C::discountVat),
            stored::field(24, &C::isBuyer),
            stored::field(25, &C::taxReductionType),
            stored::field(26, &C::invDynamicDiscountName),
            stored::field(27, &C::voucherApply),
            stored::field(28, &C::combineVoucherApply),
            stored::field(29, &C::businessType),
            stored::field(30, &C::printWhenDishReady),
            stored::field(31, &C::printWhenError),
            stored::field(32, &C::printByArea),
            stored::field(33, &C::displayConfig),
            stored::field(34, &C::isParent),
            stored::field(35, &C::defaultUser),
            stored::field(36, &C::refId),
            stored::field(37, &C::service),
        };
    }
};

} // namespace qorv

// Lets a QVariant carry the shared pointer. Copies of that variant point to the same record, so a
// change made through one is seen through the others. The macro has to stand outside the
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(std::shared_ptr<qorv::LastCompany>)
