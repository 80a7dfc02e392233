/*
 * Keeps the picker's ticks as (store, role) pairs, separately from the stores it has seen. The
 * constructor seeds both from the member's stores, learn() refreshes the seen stores from each
 * loaded page, and result() joins the two again. A tick comes back from result() only through a
 * store in m_known that lists the role, so learn() must not lose ticked roles.
 */
#include "roleselection.h"

#include <algorithm>

namespace qorv::employee {

RoleSelection::RoleSelection(const QList<StaffCompany> &atOpening)
{
    for (const StaffCompany &company : atOpening) {
        if (!known(company.comId))
            m_known.append(Known{company.comId, company.companyName, company.isParent, company.roles});
        for (const RoleStaff &role : company.roles)
            m_ticked.insert({company.comId, role.roleId});
    }
}

// Gives nullptr for a store not seen yet. The pointer leads into m_known itself, so it must not be
// used after an append to that list.
RoleSelection::Known *RoleSelection::known(qint64 comId)
{
    const auto at = std::find_if(m_known.begin(), m_known.end(), [comId](const Known &k) { return k.comId == comId; });
    return at == m_known.end() ? nullptr : &*at;
}

const RoleSelection::Known *RoleSelection::known(qint64 comId) const
{
    const auto at
        = std::find_if(m_known.cbegin(), m_known.cend(), [comId](const Known &k) { return k.comId == comId; });
    return at == m_known.cend() ? nullptr : &*at;
}

void RoleSelection::learn(const QList<CompanyRespone> &loaded)
{
    for (const CompanyRespone &company : loaded) {
        Known fresh{company.id, company.name, company.isParent, company.roles};
        if (Known *k = known(company.id)) {
            // The back-end's roles and their order; a ticked role it no longer lists stays known.
            QList<RoleStaff> roles = company.roles;
            // The page's order wins and ticked leftovers go to the end. With known roles 1, 2, 3,
            // ticks on 2 and 3, and a page listing 3, 1, the store ends up with 3, 1, 2. An
            // unlisted role without a tick is dropped.
            for (const RoleStaff &old : std::as_const(k->roles)) {
                const bool listed = std::any_of(
                    roles.cbegin(), roles.cend(), [&old](const RoleStaff &r) { return r.roleId == old.roleId; });
                if (!listed && m_ticked.contains({company.id, old.roleId}))
                    roles.append(old);
            }
            fresh.roles = roles;
            *k = fresh;
        } else {
            m_known.append(fresh);
        }
    }
}

bool RoleSelection::isTicked(qint64 comId, qint64 roleId) const
{
    return m_ticked.contains({comId, roleId});
}

void RoleSelection::setTicked(qint64 comId, qint64 roleId, bool on)
{
    if (on)
        m_ticked.insert({comId, roleId});
    else
        m_ticked.remove({comId, roleId});
}

StaffCompany RoleSelection::picked(const Known &store) const
{
    StaffCompany out{store.comId, store.name, store.isParent, {}};
    for (const RoleStaff &role : store.roles) {
        if (isTicked(store.comId, role.roleId))
            out.roles.append(role);
    }
    return out;
}

QList<StaffCompany> RoleSelection::result(const QList<CompanyRespone> &loaded) const
{
    QList<StaffCompany> out;
    // Holds the stores already handled, with or without picked roles, so that a store found on two
    // pages or in both loops is returned once at most.
    QSet<qint64> done;
    for (const CompanyRespone &company : loaded) {
        if (done.contains(company.id))
            continue;
        done.insert(company.id);
        if (const Known *k = known(company.id)) {
            StaffCompany p = picked(*k);
            if (!p.roles.isEmpty())
                out.append(p);
        }
    }
    // Adds the stores that are not loaded now. If 3, 5, 7 were seen in that order, each with a
    // picked role, and 7, 3 are loaded, the result is 7, 3, 5.
    for (const Known &k : m_known) {
        if (done.contains(k.comId))
            continue;
        done.insert(k.comId);
        StaffCompany p = picked(k);
        if (!p.roles.isEmpty())
            out.append(p);
    }
    return out;
}

} // namespace qorv::employee
