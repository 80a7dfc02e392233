#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace qorv {

/// The small views of the quick filters: the date text of a range button and the layout of the
/// chip wrap.
class FilterViews
{
public:
    static inline const QString kNoDate = QStringLiteral("--/--/----");

    /// The date text itself, or "--/--/----" when it is empty or the word "null".
    [[nodiscard]] static QString initDateTime(const QString &text);
    /// A chip is a tenth of the window width wide on a tablet-sized window, a fifth on a phone.
    [[nodiscard]] static double chipBoxWidth(double windowWidth, bool tablet);
    /// Positions of `count` chips of one width in runs across `availableWidth`: each run holds as
    /// many as fit (at least one) and its free space is put between its chips; a run of one chip
    /// starts at the left.
    [[nodiscard]] static QList<QPointF> chipPositions(
        int count, double chipWidth, double chipHeight, double availableWidth, double runSpacing = 0);
};

} // namespace qorv
