#pragma once

#include <QMetaType>
#include <QString>

namespace qorv {

/// One named range of days, held as two "dd/MM/yyyy" texts (the last day included). A value:
/// presets, the range a page keeps and the range a sheet hands back are copies of each other.
class DateFilterModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString fromDate MEMBER fromDate)
    Q_PROPERTY(QString toDate MEMBER toDate)
    Q_PROPERTY(bool isSelect MEMBER isSelect)
    Q_PROPERTY(QString displayName READ displayName)
    Q_PROPERTY(bool hasData READ hasData)

public:
    /// The preset's name ("Hôm nay", "Quý 2"...), "Tùy chọn" for typed days, or none (null/empty).
    QString name;
    QString fromDate;
    QString toDate;
    /// The preset's chip is highlighted on the sheet.
    bool isSelect = false;

    DateFilterModel() = default;
    DateFilterModel(QString name_, QString fromDate_, QString toDate_)
        : name(std::move(name_))
        , fromDate(std::move(fromDate_))
        , toDate(std::move(toDate_))
    {
    }

    /// The name when set, otherwise "from - to".
    [[nodiscard]] QString displayName() const
    {
        return name.isEmpty() ? fromDate + QStringLiteral(" - ") + toDate : name;
    }
    [[nodiscard]] bool hasData() const { return !fromDate.isEmpty() && !toDate.isEmpty(); }
    /// Same name and days, not highlighted.
    [[nodiscard]] DateFilterModel clone() const { return {name, fromDate, toDate}; }
    /// Same days and same display name; the highlight does not count.
    [[nodiscard]] bool equal(const DateFilterModel &other) const
    {
        return fromDate == other.fromDate && toDate == other.toDate && displayName() == other.displayName();
    }
    /// `equal`, and the same highlight.
    friend bool operator==(const DateFilterModel &a, const DateFilterModel &b)
    {
        return a.equal(b) && a.isSelect == b.isSelect;
    }
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::DateFilterModel)
