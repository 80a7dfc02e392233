#pragma once

#include "controller/basegetxcontroller.h"

#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

namespace qorv {
class AppConfig;
class AppInfor;
class Permissions;
class Router;
} // namespace qorv

namespace qorv::report {

class ChartFilterController;
class FlatChartController;
class InventoryCommonStatsController;
class LineChartController;
class PieChartController;
class ProductHotSalesController;

/// "/report": the detailed report page. Its tabs are chosen once, from the layout of the moment
/// they are built: on a phone the dashboard's cards in their full form and the phone inventory
/// page (four tabs), on a tablet or desktop the three section pages. The page is refused, with
/// the guard's message, when the report permission is refused.
class ReportPageController : public BaseGetxController
{
    Q_OBJECT
    Q_MOC_INCLUDE("chart/chartfiltercontroller.h")
    Q_MOC_INCLUDE("chart/flatchartcontroller.h")
    Q_MOC_INCLUDE("chart/linechartcontroller.h")
    Q_MOC_INCLUDE("chart/piechartcontroller.h")
    Q_MOC_INCLUDE("hotsales/producthotsalescontroller.h")
    Q_MOC_INCLUDE("inventory/inventorycommonstatscontroller.h")
    QML_ELEMENT
    QML_UNCREATABLE("made by the report route")
    /// The app bar's title: the store's name for the report entry, else "BÁO CÁO CHI TIẾT".
    Q_PROPERTY(QString title READ title CONSTANT)
    /// The tabs' labels, as keys or ready texts (the view translates each).
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY initialisedChanged)
    /// The view of each tab, in tab order: "finance", "bill", "invoice", "inventory" on a phone,
    /// "financeW", "billInvoiceW", "inventoryW" on a tablet or desktop.
    Q_PROPERTY(QStringList tabViews READ tabViews NOTIFY initialisedChanged)
    Q_PROPERTY(bool initialised READ initialised NOTIFY initialisedChanged)
    /// The tabs were built for the tablet-and-desktop layout.
    Q_PROPERTY(bool wide READ wide NOTIFY initialisedChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    /// The run's chart controllers the finance, orders and invoice sections show (the dashboard's).
    Q_PROPERTY(qorv::report::LineChartController *lineChart READ lineChart CONSTANT)
    Q_PROPERTY(qorv::report::FlatChartController *flatChart READ flatChart CONSTANT)
    Q_PROPERTY(qorv::report::PieChartController *pieChart READ pieChart CONSTANT)
    /// The period buttons' controller.
    Q_PROPERTY(qorv::report::ChartFilterController *filterController READ filterController CONSTANT)

public:
    static inline const QString kRoute = QStringLiteral("/report");
    static inline const QString kProfitRoute = QStringLiteral("/reportProfit");
    /// The report permission the home tile and this page check.
    static inline const QString kPermission = QStringLiteral("2701");

    explicit ReportPageController(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's controller, registered for the page's life.
    static ReportPageController *obtain(const Services &services = Services::process());
    static QUrl page();

    /// Builds the tabs (once) and, when the report permission is refused, says so and leaves.
    void onInit() override;

    [[nodiscard]] QString title() const;
    [[nodiscard]] QStringList tabLabels() const { return m_labels; }
    [[nodiscard]] QStringList tabViews() const { return m_views; }
    [[nodiscard]] bool initialised() const { return m_initialised; }
    [[nodiscard]] bool wide() const { return m_wide; }
    [[nodiscard]] int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    [[nodiscard]] LineChartController *lineChart() const;
    [[nodiscard]] FlatChartController *flatChart() const;
    [[nodiscard]] PieChartController *pieChart() const;
    [[nodiscard]] ChartFilterController *filterController() const;

    /// The tabs of a layout (labels and views, in order); pure.
    static void tabsFor(bool wide, const Tr &tr, QStringList &labels, QStringList &views);
    /// Fills the tabs; a second call changes nothing.
    void initTabs();
    /// Whether the report permission lets the page open (an absent code lets it through).
    [[nodiscard]] static bool allowed(const Permissions &permissions);

    /// Opens the profit page.
    Q_INVOKABLE void openProfit();

    /// A section's own controller, started at once and closed with `owner` (the section's view),
    /// which cancels its requests: each showing of the section makes a new one.
    Q_INVOKABLE qorv::report::ProductHotSalesController *newHotSales(QObject *owner);
    Q_INVOKABLE qorv::report::InventoryCommonStatsController *newInventory(QObject *owner);

Q_SIGNALS:
    void initialisedChanged();
    void currentIndexChanged();

private:
    const Services m_services;
    Router &m_router;
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;
    Permissions &m_permissions;

    QStringList m_labels;
    QStringList m_views;
    bool m_initialised = false;
    bool m_wide = false;
    int m_currentIndex = 0;
};

} // namespace qorv::report
