#pragma once

#include <QList>
#include <QRectF>

namespace qorv {

/// Where the store's drop-down opens its menu and how far the menu starts scrolled: the selected
/// row is laid over the button, the menu keeps 48 from the window's top and bottom edges where it
/// can, and it is never taller than the window less 96. Rows are estimated 48 high until laid out.
class DropdownGeometry
{
public:
    static constexpr double kItemHeight = 48;
    static constexpr double kListPadding = 8; ///< above and below the rows
    static constexpr double kStartInset = 16;
    static constexpr double kEndInset = 24;
    static constexpr double kMenuRadius = 15;

    /// The vertical placement of the menu for one row index.
    struct Limits
    {
        double menuTop = 0;
        double menuBottom = 0;
        double menuHeight = 0;
        double scrollOffset = 0;
    };

    /// The menu's rectangle in window coordinates, and its first scroll offset.
    struct Placement
    {
        QRectF menu;
        double scrollOffset = 0;
    };

    /// The button's rectangle grown by 16 at the start side and 24 at the end side.
    [[nodiscard]] static QRectF inflate(const QRectF &button, bool rightToLeft = false);
    /// Exactly min(window width, inflated width).
    [[nodiscard]] static double menuWidth(double windowWidth, const QRectF &inflated);
    /// Left edge of the menu: held inside the window (left-to-right by the rectangle's left edge,
    /// right-to-left by its right edge).
    [[nodiscard]] static double menuLeft(double windowWidth, const QRectF &inflated, double width, bool rightToLeft);
    /// max(0, window height - 96).
    [[nodiscard]] static double maxMenuHeight(double windowHeight);
    /// 8 plus the heights of the rows before `index`.
    [[nodiscard]] static double itemOffset(const QList<double> &itemHeights, int index);
    /// 16 plus every row's height.
    [[nodiscard]] static double preferredHeight(const QList<double> &itemHeights);
    /// Top of the menu, its height and the scroll offset that puts row `index` over the button
    /// (top and bottom of the inflated button rectangle, window height).
    [[nodiscard]] static Limits menuLimits(
        double buttonTop, double buttonBottom, double windowHeight, const QList<double> &itemHeights, int index);
    /// Everything at once for an open menu: `selectedIndex` < 0 places it as if row 0 were selected.
    [[nodiscard]] static Placement place(const QRectF &button, double windowWidth, double windowHeight,
        const QList<double> &itemHeights, int selectedIndex, bool rightToLeft = false);

    /// The band the background grows from while the menu opens (menu coordinates): it starts on the
    /// selected row and ends as the whole menu.
    [[nodiscard]] static std::pair<double, double> backgroundStartBand(double selectedOffset, double menuHeight);
    /// The part of the opening animation (0 to 1) during which row `index` of `count` fades in.
    [[nodiscard]] static std::pair<double, double> rowFadeInterval(int index, int count);

    /// Index of the first value equal to `value`; -1 when none.
    template<class List, class T> [[nodiscard]] static int selectedIndex(const List &values, const T &value)
    {
        for (int i = 0; i < int(values.size()); ++i) {
            if (values.at(i) == value)
                return i;
        }
        return -1;
    }
};

} // namespace qorv
