#pragma once

namespace qorv {

/// Font sizes and a few dimensions that cancel the system text scale: a size taken through divSF
/// renders at the same size whatever the scale. Qt on the desktop applies no text scale of its
/// own, so the factor is 1 unless the platform layer reports another.
class AppDimens
{
public:
    [[nodiscard]] static double textScaleFactor() { return s_textScaleFactor; }
    static void setTextScaleFactor(double factor) { s_textScaleFactor = factor > 0 ? factor : 1; }

    /// GetSizeScreen: the number divided by / multiplied by the text-scale factor.
    [[nodiscard]] static double divSF(double size) { return size / s_textScaleFactor; }
    [[nodiscard]] static double mulSF(double size) { return size * s_textScaleFactor; }

    [[nodiscard]] static double fontSize8() { return divSF(8); }
    [[nodiscard]] static double fontSize10() { return divSF(10); }
    [[nodiscard]] static double fontSmallest() { return divSF(12); }
    [[nodiscard]] static double fontSmall() { return divSF(14); }
    [[nodiscard]] static double fontMedium() { return divSF(16); }
    [[nodiscard]] static double fontBig() { return divSF(18); }
    [[nodiscard]] static double fontBiggest() { return divSF(20); }
    [[nodiscard]] static double fontSize24() { return divSF(24); }
    [[nodiscard]] static double fontSize32() { return divSF(32); }

    /// ratioHeight x 70 on a tablet-class screen, x 50 otherwise.
    [[nodiscard]] static double fontBtnTablet();
    /// The view height / 1.2 on a desktop platform, / 1.1 elsewhere.
    [[nodiscard]] static double bottomSheetHeight();
    /// 32 on a tablet-class screen, 12 otherwise.
    [[nodiscard]] static double paddingTablet();

private:
    static inline double s_textScaleFactor = 1;
};

} // namespace qorv
