/*
 * Keeps the state a screen's controller shares with its view and its requests. The setters for the
 * flags return early on an unchanged value, so bindings hear real changes only. A request's token
 * stays in the list until the request drops it, and closing cancels those still there. Failures
 * arrive through a single process-wide listener slot, taken on init and released on destruction.
 */
#include "basegetxcontroller.h"

#include "platform/http/httpfailure.h"

#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "request/baserequest.h"

namespace qorv {

BaseGetxController::BaseGetxController(const Services &services, QObject *parent)
    : QObject(parent)
    , m_ui(*services.ui)
    , m_tr(*services.tr)
{
}

BaseGetxController::~BaseGetxController()
{
    // A controller initialised later may have taken the slot; clearing it unconditionally would
    // cut off that one's failures.
    if (BaseRequest::errorListener() == this)
        BaseRequest::setErrorListener(nullptr);
}

void BaseGetxController::onInit()
{
    BaseRequest::setErrorListener(this);
}

void BaseGetxController::onClose()
{
    for (const auto &token : std::as_const(m_cancelTokens)) {
        if (!token->isCancelled())
            token->cancel(QStringLiteral("Cancel when close controller!!!"));
    }
}

void BaseGetxController::setLoading(bool on)
{
    if (m_isLoading == on)
        return;
    m_isLoading = on;
    Q_EMIT isLoadingChanged();
}

void BaseGetxController::setLoadingOverlay(bool on)
{
    if (m_isLoadingOverlay == on)
        return;
    m_isLoadingOverlay = on;
    Q_EMIT isLoadingOverlayChanged();
}

void BaseGetxController::setShowSuccess(bool on)
{
    if (m_isShowSuccess == on)
        return;
    m_isShowSuccess = on;
    Q_EMIT isShowSuccessChanged();
}

int BaseGetxController::snackBarDuration(const QString &text, int durationMs)
{
    // 100 characters keep the caller's 2000 ms and 101 get 5000; a longer request, such as 8000,
    // is shortened to 5000 too.
    return text.size() > 100 ? 5000 : durationMs;
}

void BaseGetxController::showSnackBar(const QString &message, int durationMs, std::optional<bool> isSuccess)
{
    // The length that counts is the text the user reads, not the key.
    const QString shown = m_tr.t(message);
    m_ui.showSnackBar(message, snackBarDuration(shown, durationMs), isSuccess);
}

void BaseGetxController::onRequestFailure(const HttpFailure &failure)
{
    m_message = BaseRequest::failureMessage(failure);
    // The flags drop before the empty-message test, so a silent failure still ends the indicators.
    setLoading(false);
    setLoadingOverlay(false);
    if (!m_message.isEmpty())
        ShowPopup::showErrorMessage(m_ui, m_message);
}

void BaseGetxController::addCancelToken(std::shared_ptr<CancelToken> token)
{
    m_cancelTokens.append(std::move(token));
}

void BaseGetxController::dropCancelToken(const std::shared_ptr<CancelToken> &token)
{
    m_cancelTokens.removeOne(token);
}

} // namespace qorv
