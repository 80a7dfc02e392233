/*
 * Validates the two passwords, posts the new one with its digest, and on success stores the
 * credentials and starts a login with them. The account and the verified code come from the route
 * argument. Until the answer arrives, a closed page ends the work; once the new password is
 * accepted, the rest runs on local copies and service references and completes without the page.
 */
#include "setpasscontrollerimp.h"

#include "forgotpassword/accountdigest.h"
#include "forgotpassword/accountfields.h"
#include "login/loginctrlimp.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/secure/securestorage.h"
#include "session/appbox/sessionkeys.h"
#include "utils/keyboard.h"

#include <QPointer>

namespace qorv {

SetPassControllerImp::SetPassControllerImp(const QVariant &argument, const Services &services, QObject *parent)
    : SetPassController(services, parent)
    , m_clock(*services.clock)
    , m_secureStorage(*services.secureStorage)
    , m_registry(*services.registry)
    , m_services(services)
{
    // The type must match exactly; with another argument the account and code stay empty.
    if (argument.metaType() == QMetaType::fromType<SetPassArg>())
        m_setPassArg = argument.value<SetPassArg>();
}

bool SetPassControllerImp::validateForm()
{
    const QString first = AccountFields::passwordError(newPassword());
    QString second = AccountFields::passwordError(confirmPassword());
    // The mismatch is looked for only when the repetition passes the password rule, so "abc" gets
    // the rule's message. The texts are compared untrimmed: a trailing blank in one field alone is
    // a mismatch.
    if (second.isEmpty() && confirmPassword() != newPassword())
        second = QStringLiteral("account_reasonNotDuplicate");
    setErrors(first, second);
    return first.isEmpty() && second.isEmpty();
}

// The hash depends on the clock at the time of the call, so build the request just before sending
// it.
SetNewPasswordRequest SetPassControllerImp::request() const
{
    return {
        m_setPassArg.userName,
        newPassword().trimmed(),
        confirmPassword().trimmed(),
        m_setPassArg.otp,
        AccountDigest::resetHash(m_setPassArg.userName, newPassword(), m_clock.nowMs()),
    };
}

void SetPassControllerImp::updatePressed()
{
    setNewPassword();
}

QCoro::Task<> SetPassControllerImp::setNewPassword()
{
    KeyBoard::hide();
    if (!validateForm())
        co_return;
    const QPointer<SetPassControllerImp> self(this);
    SetNewPasswordRequest body = request();
    // Copied before the body is moved away, so the stored credentials and the login use the
    // trimmed password that was sent.
    const QString userName = body.username;
    const QString password = body.newPassword;
    showLoading();
    const ForgotPassRepository::Answer answer = co_await m_repository.changePassword(std::move(body));
    if (!self)
        co_return;
    hideLoading();
    if (!answer)
        co_return;
    // The back-end's reason is shown for success and refusal alike.
    showSnackBar(answer->reason, 2000, answer->status);
    if (!answer->status)
        co_return;
    // The new credentials are stored, and the writes awaited, before the login starts: its own
    // start reads the stored credentials, and a silent re-login later must find these, not the
    // old ones. The page may close meanwhile: what follows needs nothing of it.
    SecureStorage &storage = m_secureStorage;
    // Taken before the first write is awaited, since members may be gone afterwards.
    Registry &registry = m_registry;
    const Services services = m_services;
    co_await storage.saveData(SessionKeys::loginUserName, userName);
    co_await storage.saveData(SessionKeys::loginPassword, password);
    auto *login = registry.put<LoginCtrlImp>(makeShared<LoginCtrlImp>(services));
    LoginModel model{userName, password, std::nullopt};
    // Passing a model makes the login skip its form check and use these credentials. It is started
    // here, not awaited.
    login->funcLoginPos(std::move(model));
}

} // namespace qorv
