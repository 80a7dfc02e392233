/*
 * Defines the records of the offline catalogue and customer book, and how each maps to JSON and to
 * the stored format. Every record describes itself twice: fields() pairs its members with JSON
 * names, storedFields() pairs the same members with field numbers. The adapters at the end tie
 * each record type to its type number. A new member therefore needs an entry in both tables, with
 * a field number not used before. Products hold topping groups and topping groups hold products,
 * so these two types are recursive and are linked through shared pointers.
 */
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

/// A customer of the store as the offline copy keeps it (type 54), in the customer box under `id`.
/// Not the customer feature's own offline copy (type 62).
struct CustomerBo
{
    // The key in the customer box, so two customers with the same id cannot both be kept there.
    qint64 id = 0;
    QString name;
    QString code; ///< "KH1" is the walk-in customer
    QString code2;
    QString address;
    QString phoneNumber;
    std::optional<QString> email;
    QString taxCode;
    QString idNumber;
    std::optional<QString> description;
    std::optional<QDateTime> createTime;
    std::optional<QDateTime> updateTime;
    qint64 comId = 0;
    // This member and the three texts below start out present, unlike email and description. On a
    // fresh record normalizedName.value_or("x") gives the empty text, not "x".
    std::optional<qint64> type = 1;
    std::optional<QString> normalizedName = QString();
    std::optional<QString> district = QString();
    std::optional<QString> city = QString();

    // Compares every member by value. An email that is none and one that is present but empty
    // count as different, although both may look blank on screen.
    friend bool operator==(const CustomerBo &, const CustomerBo &) = default;

    static constexpr auto fields()
    {
        using C = CustomerBo;
        // Names are matched as text, so renaming a member leaves the JSON alone while changing a
        // string here does not. The third argument of the last four entries repeats the member's
        // own initial value; keep the two in step.
        return std::tuple{
            rec::field("id", &C::id),
            rec::field("name", &C::name),
            rec::field("code", &C::code),
            rec::field("code2", &C::code2),
            rec::field("address", &C::address),
            rec::field("phoneNumber", &C::phoneNumber),
            rec::field("email", &C::email),
            rec::field("taxCode", &C::taxCode),
            rec::field("idNumber", &C::idNumber),
            rec::field("description", &C::description),
            rec::field("createTime", &C::createTime),
            rec::field("updateTime", &C::updateTime),
            rec::field("comId", &C::comId),
            rec::field("type", &C::type, 1),
            rec::field("normalizedName", &C::normalizedName, rec::emptyValue),
            rec::field("district", &C::district, rec::emptyValue),
            rec::field("city", &C::city, rec::emptyValue),
        };
    }

    /// Field numbers of the stored format. Never renumber.
    static constexpr auto storedFields()
    {
        using C = CustomerBo;
        // Numbers 0 to 16 are taken, so the next member gets 17. The number, not the position in
        // this list, identifies a member in stored data.
        return std::tuple{
            stored::field(0, &C::id),
            stored::field(1, &C::name),
            stored::field(2, &C::code),
            stored::field(3, &C::code2),
            stored::field(4, &C::address),
            stored::field(5, &C::phoneNumber),
            stored::field(6, &C::email),
            stored::field(7, &C::taxCode),
            stored::field(8, &C::idNumber),
            stored::field(9, &C::description),
            stored::field(10, &C::createTime),
            stored::field(11, &C::updateTime),
            stored::field(12, &C::comId),
            stored::field(13, &C::type),
            stored::field(14, &C::normalizedName),
            stored::field(15, &C::district),
            stored::field(16, &C::city),
        };
    }
};

/// A product group of the offline copy (type 59), in the product-group box under `id` and nested
/// inside the products that belong to it.
struct ProductGroupOffline
{
    qint64 creator = 0;
    std::optional<QDateTime> createTime;
    qint64 updater = 0;
    std::optional<QDateTime> updateTime;
    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QString code;
    QString description;
    // None in a group built in code, while the JSON table gives 0 as its third argument. Readers
    // have to cope with both none and 0.
    std::optional<qint64> productCount;

    // The times and the updater count too: two copies of a group that differ just in updateTime
    // are not equal.
    friend bool operator==(const ProductGroupOffline &, const ProductGroupOffline &) = default;

    static constexpr auto fields()
    {
        using G = ProductGroupOffline;
        return std::tuple{
            rec::field("creator", &G::creator),
            rec::field("createTime", &G::createTime),
            rec::field("updater", &G::updater),
            rec::field("updateTime", &G::updateTime),
            rec::field("id", &G::id),
            rec::field("comId", &G::comId),
            rec::field("name", &G::name),
            rec::field("code", &G::code),
            rec::field("description", &G::description),
            rec::field("productCount", &G::productCount, 0),
        };
    }

