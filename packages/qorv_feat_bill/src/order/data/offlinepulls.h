#pragma once

#include <QList>
#include <QPointer>

namespace qorv {

class BaseGetxController;

/// The controllers whose pulls may be filling the offline catalogue boxes. The purge of the boxes
/// (logout, change of store) cancels their running requests first and starts a new generation, so
/// an answer that comes in later writes nothing into boxes that now belong to another session.
class OfflinePulls
{
public:
    /// `controller` pulls into the boxes; forgotten when it goes.
    void track(BaseGetxController *controller);
    /// Cancels every running request of the tracked controllers and starts a new generation.
    void cancelAll();
    /// Changes with each cancelAll: a pull that began in another generation writes nothing.
    [[nodiscard]] quint64 generation() const { return m_generation; }

private:
    QList<QPointer<BaseGetxController>> m_controllers;
    quint64 m_generation = 0;
};

} // namespace qorv
