#pragma once

#include "controller/basegetxcontroller.h"
#include "otp/countdown.h"

namespace qorv {

/// The one-time code page of a sign-up or a password reset: whom the code went to, the code
/// typed, the resend countdown and its limits, and the check of the code.
class OtpController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    /// Whom the code was sent to: the telephone number of a sign-up, the account of a reset.
    Q_PROPERTY(QString userName READ userName CONSTANT)
    /// `userName` masked for display.
    Q_PROPERTY(QString maskedUserName READ maskedUserName CONSTANT)
    /// The code went to a telephone (else to an e-mail address).
    Q_PROPERTY(bool isPhone READ isPhone CONSTANT)
    Q_PROPERTY(bool isRegister READ isRegister CONSTANT)
    /// The text of the code field.
    Q_PROPERTY(QString otp READ otp WRITE setOtp NOTIFY otpChanged)
    /// The 30-minute window of the resend limit is running.
    Q_PROPERTY(bool isWindowRunning READ isWindowRunning NOTIFY isWindowRunningChanged)
    /// The 60-second resend countdown has run out.
    Q_PROPERTY(bool isCountdownFinished READ isCountdownFinished NOTIFY isCountdownFinishedChanged)
    /// The codes asked for again on this page.
    Q_PROPERTY(int resendCount READ resendCount NOTIFY resendCountChanged)
    /// What the resend area shows.
    Q_PROPERTY(ResendState resendState READ resendState NOTIFY resendStateChanged)
    Q_PROPERTY(qorv::Countdown *countdown READ countdown CONSTANT)

public:
    /// Counting: the countdown; MayResend: the resend button; Limited: the too-many-times text.
    enum class ResendState { Counting, MayResend, Limited };
    Q_ENUM(ResendState)

    static constexpr int WindowTicks = 1800; ///< 30 minutes of 1-second ticks
    static constexpr int CountdownSeconds = 60;
    static constexpr int ResendLimit = 4;
    static constexpr int CodeLength = 6;

    using BaseGetxController::BaseGetxController;

    /// The Verify button and the sixth digit.
    Q_INVOKABLE virtual void verifyPressed() = 0;
    /// The resend button (behind the tap guard).
    Q_INVOKABLE virtual void resendPressed() = 0;

    [[nodiscard]] QString userName() const { return m_userName; }
    [[nodiscard]] QString maskedUserName() const;
    [[nodiscard]] bool isPhone() const;
    [[nodiscard]] bool isRegister() const { return m_isRegister; }
    [[nodiscard]] QString otp() const { return m_otp; }
    void setOtp(const QString &otp);
    [[nodiscard]] bool isWindowRunning() const { return m_isWindowRunning; }
    [[nodiscard]] bool isCountdownFinished() const { return m_isCountdownFinished; }
    [[nodiscard]] int resendCount() const { return m_resendCount; }
    [[nodiscard]] ResendState resendState() const;
    [[nodiscard]] Countdown *countdown() { return &m_countdown; }

Q_SIGNALS:
    void otpChanged();
    void isWindowRunningChanged();
    void isCountdownFinishedChanged();
    void resendCountChanged();
    void resendStateChanged();

protected:
    void setUserName(const QString &name, bool isRegister);
    void setWindowRunning(bool running);
    void setCountdownFinished(bool finished);
    void setResendCount(int count);

    Countdown m_countdown;

private:
    QString m_userName;
    bool m_isRegister = false;
    QString m_otp;
    bool m_isWindowRunning = true;
    bool m_isCountdownFinished = false;
    int m_resendCount = 0;
};

} // namespace qorv
