#pragma once

#include <QString>

namespace qorv::employee {

/// One tab of the staff-and-roles frame (memory only): which tab, its icon and label, and the
/// position the display configuration gives it (the frame sorts its tabs by it).
struct StaffFilterModel
{
    static constexpr int kStaffTab = 0;
    static constexpr int kRoleTab = 1;

    int index = kStaffTab;
    QString icon;
    QString title;
    int position = 0;

    friend bool operator==(const StaffFilterModel &, const StaffFilterModel &) = default;
};

} // namespace qorv::employee
