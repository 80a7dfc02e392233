#pragma once

#include "forgotpassctrl.h"
#include "forgotpassword/repository/forgotpassrepository.h"

namespace qorv {

/// The account page's controller.
class ForgotPassCtrlImp : public ForgotPassCtrl
{
    Q_OBJECT

public:
    explicit ForgotPassCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    void continuePressed() override;

    bool validateForm();
    /// Sends the account as typed; once the code is sent, tells where it went and replaces the
    /// page by "/otp" for the trimmed account.
    QCoro::Task<> requestOtp();

private:
    Router &m_router;

    ForgotPassRepository m_repository{this};
};

} // namespace qorv
