/*
 * Turns the flat store list into the lines the grouped list draws. Owner companies are gathered in
 * order of first appearance, sorted by name through a list of positions, then written as one
 * header each, with store rows under the open ones. Nothing is kept between calls: the open groups
 * come in as an argument, so a caller rebuilds all rows after a load or a toggle.
 */
#include "companygroups.h"

#include <algorithm>
#include <numeric>

namespace qorv::company {

qint64 CompanyGroups::branchCount(const QList<Company> &stores, qint64 comOwnerId)
{
    return std::count_if(stores.cbegin(), stores.cend(),
        [comOwnerId](const Company &c) { return c.comOwnerId == comOwnerId && !c.parent; });
}

QList<CompanyListRow> CompanyGroups::rows(const QList<Company> &stores, const QList<qint64> &openOwners)
{
    // The owner companies in the order they first come, each with the store its header is made of.
    QList<qint64> owners;
    // Pointers into `stores`, valid because the list isn't changed during the call.
    QList<const Company *> headerStores;
    for (const Company &store : stores) {
        if (!owners.contains(store.comOwnerId)) {
            owners.append(store.comOwnerId);
            headerStores.append(&store);
        }
    }
    // Positions are sorted instead of the owners themselves, so `owners` and `headerStores` keep
    // matching indexes: owners {7, 3} named "B", "A" give the order {1, 0}.
    QList<qsizetype> order(owners.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&headerStores](qsizetype a, qsizetype b) {
        return headerStores.at(a)->comOwnerName.compare(headerStores.at(b)->comOwnerName) < 0;
    });

    QList<CompanyListRow> out;
    for (qsizetype group : std::as_const(order)) {
        const Company &first = *headerStores.at(group);
        const qint64 ownerId = owners.at(group);
        const bool open = openOwners.contains(ownerId);
        CompanyListRow header;
        header.header = true;
        header.comOwnerId = ownerId;
        header.comOwnerName = first.comOwnerName;
        header.comOwnerTaxCode = first.comOwnerTaxCode;
        header.branchCount = branchCount(stores, ownerId);
        header.open = open;
        out.append(header);
        if (!open)
            continue;
        for (qsizetype i = 0; i < stores.size(); ++i) {
            const Company &store = stores.at(i);
            // An owner company whose only entry is its own still gets a header, with badge 0 and
            // no rows.
            if (store.comOwnerId != ownerId || store.parent)
                continue;
            CompanyListRow row;
            row.comOwnerId = ownerId;
            row.comOwnerName = store.comOwnerName;
            row.comOwnerTaxCode = store.comOwnerTaxCode;
            row.storeIndex = i;
            row.id = store.id;
            row.name = store.name;
            row.address = store.address;
            row.isCurrent = store.isCurrent;
            out.append(row);
        }
    }
    return out;
}

} // namespace qorv::company
