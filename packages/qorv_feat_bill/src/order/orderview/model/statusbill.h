#pragma once

#include <QString>

#include <optional>

namespace qorv {

/// One status tab of the bills list; never sent.
struct StatusBill
{
    std::optional<int> status; ///< none for the every-status tab
    QString name;
    int position = 0; ///< the tabs' order

    friend bool operator==(const StatusBill &, const StatusBill &) = default;
};

} // namespace qorv
