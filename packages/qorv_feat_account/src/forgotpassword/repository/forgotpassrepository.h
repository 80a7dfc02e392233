#pragma once

#include "controller/basegetxcontroller.h"
#include "forgotpassword/model/getotprequest.h"
#include "forgotpassword/model/setnewpasswordrequest.h"
#include "forgotpassword/model/verifyotprequest.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"
#include "signup/model/accountregistermodel.h"

namespace qorv {

/// Every request of the account package: the one-time codes of sign-up and password reset, the
/// account creation and the new password. Each is a POST answered by an envelope; nothing comes
/// back when there was no JSON answer or it is not an envelope.
class ForgotPassRepository : public BaseRepository
{
public:
    using Answer = std::optional<BaseResponsePos<>>;
    using BaseRepository::BaseRepository;

    /// "/api/client/common/forgot-password" with {"username"}.
    QCoro::Task<Answer> requestOtp(GetOtpRequest request);
    /// "/api/client/common/register/otp/send" with {"companyTaxCode", "email", "phoneNumber"}.
    QCoro::Task<Answer> requestRegisterOtp(GetOtpRequest request);
    /// "/api/p/client/page/otp/check-otp" (the reset's check).
    QCoro::Task<Answer> verifyOtp(VerifyOtpRequest request);
    /// "/api/client/common/register/otp/check" (the sign-up's check).
    QCoro::Task<Answer> verifyRegisterOtp(VerifyOtpRequest request);
    /// "/api/client/common/register".
    QCoro::Task<Answer> createAccount(AccountRegisterModel model);
    /// "/api/p/client/user/change-password-otp".
    QCoro::Task<Answer> changePassword(SetNewPasswordRequest request);

private:
    QCoro::Task<Answer> post(QString path, RequestData body, const char *call);
};

} // namespace qorv
