#pragma once

#include "session/appbox/sessionkeys.h"

#include "homectrl.h"
#include "repository/device/devicerepository.h"
#include "repository/shift/shiftrepository.h"
#include "routepagesetting.h"
#include "routes/apppackages.h"

#include <functional>
#include <memory>

namespace qorv {

/// The home controller of the application (registered as HomeCtrl).
class HomePageCtrlImp : public HomeCtrl
{
    Q_OBJECT

public:
    /// The application box key of the name given to this machine.
    static inline const QString &kDeviceNameKey = SessionKeys::deviceName;

    explicit HomePageCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);
    ~HomePageCtrlImp() override;

    /// The tiles, the display-configuration listener, the repositories, then the base start.
    void onInit() override;
    /// The device registration and the shift check, started together.
    void onReady() override;

    [[nodiscard]] QList<Choice> getListService(const DisplayConfigMap &map) override;
    void listenDisplayConfig() override;
    QCoro::Task<> initStoreConfig() override;
    QCoro::Task<> initDeviceCode() override;
    void navToDeviceName() override;
    QCoro::Task<> checkShiftStatus(bool checkOvertimeShift = true) override;
    QCoro::Task<> openShift(QString note, qint64 amount) override;
    QCoro::Task<> closeShift(QString note, double expectedCash, qint64 amount, qint64 shiftId) override;
    [[nodiscard]] OpenShiftRequest getOpenShiftRequest(const QString &note, qint64 amount) const override;
    [[nodiscard]] CloseShiftRequest getCloseShiftRequest(
        const QString &note, double expectedCash, qint64 amount, qint64 shiftId) const override;
    void gotoCreateBill() override;
    void funcCreateBill() override;
    [[nodiscard]] bool isConfigSuccess() const override;
    QCoro::Task<> getReport() override;
    QCoro::Task<> getNotification() override;
    QCoro::Task<> switchToBillPage() override;
    void tapOpenShift() override;

    /// The overdue-shift offer: "Để sau" closes it, "Kết ca" closes the shift (awaitable for tests).
    void showOvertimeShiftDialog(qint64 shiftId);
    /// "Kết ca" of the offer: the shift's detail, the money sheet in close mode, then closeShift.
    QCoro::Task<> closeOvertimeShift(qint64 shiftId);
    /// Selling, then the chart refresh and the unread count once it closes.
    QCoro::Task<> createBill();
    /// The open-shift banner's flow.
    QCoro::Task<> openShiftFromBanner();

    /// The sheet page that holds the device-name page.
    [[nodiscard]] static QUrl deviceNameSheet()
    {
        return QUrl(QStringLiteral("qrc:/Tillora/App/qml/home/DeviceNameSheet.qml"));
    }
    /// The device-name page the settings package shares (shown in the sheet; empty while no
    /// package shares it).
    [[nodiscard]] static QString deviceNamePage()
    {
        return AppPackages::registration().page(RoutePageSetting::deviceNamePage).toString();
    }

private:
    Registry &m_registry;
    AppConfig &m_appConfig;
    Clock &m_clock;

    void onDisplayConfigChanged();
    /// A tile's action: the guard with the tile's access value, then its route (and the unread
    /// count after the table and kitchen pages).
    std::function<void()> tileAction(
        const QString &route, const std::function<std::optional<bool>()> &access, bool refreshAfter);
    QCoro::Task<> openTile(QString route, bool refreshAfter);
    /// Opening and closing a shift alike: nothing while offline; `send`'s answer, once accepted,
    /// starts a new shift check; its reply (or the refusal) shows in the snack bar.
    /// (Passed as a named value: a lambda made inside the co_await expression is destroyed twice by GCC 12.)
    using ShiftSend = std::function<QCoro::Task<std::optional<BaseResponsePos<>>>()>;
    QCoro::Task<> sendShiftAction(ShiftSend send);
    /// What the snack bar says of a shift reply: its reason, else its first message, else (on a
    /// refusal) the generic error.
    static QString replyText(const QString &reason, const QList<Message> &messages, bool status);

    std::unique_ptr<ShiftRepository> m_shiftRepository;
    std::unique_ptr<DeviceRepository> m_deviceRepository;
};

} // namespace qorv
