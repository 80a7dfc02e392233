#pragma once

#include "model/companyrespone.h"
#include "model/staffcompany.h"

#include <QList>
#include <QSet>

namespace qorv::employee {

/// The roles ticked in the role picker, by (store, role), apart from the pages that are loaded:
/// a search or a refresh reloads the stores, never the ticks. Seeded from the member's roles;
/// every store seen (at opening or on a page) is remembered with its name and its roles' order,
/// so the result holds the stores that are not on screen now as well.
class RoleSelection
{
public:
    RoleSelection() = default;
    /// The member's stores and roles as the picker opens.
    explicit RoleSelection(const QList<StaffCompany> &atOpening);

    /// A loaded page: its stores become known (their roles and names as the back-end gives them).
    void learn(const QList<CompanyRespone> &loaded);

    [[nodiscard]] bool isTicked(qint64 comId, qint64 roleId) const;
    void setTicked(qint64 comId, qint64 roleId, bool on);
    void flip(qint64 comId, qint64 roleId) { setTicked(comId, roleId, !isTicked(comId, roleId)); }

    /// The picked stores: first those of `loaded`, in its order, then the others in the order
    /// they were first seen; each with its ticked roles in the store's order; a store without a
    /// ticked role is left out.
    [[nodiscard]] QList<StaffCompany> result(const QList<CompanyRespone> &loaded) const;

private:
    struct Known
    {
        qint64 comId = 0;
        QString name;
        bool isParent = false;
        QList<RoleStaff> roles;
    };
    [[nodiscard]] Known *known(qint64 comId);
    [[nodiscard]] const Known *known(qint64 comId) const;
    [[nodiscard]] StaffCompany picked(const Known &store) const;

    QList<Known> m_known;
    QSet<QPair<qint64, qint64>> m_ticked;
};

} // namespace qorv::employee