    /// Field numbers of the stored format. Never renumber.
    static constexpr auto storedFields()
    {
        using G = ProductGroupOffline;
        // Numbers 0 to 9 are taken, so the next member gets 10. The number of a removed member
        // must stay unused, or data stored earlier would be read into the wrong member.
        return std::tuple{
            stored::field(0, &G::creator),
            stored::field(1, &G::createTime),
            stored::field(2, &G::updater),
            stored::field(3, &G::updateTime),
            stored::field(4, &G::id),
            stored::field(5, &G::comId),
            stored::field(6, &G::name),
            stored::field(7, &G::code),
            stored::field(8, &G::description),
            stored::field(9, &G::productCount),
        };
    }
};

// Declared ahead because ProductOffline and GroupTopping refer to each other. A shared_ptr may
// point to a type that is not complete yet, a plain member may not.
struct GroupTopping;

/// One sellable unit of a product in the offline copy (type 58), in the product box under
/// `productProductUnitId`; also the toppings of a topping group.
struct ProductOffline
{
    // The box key. A product sold by the piece and by the case makes two records with the same
    // productId, so productId alone does not find one record.
    qint64 productProductUnitId = 0;
    qint64 productId = 0;
    qint64 comId = 0;
    QString productCode; ///< "SP1" the default product, "SPGC" the note product
    QString code2;
    QString productName;
    std::optional<QString> unit;
    std::optional<qint64> unitId;
    // Prices and stock are binary doubles: 0.1 + 0.2 is not exactly 0.3, so results of arithmetic
    // on them should not be compared with ==.
    double purchasePrice = 0;
    double salePrice = 0;
    qint64 vatRate = 0;
    bool inventoryTracking = false;
    double inventoryCount = 0;
    QString description;
    std::optional<QDateTime> createTime;
    std::optional<QDateTime> updateTime;
    QString barcode;
    QString barcode2;
    QString imageUrl;
    bool isPrimary = false;
    bool isTopping = false;
    bool active = false;
    qint64 feature = 0;
    // Shared pointers are the reason a defaulted operator== would mislead here: it would compare
    // addresses, and two products read from the same data would differ.
    QList<std::shared_ptr<ProductGroupOffline>> groups;
    QString conversionUnits; ///< the back-end's text, kept as received
    // Ownership runs from the product to its groups to their products. A topping must not lead
    // back to the product that holds it: such a ring of shared pointers is never freed, and a walk
    // through it would not end.
    QList<std::shared_ptr<GroupTopping>> groupToppings;
    bool haveTopping = false;
    // Has three states: none, false and true. Testing the optional itself only tells whether a
    // value is present, so read it with value_or(false).
    std::optional<bool> isDefault = false;

    /// A date text that does not parse leaves the lenient reader an invalid date: that is none.
    static constexpr bool afterReadReadsJson = false;
    // Turns a date that is present but invalid into none. For an updateTime of "abc" the lenient
    // reader leaves an optional holding an invalid QDateTime; after this step the optional is
    // empty, so callers need to test just the optional.
    static bool afterRead(ProductOffline &p, const QJsonObject &, rec::ReadContext &)
    {
        // The loop goes over pointers so that reset() reaches the record; a list of the dates
        // themselves would hold copies.
        for (std::optional<QDateTime> *date : {&p.createTime, &p.updateTime}) {
            if (*date && !(*date)->isValid())
                date->reset();
        }
        // True on every path: a bad date does not count as a failure of the product.
        return true;
    }

    // Nested groups and topping groups are listed like plain members and bring their own tables,
    // so a change to those types also changes the JSON of a product.
    static constexpr auto fields()
    {
        using P = ProductOffline;
        return std::tuple{
            rec::field("productProductUnitId", &P::productProductUnitId),
            rec::field("productId", &P::productId),
            rec::field("comId", &P::comId),
            rec::field("productCode", &P::productCode),
            rec::field("code2", &P::code2),
            rec::field("productName", &P::productName),
            rec::field("unit", &P::unit),
            rec::field("unitId", &P::unitId),
            rec::field("purchasePrice", &P::purchasePrice),
            rec::field("salePrice", &P::salePrice),
            rec::field("vatRate", &P::vatRate),
            rec::field("inventoryTracking", &P::inventoryTracking),
            rec::field("inventoryCount", &P::inventoryCount),
            rec::field("description", &P::description),
            // A product's dates are informative: one that does not parse leaves the date empty.
            rec::field("createTime", &P::createTime).lenient(),
            rec::field("updateTime", &P::updateTime).lenient(),
            rec::field("barcode", &P::barcode),
            rec::field("barcode2", &P::barcode2),
            rec::field("imageUrl", &P::imageUrl),
            rec::field("isPrimary", &P::isPrimary),
            rec::field("isTopping", &P::isTopping),
            rec::field("active", &P::active),
            rec::field("feature", &P::feature),
            rec::field("groups", &P::groups),
            rec::field("conversionUnits", &P::conversionUnits),
            rec::field("groupToppings", &P::groupToppings),
            rec::field("haveTopping", &P::haveTopping),
            rec::field("isDefault", &P::isDefault, false),
        };
    }

