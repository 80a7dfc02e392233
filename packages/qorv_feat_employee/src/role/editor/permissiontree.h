#pragma once

#include "model/permissionallrespone.h"

#include <QList>

namespace qorv::employee {

/// The tick rules of the two-level permission tree, on plain nodes. A group with children takes
/// its state from them (all ticked: ticked; none: unticked; else partly ticked); a group without
/// children is a permission of its own and follows the role like any permission.
struct PermissionTree
{
    /// Unticks every group and every child.
    static void untickAll(QList<PermissionAllRespone> &tree);
    /// Ticks what `granted` holds: each child by its id, each group without children by its own
    /// id; the groups with children then follow their children.
    static void tickFrom(QList<PermissionAllRespone> &tree, const QList<qint64> &granted);
    /// The group's state from its children (a group without children keeps its own).
    static void recompute(PermissionAllRespone &group);
    /// A tap on the group's box: partly ticked becomes ticked, else it flips; the children follow.
    static void tapGroup(PermissionAllRespone &group);
    /// A tap on the box of the group's child `child`: it flips, then the group follows.
    static void tapChild(PermissionAllRespone &group, int child);
    /// The ids a save sends: per group in tree order, its id when it is ticked, then its ticked
    /// children's, each once.
    [[nodiscard]] static QList<qint64> selectedIds(const QList<PermissionAllRespone> &tree);
};

} // namespace qorv::employee
