#pragma once

#include "devicenamectrl.h"
#include "repository/devicenamerepository.h"

namespace qorv {

/// The device name of this machine: looks the typed name up in the store, takes over an existing
/// registration or registers the name, and stores the device's code in the session.
class DeviceNameCtrlImp : public DeviceNameCtrl
{
    Q_OBJECT

public:
    /// `openedByRoute`: the page is the route "/deviceName" (leaving goes back), not a sheet
    /// (leaving closes the sheet).
    explicit DeviceNameCtrlImp(
        bool openedByRoute = false, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Starts from the store's tax code and the device stored in the session.
    void onInit() override;

    QCoro::Task<> getDeviceInfo() override;
    QCoro::Task<> registerDevice(std::optional<BaseResponsePos<DeviceResponse>> responsePos = std::nullopt) override;
    void goBack() override;

    /// The request and the name input from the session's store record.
    void getConfig();

private:
    Router &m_router;
    AppInfor &m_appInfor;

    /// Stores the device of an answer and tells the user its code.
    void saveDeviceCode(const DeviceResponse &device);
    void offerRegistration(const QString &message, const std::optional<BaseResponsePos<DeviceResponse>> &takeOver);

    const bool m_openedByRoute;
    DeviceNameRepository m_deviceRepository{this};
};

} // namespace qorv