    /// Field numbers of the stored format, in write order. Never renumber.
    static constexpr auto storedFields()
    {
        using P = ProductOffline;
        // The numbers run out of order on purpose: barcode2 is written after barcode but has
        // number 24, and active and feature have 25 and 26. Sorting or renumbering the list to
        // look tidy would change the stored format. All of 0 to 27 are taken, so the next member
        // gets 28.
        return std::tuple{
            stored::field(0, &P::productProductUnitId),
            stored::field(1, &P::productId),
            stored::field(2, &P::comId),
            stored::field(3, &P::productCode),
            stored::field(4, &P::code2),
            stored::field(5, &P::productName),
            stored::field(6, &P::unit),
            stored::field(7, &P::unitId),
            stored::field(8, &P::purchasePrice),
            stored::field(9, &P::salePrice),
            stored::field(10, &P::vatRate),
            stored::field(11, &P::inventoryTracking),
            stored::field(12, &P::inventoryCount),
            stored::field(13, &P::description),
            stored::field(14, &P::createTime),
            stored::field(15, &P::updateTime),
            stored::field(16, &P::barcode),
            stored::field(24, &P::barcode2),
            stored::field(17, &P::imageUrl),
            stored::field(18, &P::isPrimary),
            stored::field(19, &P::isTopping),
            stored::field(25, &P::active),
            stored::field(26, &P::feature),
            stored::field(20, &P::groups),
            stored::field(21, &P::conversionUnits),
            stored::field(22, &P::groupToppings),
            stored::field(23, &P::haveTopping),
            stored::field(27, &P::isDefault),
        };
    }
};

/// A topping group offered with a product (type 61): it has no box, it lives inside products.
struct GroupTopping
{
    // Not a box key, as topping groups are stored inside products: the same group under two
    // products is stored twice, and a change to it has to reach both.
    qint64 id = 0;
    QString name;
    bool isGroupTopping = false;
    bool requiredOptional = false; ///< a choice from the group is required
    // Full product records, which can carry topping groups of their own. Code that walks them
    // should check each pointer before use.
    QList<std::shared_ptr<ProductOffline>> products;

    static constexpr auto fields()
    {
        using T = GroupTopping;
        // No entry has a third argument here, in line with members that all start as 0, false or
        // empty.
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("isGroupTopping", &T::isGroupTopping),
            rec::field("requiredOptional", &T::requiredOptional),
            rec::field("products", &T::products),
        };
    }

    /// Field numbers of the stored format. Never renumber.
    static constexpr auto storedFields()
    {
        using T = GroupTopping;
        // Numbers 0 to 4 are taken, so the next member gets 5. Number 4 nests whole products, so
        // the product's stored format is part of this one.
        return std::tuple{
            stored::field(0, &T::id),
            stored::field(1, &T::name),
            stored::field(2, &T::isGroupTopping),
            stored::field(3, &T::requiredOptional),
            stored::field(4, &T::products),
        };
    }
};

} // namespace qorv

// Lets a QVariant carry these shared pointers. The macro specialises a Qt template and has to
// stand outside any namespace, which is why qorv is closed above and opened again below.
Q_DECLARE_METATYPE(std::shared_ptr<qorv::CustomerBo>)
Q_DECLARE_METATYPE(std::shared_ptr<qorv::ProductGroupOffline>)
Q_DECLARE_METATYPE(std::shared_ptr<qorv::ProductOffline>)
Q_DECLARE_METATYPE(std::shared_ptr<qorv::GroupTopping>)

namespace qorv {

// The body is empty because the template arguments say it all. 54 has to stay distinct from 62,
// the customer feature's own copy.
class CustomerOfflineAdapter final : public RecordAdapter<CustomerBo, 54>
{
};

// 58 covers a product both as a record of its own box and as a topping nested in a group.
class ProductOffAdapter final : public RecordAdapter<ProductOffline, 58>
{
};

// Needed for groups in their own box as well as for those nested in products.
class ProductGroupAdapter final : public RecordAdapter<ProductGroupOffline, 59>
{
};

// Topping groups have no box, yet they need a type number because they are stored as objects
// inside products.
class GroupToppingAdapter final : public RecordAdapter<GroupTopping, 61>
{
};

} // namespace qorv
