#pragma once

#include "model/reportparamsrequest.h"

#include "controller/basegetxcontroller.h"

namespace qorv::report {

class ReportPeriod;

/// The controller of the period buttons in the chart titles: all buttons on screen share it. It
/// shows the shared range and opens the date-filter sheet, whose applied range becomes the
/// period of every chart.
class ChartFilterController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ReportCharts")
    /// The range's display name when a range other than today is chosen, else empty (the button
    /// then shows today's label).
    Q_PROPERTY(bool isFilter READ isFilter NOTIFY filterChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY filterChanged)

public:
    ChartFilterController(
        ReportPeriod &period, const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] bool isFilter() const;
    [[nodiscard]] QString displayName() const;
    /// The query last chosen through a period button.
    [[nodiscard]] const ReportParamsRequest &reportParamsRequest() const { return m_reportParamsRequest; }

    /// Opens the date-filter sheet; an applied range becomes the period of every chart.
    Q_INVOKABLE void filterDateTime();
    /// Redraws the buttons.
    Q_INVOKABLE void notify();

Q_SIGNALS:
    /// The buttons redraw (update id "kFilterId").
    void filterChanged();

private:
    ReportPeriod &m_period;
    ReportParamsRequest m_reportParamsRequest;
};

} // namespace qorv::report
