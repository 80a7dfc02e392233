/*
 * Holds the product lines and totals of the revenue, discount and profit report, with the figures
 * kept as texts. After a line's fields are filled, its afterRead turns empty texts into none and
 * stores five whole numbers, failing on the first one that does not parse. The accessors return
 * those stored numbers, so changing a text later does not change them. The totals stay texts and
 * are not parsed here.
 */
#pragma once

#include "reportnumbertext.h"

#include "platform/record/record.h"

namespace qorv::report {

/// One product line of the revenue, discount and profit report. Its figures come as texts; the
/// whole numbers the product chart sorts by are read from them once, when the record is built.
struct RevenueByProductDetailResponse
{
    QString productCode;
    std::optional<QString> productName;
    std::optional<QString> unitName;
    std::optional<QString> quantity;
    std::optional<QString> revenue;
    std::optional<QString> discountAmount;
    std::optional<QString> sumProfit;
    /// The purchase price.
    std::optional<QString> inPrice;

    // The five accessors give 0 until afterRead has run, also on a record whose texts were set by
    // hand.
    [[nodiscard]] qint64 inPriceInt() const { return m_inPriceInt; }
    [[nodiscard]] qint64 revenueInt() const { return m_revenueInt; }
    [[nodiscard]] qint64 profitInt() const { return m_profitInt; }
    [[nodiscard]] qint64 discountInt() const { return m_discountInt; }
    [[nodiscard]] qint64 quantityInt() const { return m_quantityInt; }

    // The stored whole numbers take part too, so a hand-filled line can differ from a read one
    // with the same texts.
    friend bool operator==(const RevenueByProductDetailResponse &, const RevenueByProductDetailResponse &) = default;

    static constexpr auto fields()
    {
        using S = RevenueByProductDetailResponse;
        // The whole numbers are left out of the table because they are derived and have no key of
        // their own.
        return std::tuple{
            rec::field("productCode", &S::productCode).required(),
            rec::field("productName", &S::productName),
            rec::field("unitName", &S::unitName),
            rec::field("quantity", &S::quantity),
            rec::field("revenue", &S::revenue),
            rec::field("discountAmount", &S::discountAmount),
            rec::field("sumProfit", &S::sumProfit),
            rec::field("inPrice", &S::inPrice),
        };
    }

    static constexpr bool afterReadReadsJson = false;
    /// "" stands for no value; the five whole numbers follow (a figure that is no whole number
    /// fails the read).
    static bool afterRead(RevenueByProductDetailResponse &r, const QJsonObject &, rec::ReadContext &ctx)
    {
        // These four lose the difference between "" and absent; quantity is not changed and may
        // stay "". toWhole gives 0 either way.
        r.revenue = ReportNumberText::noneWhenEmpty(r.revenue);
        r.discountAmount = ReportNumberText::noneWhenEmpty(r.discountAmount);
        r.sumProfit = ReportNumberText::noneWhenEmpty(r.sumProfit);
        r.inPrice = ReportNumberText::noneWhenEmpty(r.inPrice);
        // Writes out only on success. Reading *text in the message is valid because toWhole gives
        // none only for a text that is present and not empty.
        const auto whole = [&ctx](const std::optional<QString> &text, const char *key, qint64 &out) {
            const auto value = ReportNumberText::toWhole(text);
            if (!value)
                return ctx.fail(QStringLiteral("%1: not a whole number: %2").arg(QLatin1String(key), *text));
            out = *value;
            return true;
        };
        // The chain stops at the first failure, so the message names one key and later numbers
        // keep their 0. "1,250,000" gives 1250000 and "(500)" gives 500, while "abc" fails the
        // read.
        return whole(r.inPrice, "inPrice", r.m_inPriceInt) && whole(r.revenue, "revenue", r.m_revenueInt)
            && whole(r.sumProfit, "sumProfit", r.m_profitInt)
            && whole(r.discountAmount, "discountAmount", r.m_discountInt)
            && whole(r.quantity, "quantity", r.m_quantityInt);
    }

private:
    qint64 m_inPriceInt = 0;
    qint64 m_revenueInt = 0;
    qint64 m_profitInt = 0;
    qint64 m_discountInt = 0;
    qint64 m_quantityInt = 0;
};

/// Revenue, discount and profit by product over a range, with the totals as texts.
struct RevenueByProductResponse
{
    qint64 comId = 0;
    QString fromDate;
    QString toDate;
    // This record has no afterRead, so an empty total stays "" and does not become none.
    std::optional<QString> sumQuantity;
    std::optional<QString> sumRevenue;
    std::optional<QString> sumDiscount;
    std::optional<QString> sumProfit;
    QList<RevenueByProductDetailResponse> details;

    friend bool operator==(const RevenueByProductResponse &, const RevenueByProductResponse &) = default;

    static constexpr auto fields()
    {
        using S = RevenueByProductResponse;
        return std::tuple{
            rec::field("comId", &S::comId).required(),
            rec::field("fromDate", &S::fromDate).required(),
            rec::field("toDate", &S::toDate).required(),
            rec::field("sumQuantity", &S::sumQuantity),
            rec::field("sumRevenue", &S::sumRevenue),
            rec::field("sumDiscount", &S::sumDiscount),
            rec::field("sumProfit", &S::sumProfit),
            rec::field("details", &S::details),
        };
    }
};

} // namespace qorv::report
