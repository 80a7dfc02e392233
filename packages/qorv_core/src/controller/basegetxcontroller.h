#pragma once

#include "platform/http/canceltoken.h"
#include "platform/registry/lifecycle.h"
#include "services.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>
#include <optional>

namespace qorv {

struct HttpFailure;

/// The base of every screen controller: loading flags, the success tick, the cancel tokens of its
/// requests (cancelled when it closes), the snack bar, and the failure listener through which
/// the request service reports this controller's failed requests. Its services come from its
/// constructor (see Services); subclasses take theirs the same way.
class BaseGetxController : public QObject, public Lifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isLoadingOverlay READ isLoadingOverlay WRITE setLoadingOverlay NOTIFY isLoadingOverlayChanged)
    Q_PROPERTY(bool isShowSuccess READ isShowSuccess WRITE setShowSuccess NOTIFY isShowSuccessChanged)

public:
    explicit BaseGetxController(const Services &services = Services::process(), QObject *parent = nullptr);
    ~BaseGetxController() override;

    /// Becomes the listener of failures of requests that name no controller.
    void onInit() override;
    /// Cancels every request still running.
    void onClose() override;

    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isLoadingOverlay() const { return m_isLoadingOverlay; }
    [[nodiscard]] bool isShowSuccess() const { return m_isShowSuccess; }
    void setLoading(bool on);
    void setLoadingOverlay(bool on);
    void setShowSuccess(bool on);
    Q_INVOKABLE void showLoading() { setLoading(true); }
    Q_INVOKABLE void hideLoading() { setLoading(false); }
    Q_INVOKABLE void showLoadingOverlay() { setLoadingOverlay(true); }
    Q_INVOKABLE void hideLoadingOverlay() { setLoadingOverlay(false); }
    Q_INVOKABLE void showIssueSuccess() { setShowSuccess(true); }
    Q_INVOKABLE void hideIssueSuccess() { setShowSuccess(false); }

    /// A snack bar of the message (a key or a text): 2 s by default, 5 s when the text is over
    /// 100 characters whatever the caller asked; grey, green (success) or red (failure).
    void showSnackBar(const QString &message, int durationMs = 2000, std::optional<bool> isSuccess = std::nullopt);
    static int snackBarDuration(const QString &text, int durationMs);

    /// The failure listener: clears this controller's loading flags and shows the failure's
    /// message in the error dialog (nothing for a cancelled request).
    virtual void onRequestFailure(const HttpFailure &failure);
    /// The last message the failure listener set.
    [[nodiscard]] QString message() const { return m_message; }

    void addCancelToken(std::shared_ptr<CancelToken> token);
    /// Forgets the token of a finished request, so a long-lived controller does not pile them up.
    void dropCancelToken(const std::shared_ptr<CancelToken> &token);
    [[nodiscard]] const QList<std::shared_ptr<CancelToken>> &cancelTokens() const { return m_cancelTokens; }

Q_SIGNALS:
    void isLoadingChanged();
    void isLoadingOverlayChanged();
    void isShowSuccessChanged();

protected:
    // What every controller uses: the overlay its messages go to, and their texts.
    UiBus &m_ui;
    Tr &m_tr;

private:
    bool m_isLoading = false;
    bool m_isLoadingOverlay = false;
    bool m_isShowSuccess = false;
    QString m_message;
    QList<std::shared_ptr<CancelToken>> m_cancelTokens;
};

} // namespace qorv
