#pragma once

#include "forgotpassword/model/setpassarg.h"
#include "forgotpassword/repository/forgotpassrepository.h"
#include "setpasscontroller.h"

#include <QVariant>

namespace qorv {

/// The new-password page's controller.
class SetPassControllerImp : public SetPassController
{
    Q_OBJECT

public:
    /// `argument` is the route's; a SetPassArg names the account and its verified code.
    explicit SetPassControllerImp(
        const QVariant &argument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    void updatePressed() override;

    bool validateForm();
    /// The request the page sends now: trimmed passwords, the code, and the digest of the current
    /// time slot.
    [[nodiscard]] SetNewPasswordRequest request() const;
    /// Sets the new password; once it is set, stores the new credentials and then logs in with
    /// them (a login controller of its own, registered by its implementation type).
    QCoro::Task<> setNewPassword();

    [[nodiscard]] const SetPassArg &setPassArg() const { return m_setPassArg; }

private:
    Clock &m_clock;
    SecureStorage &m_secureStorage;
    Registry &m_registry;
    /// Handed to the login controller it makes.
    const Services m_services;

    SetPassArg m_setPassArg;
    ForgotPassRepository m_repository{this};
};

} // namespace qorv
