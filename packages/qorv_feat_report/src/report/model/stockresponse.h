/*
 * Holds the stock movement report, whose figures arrive as texts. After a product's fields are
 * filled, its afterRead parses eight texts into private numbers that the accessors return. The
 * report's own afterRead then counts the products out of stock from those numbers, so the products
 * must have been through their hook first. Neither hook fails the read: a figure that is no number
 * counts as 0.
 */
#pragma once

#include "reportnumbertext.h"

#include "platform/record/record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv::report {

/// One product of the stock movement report: opening stock, goods received ("iw"), goods issued
/// ("ow") and closing stock, as texts. The figures are read once when the record is built: the
/// quantities cut to whole numbers (towards zero), the amounts as real numbers.
struct StockDetailResponse
{
    QString productCode;
    std::optional<QString> productName;
    std::optional<QString> unitName;
    std::optional<QString> openingQuantity;
    std::optional<QString> openingAmount;
    std::optional<QString> iwQuantity;
    std::optional<QString> iwAmount;
    std::optional<QString> owQuantity;
    std::optional<QString> owAmount;
    std::optional<QString> closingQuantity;
    std::optional<QString> closingAmount;

    // The parsed accessors return what afterRead stored; before that they give 0, and a later
    // change to a text does not reach them.
    [[nodiscard]] qint64 openingQuantityParsed() const { return m_openingQuantity; }
    [[nodiscard]] double openingAmountParsed() const { return m_openingAmount; }
    [[nodiscard]] qint64 iwQuantityParsed() const { return m_iwQuantity; }
    [[nodiscard]] double iwAmountParsed() const { return m_iwAmount; }
    [[nodiscard]] qint64 owQuantityParsed() const { return m_owQuantity; }
    [[nodiscard]] double owAmountParsed() const { return m_owAmount; }
    [[nodiscard]] qint64 closingQuantityParsed() const { return m_closingQuantity; }
    [[nodiscard]] double closingAmountParsed() const { return m_closingAmount; }

    /// The product name with every "null" taken out; "" without a name.
    [[nodiscard]] QString displayProductName() const
    {
        // Works on a copy, since remove changes the string in place. The match is case-sensitive
        // and ignores word borders: "Cola null" becomes "Cola " with its blank kept, and
        // "annulled" becomes "aned".
        return productName ? QString(*productName).remove(QStringLiteral("null")) : QString();
    }

    // Covers the parsed numbers as well as the texts, so a record that went through afterRead can
    // differ from one filled by hand.
    friend bool operator==(const StockDetailResponse &, const StockDetailResponse &) = default;

    static constexpr auto fields()
    {
        using S = StockDetailResponse;
        // Only the texts have keys. The parsed numbers are derived from them and must be filled by
        // afterRead.
        return std::tuple{
            rec::field("productCode", &S::productCode).required(),
            rec::field("productName", &S::productName),
            rec::field("unitName", &S::unitName),
            rec::field("openingQuantity", &S::openingQuantity),
            rec::field("openingAmount", &S::openingAmount),
            rec::field("iwQuantity", &S::iwQuantity),
            rec::field("iwAmount", &S::iwAmount),
            rec::field("owQuantity", &S::owQuantity),
            rec::field("owAmount", &S::owAmount),
            rec::field("closingQuantity", &S::closingQuantity),
            rec::field("closingAmount", &S::closingAmount),
        };
    }

