#pragma once

#include <optional>

namespace qorv {

/// Design sizes of the three device kinds and the bottom-sheet dimensions derived from the view.
class ShareDimens
{
public:
    /// 1920 on a desktop view, 744 on a tablet, 375 on a phone.
    [[nodiscard]] static int widthDesign();
    /// 1080 on a desktop view, 1133 on a tablet, 812 on a phone.
    [[nodiscard]] static int heightDesign();

    /// Tablet: view height / 1.2; phone: view height / 1.1, less 20 in second-display mode.
    [[nodiscard]] static double bottomSheetHeight(bool secondDisplay = false);
    /// Phone: no limit (nullopt); tablet: the given width, or half the view width.
    [[nodiscard]] static std::optional<double> bottomSheetMaxWidth(std::optional<double> width = std::nullopt);
};

} // namespace qorv
