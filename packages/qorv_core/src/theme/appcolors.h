#pragma once

#include <QColor>

namespace qorv {

/// The core package's colours. The primary colour of the application is 0xFF0074BD.
class AppColors
{
public:
    static constexpr QRgb kPrimary = 0xFF0074BD;
    /// The primary colour with alpha 10 of 255.
    static constexpr QRgb kLight = 0x0A0074BD;
    /// The primary colour with alpha 50 of 255.
    static constexpr QRgb kBorderLightPrimary = 0x320074BD;
    /// Grey, shade 200.
    static constexpr QRgb kLightGrey = 0xFFEEEEEE;
    /// Grey, shade 500.
    static constexpr QRgb kPrefixIcon = 0xFF9E9E9E;
    /// Blue, shade 100: the border of an unselected chip.
    static constexpr QRgb kChipColorTheme = 0xFFBBDEFB;

    [[nodiscard]] static QColor primaryColor() { return QColor::fromRgba(kPrimary); }
    [[nodiscard]] static QColor lightColor() { return QColor::fromRgba(kLight); }
    [[nodiscard]] static QColor borderLightPrimaryColor() { return QColor::fromRgba(kBorderLightPrimary); }
    [[nodiscard]] static QColor lightGrey() { return QColor::fromRgba(kLightGrey); }
    [[nodiscard]] static QColor prefixIconColor() { return QColor::fromRgba(kPrefixIcon); }
    [[nodiscard]] static QColor chipColorTheme() { return QColor::fromRgba(kChipColorTheme); }
};

} // namespace qorv
