/*
 * Runs the device-name page from lookup to stored registration. getConfig fills the state from the
 * store record, getDeviceInfo writes the typed name into the shared request and looks it up, and a
 * confirm dialog then leads to registerDevice. Both the takeover and the new registration end in
 * saveDeviceCode, which updates the session, the application box and the page. Each network call
 * holds the loading overlay, which also serves as the lock against a second call.
 */
#include "devicenamectrlimp.h"

#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "theme/appstr.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

Q_LOGGING_CATEGORY(lcDeviceName, "qorv.setting.devicename")

namespace {
const QString kContinue = QStringLiteral("Tiếp tục");

/// Leaves the page; the controller may be gone already (the code's dialog outlives it).
void leave(Router &router, UiBus &ui, bool openedByRoute)
{
    if (openedByRoute)
        router.back();
    else
        ui.closeTopSheet();
}

/// An envelope's reason, or a plain message when it carries none.
QString reasonOr(const BaseResponsePos<DeviceResponse> &answer)
{
    return answer.reason.isEmpty() ? QStringLiteral("error_errorSystem1") : answer.reason;
}
} // namespace

DeviceNameCtrlImp::DeviceNameCtrlImp(bool openedByRoute, const Services &services, QObject *parent)
    : DeviceNameCtrl(services, parent)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_openedByRoute(openedByRoute)
{
}

void DeviceNameCtrlImp::onInit()
{
    // Fills the state first, so the base start already finds the tax code and the stored device.
    getConfig();
    DeviceNameCtrl::onInit();
}

void DeviceNameCtrlImp::getConfig()
{
    const auto company = m_appInfor.lastCompany();
    // A missing store record or an unset field becomes an empty string, and an empty code makes
    // hasDeviceCode false.
    const QString taxCode = company ? company->taxCode.value_or(QString()) : QString();
    const QString name = company ? company->deviceName.value_or(QString()) : QString();
    setRequest({taxCode, name});
    setName(name);
    setStored(name, company ? company->deviceCode.value_or(QString()) : QString());
}

QCoro::Task<> DeviceNameCtrlImp::getDeviceInfo()
{
    // A second submit during a running call is dropped, and so is a blank name. Trimming serves
    // this test only: " Till 1 " passes and is sent with its spaces.
    if (isLoadingOverlay() || name().trimmed().isEmpty())
        co_return;
    DeviceRequest request = m_request;
    request.name = name(); // as typed: the back-end keeps the name the user gave
    setRequest(request);

    // The controller can be destroyed during the await, so no member may be touched afterwards
    // until this pointer has been checked.
    const QPointer<DeviceNameCtrlImp> self(this);
    showLoadingOverlay();
    const auto answer = co_await m_deviceRepository.getDeviceCode(request);
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (!answer)
        co_return; // no JSON answer: the request service has reported it
    // Without data, the status decides between a free name and an error. With data, a non-empty
    // device code means the name is taken and the whole answer goes along for the takeover; an
    // empty code counts as free.
    if (!answer->data) {
        if (answer->status) {
            // The back-end's answer for a name that has no device in this store: it is free.
            offerRegistration(QStringLiteral("device_newDeviceNoti"), std::nullopt);
        } else {
            showSnackBar(reasonOr(*answer), 2000, false);
        }
        co_return;
    }
    if (!answer->data->deviceCode.isEmpty())
        offerRegistration(QStringLiteral("device_usedDeviceNoti"), *answer);
    else
        offerRegistration(QStringLiteral("device_newDeviceNoti"), std::nullopt);
}

void DeviceNameCtrlImp::offerRegistration(
    const QString &message, const std::optional<BaseResponsePos<DeviceResponse>> &takeOver)
{
    // The dialog can outlast the controller, so the callback holds a guarded pointer and its own
    // copy of the answer.
    const QPointer<DeviceNameCtrlImp> self(this);
    ShowPopup::showDialogConfirm(m_ui, message, kContinue, [self, takeOver] {
        if (self)
            self->registerDevice(takeOver);
    });
}

QCoro::Task<> DeviceNameCtrlImp::registerDevice(std::optional<BaseResponsePos<DeviceResponse>> responsePos)
{
    // A takeover needs no request, so it is handled before the overlay test.
    if (responsePos && responsePos->data) {
        // The name is registered already: this machine takes that registration over.
        saveDeviceCode(*responsePos->data);
        co_return;
    }
    if (isLoadingOverlay())
        co_return;
    const QPointer<DeviceNameCtrlImp> self(this);
    // Registers the name last looked up, not the input's current text: typing after the lookup
    // changes only name(), so the user gets the name the dialog was about.
    const DeviceRequest request = m_request;
    showLoadingOverlay();
    const auto answer = co_await m_deviceRepository.registerDevice(request);
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (!answer->status || !answer->data) {
        // Nothing to store without a device in the answer, whatever its status says.
        if (answer->status)
            qCWarning(lcDeviceName) << "registration answered success without a device";
        showSnackBar(reasonOr(*answer), 2000, false);
        co_return;
    }
    saveDeviceCode(*answer->data);
}

void DeviceNameCtrlImp::saveDeviceCode(const DeviceResponse &device)
{
    setRequest({device.taxCode, device.name});
    // The record is changed in place and then saved. A missing record or a failed save is only
    // logged, and the steps below still run.
    if (const auto company = m_appInfor.lastCompany()) {
        company->deviceCode = device.deviceCode;
        company->deviceName = device.name;
        if (!m_appInfor.saveLastCompany())
            qCWarning(lcDeviceName) << "the device could not be stored in the store record";
    } else {
        qCWarning(lcDeviceName) << "no store record to keep the device in";
    }
    if (const auto box = AppBox::box(); !box || !box->put(kDeviceNameKey, device.name))
        qCWarning(lcDeviceName) << "the device name could not be stored";
    // The page takes the name and code from the answer, which may differ from what was typed.
    setName(device.name);
    setStored(device.name, device.deviceCode);
    // The callback captures the flag and the two services instead of this, so it still works once
    // the controller is gone.
    const bool openedByRoute = m_openedByRoute;
    ShowPopup::showDialogNotification(m_ui, AppStr::deviceCodeSuccess(device.deviceCode),
        [openedByRoute, router = &m_router, ui = &m_ui] { leave(*router, *ui, openedByRoute); });
}

void DeviceNameCtrlImp::goBack()
{
    leave(m_router, m_ui, m_openedByRoute);
}

} // namespace qorv
