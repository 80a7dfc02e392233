#pragma once

#include "session/appbox/sessionkeys.h"

#include "controller/basegetxcontroller.h"
#include "repository/device/devicerequest.h"
#include "repository/device/deviceresponse.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The device-name page's state and actions: the name typed for this machine, the registration
/// stored for it (tax code, name, code) and the lookup-then-register action.
class DeviceNameCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route or their sheet")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString taxCode READ taxCode NOTIFY storedChanged)
    Q_PROPERTY(QString storedDeviceName READ storedDeviceName NOTIFY storedChanged)
    Q_PROPERTY(QString storedDeviceCode READ storedDeviceCode NOTIFY storedChanged)
    /// A device code is stored for this machine: the page shows the registration and offers exit.
    Q_PROPERTY(bool hasDeviceCode READ hasDeviceCode NOTIFY storedChanged)

public:
    /// The application-box key of this machine's registered device name.
    static inline const QString &kDeviceNameKey = SessionKeys::deviceName;

    using BaseGetxController::BaseGetxController;

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] QString taxCode() const { return m_request.taxCode; }
    [[nodiscard]] QString storedDeviceName() const { return m_storedName; }
    [[nodiscard]] QString storedDeviceCode() const { return m_storedCode; }
    [[nodiscard]] bool hasDeviceCode() const { return !m_storedCode.isEmpty(); }
    /// The observable request: the store's tax code and the name last looked up or registered.
    [[nodiscard]] const DeviceRequest &request() const { return m_request; }

    /// Looks the typed name up and offers to take it over (registered) or to register it (free).
    virtual QCoro::Task<> getDeviceInfo() = 0;
    /// Takes over the registration of `responsePos` when given, else registers the name; then
    /// stores the device.
    virtual QCoro::Task<> registerDevice(std::optional<BaseResponsePos<DeviceResponse>> responsePos = std::nullopt) = 0;

    /// The main button and the name input's keyboard action.
    Q_INVOKABLE void onSubmit() { getDeviceInfo(); }
    /// The exit button: leaves the sheet (or the page).
    Q_INVOKABLE virtual void goBack() = 0;

Q_SIGNALS:
    void nameChanged();
    void storedChanged();

protected:
    void setRequest(const DeviceRequest &request);
    void setStored(const QString &name, const QString &code);

    DeviceRequest m_request;

private:
    QString m_name;
    QString m_storedName;
    QString m_storedCode;
};

} // namespace qorv
