#pragma once

#include <QObject>

class QSocketNotifier;

namespace qorv::backend {

/// Quits the event loop on SIGTERM or SIGINT. The signal handler only writes a byte to a socket
/// pair (the one thing it may safely do); the event loop reads it and quits.
class SignalQuitter : public QObject
{
    Q_OBJECT
public:
    explicit SignalQuitter(QObject *parent = nullptr);
    ~SignalQuitter() override;

    /// False when the socket pair or the handlers could not be set up.
    [[nodiscard]] bool isReady() const { return m_notifier != nullptr; }

private:
    static void onSignal(int signal);

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace qorv::backend
