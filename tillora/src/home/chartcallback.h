#pragma once

#include "onreportcallback.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <functional>

namespace qorv {

/// What the home screen gives its chart area: a hook that takes the area's OnReportCallback (the
/// home controller keeps it as its chart refresh) and the create-order action of the bill chart.
class ChartCallback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home controller")

public:
    using ReportHook = std::function<void(OnReportCallback)>;

    ChartCallback(ReportHook onReport, std::function<void()> createOrder, QObject *parent = nullptr)
        : QObject(parent)
        , m_onReport(std::move(onReport))
        , m_createOrder(std::move(createOrder))
    {
    }

    /// The first member: the chart area hands over its reload.
    void onReport(OnReportCallback callback) const
    {
        if (m_onReport)
            m_onReport(std::move(callback));
    }
    /// The second member: the bill chart's create-order button.
    Q_INVOKABLE void createOrder() const
    {
        if (m_createOrder)
            m_createOrder();
    }
    /// The same hand-over for a chart area written in QML: its `reload()` function reloads it.
    /// A chart area that is gone is not called.
    Q_INVOKABLE void handOverReload(QObject *chartArea) const
    {
        const QPointer<QObject> area(chartArea);
        onReport({[area] {
            if (area)
                QMetaObject::invokeMethod(area, "reload");
        }});
    }

private:
    ReportHook m_onReport;
    std::function<void()> m_createOrder;
};

} // namespace qorv
