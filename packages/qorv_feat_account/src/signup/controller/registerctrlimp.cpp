/*
 * Validates the sign-up form, requests a one-time code and opens the code page. registerPressed
 * starts requestOtp, which stops if validateForm finds an error; otherwise it copies the form into
 * an OtpArgument, builds the request from it and waits for the answer. The same copy then goes to
 * the code page, so edits made during the wait do not reach it.
 */
#include "registerctrlimp.h"

#include "forgotpassword/accountfields.h"
#include "platform/router/router.h"
#include "routepageaccount.h"

#include <QPointer>

namespace qorv {

RegisterCtrlImp::RegisterCtrlImp(const Services &services, QObject *parent)
    : RegisterCtrl(services, parent)
    , m_router(*services.router)
{
}

bool RegisterCtrlImp::validateForm()
{
    using K = AccountFields::Kind;
    QVariantMap found;
    const auto check = [&found](const char *field, const QString &message) {
        // An empty message means the field passed, so the map holds only the failing fields.
        if (!message.isEmpty())
            found.insert(QString::fromLatin1(field), message);
    };
    // The boolean tells whether the field must be filled: an empty tax code or e-mail passes.
    check("fullName", AccountFields::defaultError(K::Plain, true, QStringLiteral("login_userName"), fullName()));
    check("storeName", AccountFields::defaultError(K::Plain, true, QStringLiteral("login_storeName"), storeName()));
    check("taxCode", AccountFields::defaultError(K::TaxCode, false, QStringLiteral("login_taxCode"), taxCode()));
    check("email", AccountFields::defaultError(K::Email, false, QStringLiteral("login_email"), email()));
    check("phone", AccountFields::defaultError(K::Phone, true, QStringLiteral("login_phone"), phone()));
    // Set even when nothing was found, which clears the messages of an earlier attempt.
    setErrors(found);
    return found.isEmpty();
}

OtpArgument RegisterCtrlImp::otpArgument() const
{
    OtpArgument a;
    a.fullName = fullName();
    a.companyName = storeName();
    a.companyTaxCode = taxCode();
    a.email = email();
    a.phoneNumber = phone();
    a.isRegister = true;
    return a;
}

void RegisterCtrlImp::registerPressed()
{
    requestOtp();
}

QCoro::Task<> RegisterCtrlImp::requestOtp()
{
    if (!validateForm())
        co_return;
    const QPointer<RegisterCtrlImp> self(this);
    const OtpArgument argument = otpArgument();
    GetOtpRequest request = argument.mapToGetOtpRequest();
    showLoading();
    const ForgotPassRepository::Answer answer = co_await m_repository.requestRegisterOtp(std::move(request));
    if (!self)
        co_return;
    hideLoading();
    if (!answer)
        co_return;
    if (answer->status)
        m_router.push(RoutePageAccount::otpRoute, QVariant::fromValue(argument));
    else
        showSnackBar(answer->reason, 2000, answer->status);
}

} // namespace qorv
