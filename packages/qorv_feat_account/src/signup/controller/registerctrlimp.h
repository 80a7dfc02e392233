#pragma once

#include "forgotpassword/repository/forgotpassrepository.h"
#include "otp/model/otpargument.h"
#include "registerctrl.h"

namespace qorv {

/// The sign-up form's controller.
class RegisterCtrlImp : public RegisterCtrl
{
    Q_OBJECT

public:
    explicit RegisterCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    void registerPressed() override;

    /// Checks the five fields; sets `errors`.
    bool validateForm();
    /// The form as the one-time code page's argument (texts as typed).
    [[nodiscard]] OtpArgument otpArgument() const;
    /// Validates, asks for the code and, once it is sent, pushes "/otp" with the form.
    QCoro::Task<> requestOtp();

private:
    Router &m_router;

    ForgotPassRepository m_repository{this};
};

} // namespace qorv
