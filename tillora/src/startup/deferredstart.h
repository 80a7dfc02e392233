#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qorv {

/// Start-up work that the first page after the splash does not need: the splash runs it once that
/// page is on the screen, and the main frame runs what is still pending before it opens, so the
/// frame always finds it done. Work is run in the order it was put off, each item once.
class DeferredStart
{
public:
    static DeferredStart &instance();

    /// Puts `work` off until the next runPending(). Work of a name already pending takes its
    /// place: it runs once.
    void defer(const QString &name, std::function<void()> work);
    /// Runs the work put off so far (and what it puts off meanwhile).
    void runPending();
    /// The names of the work not run yet, in their order.
    [[nodiscard]] QStringList pendingNames() const;

    /// Test hook: forgets the pending work.
    void clear() { m_pending.clear(); }

private:
    DeferredStart() = default;

    struct Item
    {
        QString name;
        std::function<void()> work;
    };
    std::vector<Item> m_pending;
};

} // namespace qorv
