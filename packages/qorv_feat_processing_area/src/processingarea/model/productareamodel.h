#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One product unit, as an area lists it or as the picker offers it. Equal when the eight compared
/// fields are (the search name included); the picker's tick takes no part.
struct ProductAreaModel
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    qint64 comId = 0;
    qint64 processingAreaId = 0;
    qint64 productProductUnitId = 0;
    QString code2; ///< the product code the user sees
    QString name;
    QString unit;
    /// Derived when read: the name trimmed, lower case, without diacritics, for the local search.
    QString searchName;

    // Memory only: ticked in the picker.
    bool selected = false;

    friend bool operator==(const ProductAreaModel &a, const ProductAreaModel &b)
    {
        return a.id == b.id && a.comId == b.comId && a.processingAreaId == b.processingAreaId
            && a.productProductUnitId == b.productProductUnitId && a.code2 == b.code2 && a.name == b.name
            && a.unit == b.unit && a.searchName == b.searchName;
    }

    /// The search form of a text: trimmed, lower case, without diacritics ("đ" as "d").
    [[nodiscard]] static QString searchFormOf(const QString &text);

    static bool afterRead(ProductAreaModel &product, const QJsonObject &o, rec::ReadContext &ctx);
    /// The hook reads the name field only, so a copy need not go through JSON.
    static constexpr bool afterReadReadsJson = false;

    static constexpr auto fields()
    {
        using T = ProductAreaModel;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("processingAreaId", &T::processingAreaId),
            rec::field("productProductUnitId", &T::productProductUnitId),
            rec::field("code2", &T::code2),
            rec::field("name", &T::name),
            rec::field("unit", &T::unit),
        };
    }
};

} // namespace qorv
