/*
 * Keeps the state of the code page and works out from it what the resend area shows. Setters store
 * first and signal after, and an unchanged value signals nothing, so a slot reads the new state.
 */
#include "otpcontroller.h"

#include "otp/otpformat.h"
#include "utils/validators.h"

namespace qorv {

QString OtpController::maskedUserName() const
{
    return OtpFormat::hideInfor(m_userName);
}

bool OtpController::isPhone() const
{
    return Validators::isPhoneValidate(m_userName);
}

// Emits nothing because the properties behind it are CONSTANT: call it before a binding reads
// them, as the derived constructor does.
void OtpController::setUserName(const QString &name, bool isRegister)
{
    m_userName = name;
    m_isRegister = isRegister;
}

void OtpController::setOtp(const QString &otp)
{
    if (m_otp == otp)
        return;
    m_otp = otp;
    Q_EMIT otpChanged();
}

// The countdown outranks the limit: with 4 resends in a running window the state is Counting until
// the countdown ends, then Limited.
OtpController::ResendState OtpController::resendState() const
{
    if (!m_isCountdownFinished)
        return ResendState::Counting;
    if (m_resendCount == ResendLimit && m_isWindowRunning)
        return ResendState::Limited;
    return ResendState::MayResend;
}

void OtpController::setWindowRunning(bool running)
{
    if (m_isWindowRunning == running)
        return;
    m_isWindowRunning = running;
    Q_EMIT isWindowRunningChanged();
    // The resend state is computed, not stored, so each setter of its inputs has to announce it.
    Q_EMIT resendStateChanged();
}

void OtpController::setCountdownFinished(bool finished)
{
    if (m_isCountdownFinished == finished)
        return;
    m_isCountdownFinished = finished;
    Q_EMIT isCountdownFinishedChanged();
    Q_EMIT resendStateChanged();
}

void OtpController::setResendCount(int count)
{
    if (m_resendCount == count)
        return;
    m_resendCount = count;
    Q_EMIT resendCountChanged();
    Q_EMIT resendStateChanged();
}

} // namespace qorv
