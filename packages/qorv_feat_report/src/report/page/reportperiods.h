#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

namespace qorv {
class DateFilterManager;
}

namespace qorv::report {

class BaseChartController;

/// The period drop-down of the report sections: the four standard presets ("Hôm nay", "Tuần
/// này", "Tháng này", "Năm nay") then the three relative ones ("Hôm qua", "7 ngày trước", "30
/// ngày trước"), the shared period's name as the selected entry, and a choice that becomes the
/// shared period through a chart controller (which reloads every live report).
class ReportPeriods : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The controller the choice goes through.
    Q_PROPERTY(QObject *controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    /// The shared period's name, or undefined for a range without one (the hint shows).
    Q_PROPERTY(QVariant selected READ selected NOTIFY changed)

public:
    /// QML's: the process's date filter.
    explicit ReportPeriods(QObject *parent = nullptr);
    ReportPeriods(DateFilterManager &dates, QObject *parent = nullptr);

    [[nodiscard]] QObject *controller() const;
    /// Any chart controller; another object is ignored.
    void setController(QObject *controller);
    [[nodiscard]] QStringList names() const;
    [[nodiscard]] QVariant selected() const;

    /// The preset named `name` becomes the shared period; an unknown name changes nothing.
    Q_INVOKABLE void choose(const QString &name);

Q_SIGNALS:
    void changed();

private:
    void listen();

    DateFilterManager &m_dates;
    QPointer<BaseChartController> m_controller;
};

} // namespace qorv::report
