/*
 * Changes ticks directly in the caller's nodes and keeps no state of its own. Loading a role goes
 * through tickFrom, taps go through tapGroup or tapChild, and selectedIds reads the result back
 * for saving. Ticks flow down from a tapped group and up from a tapped child, the upward step
 * being recompute.
 */
#include "permissiontree.h"

namespace qorv::employee {

void PermissionTree::untickAll(QList<PermissionAllRespone> &tree)
{
    for (PermissionAllRespone &group : tree) {
        group.checked = false;
        for (PermissionAllRespone &child : group.children)
            child.checked = false;
    }
}

void PermissionTree::tickFrom(QList<PermissionAllRespone> &tree, const QList<qint64> &granted)
{
    for (PermissionAllRespone &group : tree) {
        for (PermissionAllRespone &child : group.children)
            child.checked = granted.contains(child.id);
        // A granted id of a group with children has no effect here, because its state is counted
        // from the children.
        if (group.children.isEmpty())
            group.checked = granted.contains(group.id);
        else
            recompute(group);
    }
}

void PermissionTree::recompute(PermissionAllRespone &group)
{
    // Without this return, 0 of 0 children would read as unticked and clear a childless group's
    // own tick.
    if (group.children.isEmpty())
        return;
    qsizetype ticked = 0;
    for (const PermissionAllRespone &child : std::as_const(group.children))
        ticked += child.isTicked() ? 1 : 0;
    // With 3 children, 0 ticked gives false, 3 give true, and 1 or 2 give no value.
    if (ticked == 0)
        group.checked = false;
    else if (ticked == group.children.size())
        group.checked = true;
    else
        group.checked = std::nullopt;
}

void PermissionTree::tapGroup(PermissionAllRespone &group)
{
    // With 2 of 3 children ticked, the first tap ticks all 3 and the next unticks all 3.
    const bool now = !group.checked.has_value() ? true : !*group.checked;
    group.checked = now;
    for (PermissionAllRespone &child : group.children)
        child.checked = now;
}

void PermissionTree::tapChild(PermissionAllRespone &group, int child)
{
    if (child < 0 || child >= group.children.size())
        return;
    PermissionAllRespone &node = group.children[child];
    // A node whose state is unknown stays so.
    if (node.checked.has_value())
        node.checked = !*node.checked;
    recompute(group);
}

QList<qint64> PermissionTree::selectedIds(const QList<PermissionAllRespone> &tree)
{
    QList<qint64> ids;
    const auto add = [&ids](qint64 id) {
        if (!ids.contains(id))
            ids.append(id);
    };
    for (const PermissionAllRespone &group : tree) {
        // A partly ticked group is left out, while its ticked children are still added below.
        if (group.isTicked())
            add(group.id);
        for (const PermissionAllRespone &child : group.children) {
            if (child.isTicked())
                add(child.id);
        }
    }
    return ids;
}

} // namespace qorv::employee