    // The hook takes its input from the record's texts and does not use the JSON object.
    static constexpr bool afterReadReadsJson = false;
    // The context stays unnamed because no figure can fail the read, in contrast to the product
    // lines of the revenue report, where a bad figure does.
    static bool afterRead(StockDetailResponse &r, const QJsonObject &, rec::ReadContext &)
    {
        const auto quantity = [](const std::optional<QString> &text) {
            // Dots are removed before parsing, so "12.5" becomes 125 and not 12. The cut matters
            // for what can still carry a fraction, such as "125e-1", which parses as 12.5 and
            // becomes 12.
            const double value = std::trunc(ReportNumberText::toReal(text));
            // Beyond the whole-number range a quantity means nothing; it reads as the bound.
            return value >= 9.2e18 ? std::numeric_limits<qint64>::max()
                : value <= -9.2e18 ? std::numeric_limits<qint64>::min()
                                   : qint64(value);
        };
        r.m_openingQuantity = quantity(r.openingQuantity);
        // Amounts stay doubles and need neither the cut nor the bounds used for quantities.
        r.m_openingAmount = ReportNumberText::toReal(r.openingAmount);
        r.m_iwQuantity = quantity(r.iwQuantity);
        r.m_iwAmount = ReportNumberText::toReal(r.iwAmount);
        r.m_owQuantity = quantity(r.owQuantity);
        r.m_owAmount = ReportNumberText::toReal(r.owAmount);
        r.m_closingQuantity = quantity(r.closingQuantity);
        r.m_closingAmount = ReportNumberText::toReal(r.closingAmount);
        return true;
    }

private:
    qint64 m_openingQuantity = 0;
    double m_openingAmount = 0;
    qint64 m_iwQuantity = 0;
    double m_iwAmount = 0;
    qint64 m_owQuantity = 0;
    double m_owAmount = 0;
    qint64 m_closingQuantity = 0;
    double m_closingAmount = 0;
};

/// Opening stock, goods received and issued and closing stock of a range, totals and products.
struct StockResponse
{
    qint64 comId = 0;
    QString fromDate;
    QString toDate;
    // The totals are kept as the answer gives them, neither parsed nor compared with the sums of
    // the products.
    std::optional<QString> sumOpeningQuantity;
    std::optional<QString> sumOpeningAmount;
    std::optional<QString> sumIWQuantity;
    std::optional<QString> sumIWAmount;
    std::optional<QString> sumOWQuantity;
    std::optional<QString> sumOWAmount;
    std::optional<QString> sumClosingQuantity;
    std::optional<QString> sumClosingAmount;
    QList<StockDetailResponse> details;

    /// Products whose closing quantity is 0 or less.
    [[nodiscard]] int sumProductOutOfStock() const { return m_outOfStock; }

    // Includes the stored out-of-stock count along with the visible fields.
    friend bool operator==(const StockResponse &, const StockResponse &) = default;

    static constexpr auto fields()
    {
        using S = StockResponse;
        return std::tuple{
            rec::field("comId", &S::comId).required(),
            rec::field("fromDate", &S::fromDate).required(),
            rec::field("toDate", &S::toDate).required(),
            rec::field("sumOpeningQuantity", &S::sumOpeningQuantity),
            rec::field("sumOpeningAmount", &S::sumOpeningAmount),
            rec::field("sumIWQuantity", &S::sumIWQuantity),
            rec::field("sumIWAmount", &S::sumIWAmount),
            rec::field("sumOWQuantity", &S::sumOWQuantity),
            rec::field("sumOWAmount", &S::sumOWAmount),
            rec::field("sumClosingQuantity", &S::sumClosingQuantity),
            rec::field("sumClosingAmount", &S::sumClosingAmount),
            rec::field("details", &S::details),
        };
    }

    static constexpr bool afterReadReadsJson = false;
    // Runs on the filled details list and stores the count once; products added or changed
    // afterwards do not update it.
    static bool afterRead(StockResponse &r, const QJsonObject &, rec::ReadContext &)
    {
        // A product whose closing quantity is absent or unreadable was parsed as 0 and so counts
        // too: closing texts "5", "0", "-2" and an absent one give 3.
        r.m_outOfStock = int(std::count_if(r.details.cbegin(), r.details.cend(),
            [](const StockDetailResponse &d) { return d.closingQuantityParsed() <= 0; }));
        return true;
    }

private:
    // Stays 0 until afterRead has run, which looks the same as a report with no product out of
    // stock.
    int m_outOfStock = 0;
};

} // namespace qorv::report
