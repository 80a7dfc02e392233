#pragma once

#include "platform/record/record.h"

namespace qorv::invoice {

/// One line of an electronic invoice, as the back-end sends it; read only. `feature` is the
/// line kind of bills (4: a note line, shown without quantity and amount); `extra` is a JSON
/// text of further values of the line, none when absent.
struct ProductInvoice
{
    qint64 id = 0;
    qint64 billId = 0;
    qint64 productId = 0;
    QString code;
    int position = 0;
    int feature = 0;
    QString name;
    double quantity = 0;
    QString unit;
    double unitPrice = 0;
    double discountAmount = 0;
    double totalPreTax = 0;
    int vatRate = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    std::optional<QString> extra;

    /// The line kind of a note line.
    static constexpr int kNoteLine = 4;
    [[nodiscard]] bool isNote() const { return feature == kNoteLine; }

    friend bool operator==(const ProductInvoice &, const ProductInvoice &) = default;

    static constexpr auto fields()
    {
        using T = ProductInvoice;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("billId", &T::billId),
            rec::field("productId", &T::productId),
            rec::field("code", &T::code),
            rec::field("position", &T::position),
            rec::field("feature", &T::feature),
            rec::field("name", &T::name),
            rec::field("quantity", &T::quantity),
            rec::field("unit", &T::unit),
            rec::field("unitPrice", &T::unitPrice),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("totalPreTax", &T::totalPreTax),
            rec::field("vatRate", &T::vatRate),
            rec::field("vatAmount", &T::vatAmount),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("extra", &T::extra),
        };
    }
};

} // namespace qorv::invoice
