#pragma once

#include "model/company.h"

#include <QList>

namespace qorv::company {

/// One line of the grouped store list: an owner company's header or one of its stores.
struct CompanyListRow
{
    /// A header (true) or a store row.
    bool header = false;
    qint64 comOwnerId = 0;
    QString comOwnerName;
    QString comOwnerTaxCode;
    /// The header's badge: the owner company's branches.
    qint64 branchCount = 0;
    /// The header's group shows its rows.
    bool open = false;
    /// A store row's place in the store list (-1 for a header).
    qint64 storeIndex = -1;
    qint64 id = 0;
    QString name;
    QString address;
    bool isCurrent = false;

    friend bool operator==(const CompanyListRow &, const CompanyListRow &) = default;

    static constexpr auto fields()
    {
        using T = CompanyListRow;
        return std::tuple{
            rec::field("header", &T::header),
            rec::field("comOwnerId", &T::comOwnerId),
            rec::field("comOwnerName", &T::comOwnerName),
            rec::field("comOwnerTaxCode", &T::comOwnerTaxCode),
            rec::field("branchCount", &T::branchCount),
            rec::field("open", &T::open),
            rec::field("storeIndex", &T::storeIndex),
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("address", &T::address),
            rec::field("isCurrent", &T::isCurrent),
        };
    }
};

/// The store list grouped by owner company, as the list draws it.
struct CompanyGroups
{
    /// The branches of the owner company `comOwnerId`: its stores in the list, the entry that
    /// stands for the owner company itself not counted.
    [[nodiscard]] static qint64 branchCount(const QList<Company> &stores, qint64 comOwnerId);

    /// One header per owner company, in ascending order of its name (plain text comparison; two
    /// owner companies of the same name keep their own headers, in the order they came), each
    /// followed, when its identity is among `openOwners`, by its stores in list order except its
    /// own entry.
    [[nodiscard]] static QList<CompanyListRow> rows(const QList<Company> &stores, const QList<qint64> &openOwners);
};

} // namespace qorv::company
