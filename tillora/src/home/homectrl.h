#pragma once

#include "chartcallback.h"
#include "controller/basegetxcontroller.h"
#include "models/closeshiftrequest.h"
#include "models/openshiftrequest.h"
#include "servicetilemodel.h"
#include "session/appinfor/displayconfigmodel.h"
#include "shiftinputmoneymixin.h"

#include <QCoroTask>
#include <QHash>
#include <QQmlEngine>
#include <QUrl>

#include <optional>

namespace qorv {

/// The home tab's controller: the service tiles (they follow the display configuration), the
/// device registration, the cash-shift check of gas businesses with its overdue-shift offer,
/// opening and closing shifts, opening selling with its invoice-setup reminder, and what the
/// home view shows of the session. HomePageCtrlImp implements the flows.
class HomeCtrl : public BaseGetxController, public ShiftInputMoneyMixin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main frame")
    Q_PROPERTY(qorv::ServiceTileModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(qorv::ChartCallback *chartCallback READ chartCallback CONSTANT)
    // What the view shows of the session; all follow the display configuration and the shift flag.
    Q_PROPERTY(bool isGasBusiness READ isGasBusiness NOTIFY viewChanged)
    /// The user's full name in capitals, shown for gas businesses only ("" otherwise).
    Q_PROPERTY(QString greetingName READ greetingName NOTIFY viewChanged)
    Q_PROPERTY(QString storeName READ storeName NOTIFY viewChanged)
    Q_PROPERTY(bool showOpenShiftBanner READ showOpenShiftBanner NOTIFY viewChanged)
    Q_PROPERTY(bool showTodoTask READ showTodoTask NOTIFY viewChanged)
    Q_PROPERTY(bool showCreateOrder READ showCreateOrder NOTIFY viewChanged)
    Q_PROPERTY(QString createOrderLabel READ createOrderLabel NOTIFY viewChanged)
    Q_PROPERTY(bool showInvoice READ showInvoice NOTIFY viewChanged)
    Q_PROPERTY(QString invoiceLabel READ invoiceLabel NOTIFY viewChanged)
    Q_PROPERTY(bool showCharts READ showCharts NOTIFY viewChanged)

public:
    /// The display configuration by code.
    using DisplayConfigMap = QHash<QString, DisplayConfigModel>;
    static constexpr int BusinessTypeGas = 4;

    explicit HomeCtrl(const Services &services = Services::process(), QObject *parent = nullptr);
    ~HomeCtrl() override;

    [[nodiscard]] ServiceTileModel *tiles() const { return m_tiles; }
    [[nodiscard]] ChartCallback *chartCallback() const { return m_chartCallback; }

    // ---- the session as the view shows it ----
    [[nodiscard]] bool isGasBusiness() const;
    /// The application box's `key_shift_management` (false when missing).
    [[nodiscard]] static bool shiftManagement();
    [[nodiscard]] QString greetingName() const;
    [[nodiscard]] QString storeName() const;
    [[nodiscard]] bool showOpenShiftBanner() const;
    [[nodiscard]] bool showTodoTask() const;
    [[nodiscard]] bool showCreateOrder() const;
    [[nodiscard]] QString createOrderLabel() const;
    [[nodiscard]] bool showInvoice() const;
    [[nodiscard]] QString invoiceLabel() const;
    [[nodiscard]] bool showCharts() const;

    /// The current display configuration by code (a later entry of a code wins).
    [[nodiscard]] DisplayConfigMap currentDisplayConfig() const;
    /// The tile filter: no entry or an active one shows the tile; an inactive one hides it, but
    /// the staff tile "NV/US" stays while "NV/US" or "VT/US" is active.
    [[nodiscard]] static bool checkEnableConfig(const DisplayConfigMap &map, const std::optional<QString> &code);
    /// A support link of the translation table `tr` ("profile_fbLink" …) when it is one the
    /// system may open (http, https or tel); nothing when it is not configured.
    [[nodiscard]] static std::optional<QUrl> supportLink(
        const QString &linkKey, const Tr &tr = *Services::process().tr);

    // ---- the flows ----
    /// The tiles of the current business type that pass checkEnableConfig, renamed by their entries.
    [[nodiscard]] virtual QList<Choice> getListService(const DisplayConfigMap &map) = 0;
    virtual void listenDisplayConfig() = 0;
    virtual QCoro::Task<> initStoreConfig() = 0;
    virtual QCoro::Task<> initDeviceCode() = 0;
    virtual void navToDeviceName() = 0;
    virtual QCoro::Task<> checkShiftStatus(bool checkOvertimeShift = true) = 0;
    virtual QCoro::Task<> openShift(QString note, qint64 amount) = 0;
    virtual QCoro::Task<> closeShift(QString note, double expectedCash, qint64 amount, qint64 shiftId) = 0;
    [[nodiscard]] virtual OpenShiftRequest getOpenShiftRequest(const QString &note, qint64 amount) const = 0;
    [[nodiscard]] virtual CloseShiftRequest getCloseShiftRequest(
        const QString &note, double expectedCash, qint64 amount, qint64 shiftId) const = 0;
    Q_INVOKABLE virtual void gotoCreateBill() = 0;
    virtual void funcCreateBill() = 0;
    [[nodiscard]] virtual bool isConfigSuccess() const = 0;
    virtual QCoro::Task<> getReport() = 0;
    virtual QCoro::Task<> getNotification() = 0;
    virtual QCoro::Task<> switchToBillPage() = 0;

    // ---- the view's actions ----
    /// A tap on the tile at `row` (its guard and route).
    Q_INVOKABLE void tapTile(int row);
    /// The open-shift banner: the money sheet in open mode, then openShift with what it returns.
    Q_INVOKABLE virtual void tapOpenShift() = 0;
    /// The create-order button: the guard with "0701", then gotoCreateBill.
    Q_INVOKABLE void tapCreateOrder();
    /// The invoice button: the guard with "0802", then "/invoices".
    Q_INVOKABLE void tapInvoice();
    /// The to-do card: the bills in progress.
    Q_INVOKABLE void tapTodoTask();
    Q_INVOKABLE void funcLogout();
    /// Opens a support link when it is configured; false when it is not (nothing happens).
    Q_INVOKABLE bool openSupportLink(const QString &linkKey);

Q_SIGNALS:
    void viewChanged();

protected:
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;

    ServiceTileModel *m_tiles = nullptr;
    ChartCallback *m_chartCallback = nullptr;
    /// The chart area's reload, once it handed one over.
    std::optional<OnReportCallback> m_chartRefresh;
};

} // namespace qorv
