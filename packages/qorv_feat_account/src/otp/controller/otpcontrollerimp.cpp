/*
 * Drives the code page from the route's argument to the page that follows. Two timers run from
 * onInit: the countdown frees the resend button, while the window decides whether the resend limit
 * applies. A full code goes to the repository, and an accepted one leads either to account
 * creation or to the new-password page. The network steps are coroutines that may outlive the
 * page, so each checks a QPointer to itself after waiting, before it touches a member.
 */
#include "otpcontrollerimp.h"

#include "forgotpassword/accountdigest.h"
#include "forgotpassword/model/setpassarg.h"
#include "platform/router/router.h"
#include "routepageaccount.h"

#include <QPointer>

namespace qorv {

// An argument of another type leaves the default OtpArgument, which means a reset with an empty
// user name.
OtpControllerImp::OtpControllerImp(const QVariant &argument, const Services &services, QObject *parent)
    : OtpController(services, parent)
    , m_router(*services.router)
{
    if (argument.metaType() == QMetaType::fromType<OtpArgument>())
        m_argument = argument.value<OtpArgument>();
    setUserName(m_argument.isRegister ? m_argument.phoneNumber : m_argument.userName, m_argument.isRegister);
    connect(&m_countdown, &Countdown::finished, this, [this] { setCountdownFinished(true); });
}

void OtpControllerImp::onInit()
{
    startTimer();
    m_countdown.start(CountdownSeconds);
    OtpController::onInit();
}

void OtpControllerImp::startTimer()
{
    // Each window counts from zero; a tick count left at 1800 would end the next window at its
    // first tick.
    m_tick = 0;
    m_window.start(1000, true, this, [this] {
        ++m_tick;
        if (m_tick >= WindowTicks) {
            m_window.stop();
            setWindowRunning(false);
        }
    });
}

void OtpControllerImp::restartTimer()
{
    setWindowRunning(true);
    m_window.stop();
    startTimer();
}

void OtpControllerImp::verifyPressed()
{
    verifyOtp();
}

void OtpControllerImp::resendPressed()
{
    // Only the resend button asks again; the countdown and the limit text have no button.
    if (resendState() != ResendState::MayResend)
        return;
    // Puts the state back to Counting at once, so a second tap is turned away by the check above
    // while the request is still under way.
    setCountdownFinished(false);
    m_countdown.start(CountdownSeconds);
    reSendOtp(); // not awaited: the counter and the countdown change at once
    // The fourth resend brings the count to ResendLimit, so the button stays away after that
    // countdown if the window is still running.
    setResendCount(resendCount() + 1);
    // A resend after the window has run out opens a new one, which again takes 1800 ticks.
    if (!isWindowRunning())
        restartTimer();
}

QCoro::Task<> OtpControllerImp::reSendOtp()
{
    const QPointer<OtpControllerImp> self(this);
    // Runs before the first wait, so the field is already empty when resendPressed goes on to
    // raise the count.
    setOtp({});
    ForgotPassRepository::Answer answer;
    if (m_argument.isRegister) {
        GetOtpRequest request = m_argument.mapToGetOtpRequest();
        showLoading();
        answer = co_await m_repository.requestRegisterOtp(std::move(request));
    } else {
        GetOtpRequest request;
        request.username = userName();
        answer = co_await m_repository.requestOtp(std::move(request));
    }
    // The page may have been closed during the wait; from here on members are used, so a destroyed
    // controller must end the coroutine.
    if (!self)
        co_return;
    hideLoading();
    if (answer)
        showSnackBar(answer->reason, 2000, answer->status);
}

QCoro::Task<> OtpControllerImp::verifyOtp()
{
    if (otp().size() != CodeLength)
        co_return;
    const QPointer<OtpControllerImp> self(this);
    VerifyOtpRequest request{userName(), otp().trimmed()};
    showLoading();
    ForgotPassRepository::Answer answer;
    if (m_argument.isRegister)
        answer = co_await m_repository.verifyRegisterOtp(std::move(request));
    else
        answer = co_await m_repository.verifyOtp(std::move(request));
    if (!self)
        co_return;
    hideLoading();
    if (!answer)
        co_return; // no JSON answer: the request framework has said so
    if (!answer->status) {
        // Emptying the field lets the user type afresh; the size check above then ignores Verify
        // until 6 characters are there again.
        setOtp({});
        showSnackBar(answer->reason, 2000, answer->status);
        co_return;
    }
    if (m_argument.isRegister)
        co_await registerAccount();
    else
        goToChangePassword();
}

QCoro::Task<> OtpControllerImp::registerAccount()
{
    const QPointer<OtpControllerImp> self(this);
    // The fields are filled by position, so their order must match the struct. In a sign-up
    // userName() is the telephone number, which therefore goes in twice, and the hash is made from
    // that same value and the tax code.
    AccountRegisterModel model{
        m_argument.companyName,
        m_argument.companyTaxCode,
        m_argument.fullName,
        userName(),
        m_argument.email,
        m_argument.phoneNumber,
        AccountDigest::signUpHash(m_argument.companyTaxCode, userName()),
    };
    showLoading();
    const ForgotPassRepository::Answer answer = co_await m_repository.createAccount(std::move(model));
    if (!self)
        co_return;
    hideLoading();
    if (!answer)
        co_return;
    if (answer->status) {
        m_router.offNamed(RoutePageAccount::successRoute);
        co_return;
    }
    // The page stays; the user learns why the account was not made.
    showSnackBar(answer->reason, 2000, false);
}

// Reads the code from the field again, which verifyOtp leaves filled on success; clearing it
// earlier would hand on an empty code.
void OtpControllerImp::goToChangePassword()
{
    m_router.offNamed(
        RoutePageAccount::changePasswordRoute, QVariant::fromValue(SetPassArg{userName(), otp().trimmed()}));
}

} // namespace qorv
