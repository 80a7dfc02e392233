/*
 * Takes the user from a typed account to the code page: check the text, post the code request,
 * report the outcome, navigate. A failure at any step leaves the page and its text as they were.
 * The controller may be destroyed while the answer is awaited, so a guarded pointer is tested
 * before any member is used again.
 */
#include "forgotpassctrlimp.h"

#include "otp/model/otpargument.h"
#include "platform/router/router.h"
#include "routepageaccount.h"
#include "utils/validators.h"

#include <QPointer>

namespace qorv {

ForgotPassCtrlImp::ForgotPassCtrlImp(const Services &services, QObject *parent)
    : ForgotPassCtrl(services, parent)
    , m_router(*services.router)
{
}

bool ForgotPassCtrlImp::validateForm()
{
    // Blanks alone count as empty, but the field's own text is not trimmed here.
    setAccountError(account().trimmed().isEmpty() ? QStringLiteral("login_errorUserName") : QString());
    return accountError().isEmpty();
}

void ForgotPassCtrlImp::continuePressed()
{
    requestOtp();
}

QCoro::Task<> ForgotPassCtrlImp::requestOtp()
{
    if (!validateForm())
        co_return;
    const QPointer<ForgotPassCtrlImp> self(this);
    // The code request names the account exactly as typed; everything after it, trimmed.
    const QString typed = account();
    GetOtpRequest request;
    request.username = typed;
    showLoading();
    const ForgotPassRepository::Answer answer = co_await m_repository.requestOtp(std::move(request));
    if (!self)
        co_return;
    hideLoading();
    if (!answer)
        co_return;
    if (!answer->status) {
        showSnackBar(answer->reason, 2000, answer->status);
        co_return;
    }
    // Only the message depends on this check: whatever is not a telephone number is announced as
    // sent by e-mail.
    showSnackBar(Validators::isPhoneValidate(typed) ? QStringLiteral("account_otpWillSendtoPhone")
                                                    : QStringLiteral("account_otpWillSendtoEmail"),
        2000, true);
    OtpArgument argument;
    argument.userName = typed.trimmed();
    argument.isRegister = false;
    m_router.offNamed(RoutePageAccount::otpRoute, QVariant::fromValue(argument));
}

} // namespace qorv
