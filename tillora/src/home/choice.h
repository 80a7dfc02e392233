#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace qorv {

/// One service tile of the home screen: the display entry that governs it, its label (a
/// translation key, or the entry's display name), its icon (an asset path under
/// "packages/qorv_assets/"), what a tap runs and whether it carries the "new" badge.
struct Choice
{
    std::optional<QString> code;
    QString label;
    QString icon;
    std::function<void()> action;
    bool isNew = false;
};

} // namespace qorv
