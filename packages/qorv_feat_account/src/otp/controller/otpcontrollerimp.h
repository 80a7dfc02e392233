#pragma once

#include "forgotpassword/repository/forgotpassrepository.h"
#include "otp/model/otpargument.h"
#include "otpcontroller.h"

#include <QVariant>

namespace qorv {

/// The one-time code page's controller, for a sign-up (the code went to the form's telephone) or
/// a password reset (to the typed account).
class OtpControllerImp : public OtpController
{
    Q_OBJECT

public:
    /// `argument` is the route's; an OtpArgument names whom the code went to.
    explicit OtpControllerImp(
        const QVariant &argument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Starts the 30-minute window and the first countdown, then the base start.
    void onInit() override;

    void verifyPressed() override;
    void resendPressed() override;

    /// The window: one tick a second; at the 1800th the window stops running.
    void startTimer();
    /// A new window from now (the old one is cancelled).
    void restartTimer();
    /// Checks the code when it has 6 characters; a refused one is cleared, an accepted one creates
    /// the account (sign-up) or opens the new-password page (reset).
    QCoro::Task<> verifyOtp();
    /// Asks for a new code; the answer's reason is shown either way.
    QCoro::Task<> reSendOtp();
    /// Creates the account signed by its digest; "/success" replaces the page when it is made.
    QCoro::Task<> registerAccount();
    /// "/change_password" replaces the page, with the account and the verified code.
    void goToChangePassword();

    [[nodiscard]] int tick() const { return m_tick; }
    [[nodiscard]] const OtpArgument &otpArgument() const { return m_argument; }

private:
    Router &m_router;

    OtpArgument m_argument;
    int m_tick = 0;
    ClockTimer m_window;
    ForgotPassRepository m_repository{this};
};

} // namespace qorv
