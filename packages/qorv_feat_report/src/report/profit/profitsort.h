#pragma once

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <algorithm>
#include <optional>

namespace qorv::report {

/// The sort states of the profit tables, as QML reads them (`ProfitSort.Desc`).
class ProfitSort : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("only its enumerations are used")

public:
    /// One phone column: `Nothing` cannot be sorted (the product column), `Unsorted` is not sorted.
    enum class Sort { Nothing, Unsorted, Desc, Asc };
    Q_ENUM(Sort)
    /// The wide table's one sort.
    enum class Type {
        None,
        NameAsc,
        NameDesc,
        QuantityAsc,
        QuantityDesc,
        RevenueAsc,
        RevenueDesc,
        ProfitAsc,
        ProfitDesc
    };
    Q_ENUM(Type)
    /// The columns both tables sort by.
    enum class Column { Product, Quantity, Revenue, Profit };
    Q_ENUM(Column)

    /// A tap on a sortable phone column: `Unsorted` → `Desc` → `Asc` → `Desc`…
    [[nodiscard]] static Sort nextPhoneSort(Sort current);
    /// A tap on a wide header: the first tap sorts ascending, further taps alternate.
    [[nodiscard]] static Type nextWideSort(Type current, Column column);
    /// The column a wide sort orders, or none for `None`.
    [[nodiscard]] static std::optional<Column> columnOf(Type type);
    [[nodiscard]] static bool isAscending(Type type);
};

/// The figure of a line's number field, whatever kind the record keeps it in.
inline double profitNumber(double v)
{
    return v;
}
inline double profitNumber(const QJsonValue &v)
{
    return v.toDouble();
}
inline double profitNumber(const QVariant &v)
{
    return v.toDouble();
}
template<class T> double profitNumber(const std::optional<T> &v)
{
    return v ? profitNumber(*v) : 0.0;
}

/// `lines` ordered by `type`: `None` keeps them as they came; names compare code unit by code unit
/// (no locale rules), numbers by value. Equal keys keep their order.
template<class Line> QList<Line> sortedForWide(QList<Line> lines, ProfitSort::Type type)
{
    using T = ProfitSort::Type;
    const auto by = [&lines](auto key, bool ascending) {
        std::stable_sort(lines.begin(), lines.end(),
            [&key, ascending](const Line &a, const Line &b) { return ascending ? key(a) < key(b) : key(b) < key(a); });
    };
    const auto name = [](const Line &l) { return l.name; };
    const auto quantity = [](const Line &l) { return profitNumber(l.quantity); };
    const auto revenue = [](const Line &l) { return profitNumber(l.revenue); };
    const auto profit = [](const Line &l) { return profitNumber(l.profit); };
    switch (type) {
    case T::None: break;
    case T::NameAsc: by(name, true); break;
    case T::NameDesc: by(name, false); break;
    case T::QuantityAsc: by(quantity, true); break;
    case T::QuantityDesc: by(quantity, false); break;
    case T::RevenueAsc: by(revenue, true); break;
    case T::RevenueDesc: by(revenue, false); break;
    case T::ProfitAsc: by(profit, true); break;
    case T::ProfitDesc: by(profit, false); break;
    }
    return lines;
}

/// One phone column header: its title key, its share of the row, how it is aligned and its state.
struct ProfitHeader
{
    QString titleKey;
    int flex = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
    ProfitSort::Sort sort = ProfitSort::Sort::Unsorted;
    ProfitSort::Column column = ProfitSort::Column::Product;
};

/// The phone table's sorting: four headers of which at most one sorts, and every sorted order
/// prepared once per answer, so a tap only swaps a prepared list in.
template<class Line> class PhoneProfitSort
{
public:
    using Sort = ProfitSort::Sort;
    using Column = ProfitSort::Column;

    PhoneProfitSort()
        : m_headers{
            {QStringLiteral("report_product_profit_stats_title_product"), 3, Qt::AlignLeft, Sort::Nothing,
                Column::Product},
            {QStringLiteral("report_product_profit_stats_title_quantity"), 2, Qt::AlignHCenter, Sort::Unsorted,
                Column::Quantity},
            {QStringLiteral("report_product_profit_stats_title_revenue"), 3, Qt::AlignRight, Sort::Unsorted,
                Column::Revenue},
            {QStringLiteral("report_product_profit_stats_title_profit"), 3, Qt::AlignRight, Sort::Unsorted,
                Column::Profit},
        }
    {
    }

    [[nodiscard]] const QList<ProfitHeader> &headers() const { return m_headers; }
    [[nodiscard]] const QList<Line> &source() const { return m_source; }
    [[nodiscard]] const QList<Line> &displayed() const { return m_displayed; }

    /// A new answer's lines, in the back-end's order: every sorted copy is made again and the
    /// current column's order is shown.
    void setSource(QList<Line> lines)
    {
        m_source = std::move(lines);
        initSortData();
        afterSort();
    }

    /// Every sortable column back to `Unsorted`.
    void resetStates()
    {
        for (ProfitHeader &h : m_headers) {
            if (h.sort != Sort::Nothing)
                h.sort = Sort::Unsorted;
        }
    }

    /// A tap on header `index`: the product column clears the sort; a sortable one takes its next
    /// state and puts the others back to `Unsorted`.
    void tap(int index)
    {
        if (index < 0 || index >= m_headers.size())
            return;
        const Sort current = m_headers.at(index).sort;
        resetStates();
        if (current != Sort::Nothing)
            m_headers[index].sort = ProfitSort::nextPhoneSort(current);
        afterSort();
    }

    void initSortData()
    {
        using T = ProfitSort::Type;
        m_displayed = m_source;
        m_quantityAsc = sortedForWide(m_source, T::QuantityAsc);
        m_quantityDesc = sortedForWide(m_source, T::QuantityDesc);
        m_revenueAsc = sortedForWide(m_source, T::RevenueAsc);
        m_revenueDesc = sortedForWide(m_source, T::RevenueDesc);
        m_profitAsc = sortedForWide(m_source, T::ProfitAsc);
        m_profitDesc = sortedForWide(m_source, T::ProfitDesc);
    }

    /// `displayed` follows the first sorted column, or the back-end's order when none sorts.
    void afterSort()
    {
        const auto it = std::find_if(m_headers.cbegin(), m_headers.cend(),
            [](const ProfitHeader &h) { return h.sort == Sort::Asc || h.sort == Sort::Desc; });
        if (it == m_headers.cend()) {
            m_displayed = m_source;
            return;
        }
        const bool asc = it->sort == Sort::Asc;
        switch (it->column) {
        case Column::Quantity: m_displayed = asc ? m_quantityAsc : m_quantityDesc; break;
        case Column::Revenue: m_displayed = asc ? m_revenueAsc : m_revenueDesc; break;
        case Column::Profit: m_displayed = asc ? m_profitAsc : m_profitDesc; break;
        case Column::Product: m_displayed = m_source; break;
        }
    }

private:
    QList<ProfitHeader> m_headers;
    QList<Line> m_source;
    QList<Line> m_displayed;
    QList<Line> m_quantityAsc, m_quantityDesc, m_revenueAsc, m_revenueDesc, m_profitAsc, m_profitDesc;
};

} // namespace qorv::report
