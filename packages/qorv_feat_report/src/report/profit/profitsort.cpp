/*
 * Decides which sort a header tap leads to and holds no state: the caller passes the current sort
 * and keeps the result. The wide functions all read the one table that ties each column to its two
 * directions.
 */
#include "profitsort.h"

namespace qorv::report {

ProfitSort::Sort ProfitSort::nextPhoneSort(Sort current)
{
    switch (current) {
    // Such a header never becomes sortable by tapping.
    case Sort::Nothing: return Sort::Nothing;
    case Sort::Unsorted: return Sort::Desc;
    case Sort::Desc: return Sort::Asc;
    case Sort::Asc: return Sort::Desc;
    }
    return Sort::Unsorted;
}

namespace {
struct Pair
{
    ProfitSort::Column column;
    ProfitSort::Type asc;
    ProfitSort::Type desc;
};
constexpr Pair kPairs[] = {
    {ProfitSort::Column::Product, ProfitSort::Type::NameAsc, ProfitSort::Type::NameDesc},
    {ProfitSort::Column::Quantity, ProfitSort::Type::QuantityAsc, ProfitSort::Type::QuantityDesc},
    {ProfitSort::Column::Revenue, ProfitSort::Type::RevenueAsc, ProfitSort::Type::RevenueDesc},
    {ProfitSort::Column::Profit, ProfitSort::Type::ProfitAsc, ProfitSort::Type::ProfitDesc},
};
} // namespace

ProfitSort::Type ProfitSort::nextWideSort(Type current, Column column)
{
    for (const Pair &p : kPairs) {
        // At RevenueAsc, tapping revenue gives RevenueDesc, but tapping profit gives ProfitAsc.
        if (p.column == column)
            return current == p.asc ? p.desc : p.asc;
    }
    return current;
}

std::optional<ProfitSort::Column> ProfitSort::columnOf(Type type)
{
    for (const Pair &p : kPairs) {
        if (p.asc == type || p.desc == type)
            return p.column;
    }
    return std::nullopt;
}

bool ProfitSort::isAscending(Type type)
{
    for (const Pair &p : kPairs) {
        if (p.asc == type)
            return true;
    }
    // False covers unsorted as well as descending; columnOf() tells them apart.
    return false;
}

} // namespace qorv::report
