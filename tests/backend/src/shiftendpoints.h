#pragma once

#include "demostore.h"
#include "routetable.h"

#include <QJsonObject>

namespace qorv::backend {

/// The cash-shift endpoints behind the token: the list by period, check-open, open, close and
/// by-id; the store's employees with their right to open shifts, and its change. The shifts are
/// the records of the "shift" collection; a shift belongs to a store and to the user who opened
/// it. The back-end's own figures, never the client's: a running shift's cash sales are its
/// stored sales (those recorded before this stand-in ran, as the seed holds them) plus the cash
/// paid on the bills its employee took in that store since it opened; its expected cash is
/// opening cash + cash sales + other receipts − other payments, and closing stores that with the
/// variance counted − expected. The right to open shifts is kept per store and employee in the
/// "shift_permission" collection (no entry: allowed); the owner may always open one, and only the
/// owner changes it.
class ShiftEndpoints
{
public:
    /// A shift in progress for longer than this is overdue.
    static constexpr qint64 overdueHours = 24;
    static inline const QString shiftCollection = QStringLiteral("shift");
    static inline const QString permissionCollection = QStringLiteral("shift_permission");
    /// The payment method of cash, as the selling screen writes it.
    static inline const QString cashMethod = QStringLiteral("Tiền mặt");

    static void add(RouteTable &routes, DemoStore &store);

    /// `shift` with the back-end's figures as of `now` (a running one computed from the bills; a
    /// finished one as it was closed).
    [[nodiscard]] static QJsonObject withFigures(DemoStore &store, const QJsonObject &shift, const QDateTime &now);
    /// The cash the bills of `employeeId` in store `comId` brought in from `from` to `to`: paid
    /// bills in cash, each the amount handed over less the change given back.
    [[nodiscard]] static double cashSales(
        DemoStore &store, qint64 comId, qint64 employeeId, const QDateTime &from, const QDateTime &to);
    /// Whether the user may open a shift in the store.
    [[nodiscard]] static bool mayOpen(DemoStore &store, qint64 comId, qint64 userId);

private:
    static Reply list(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply checkOpen(DemoStore &store, const Call &call);
    static Reply open(DemoStore &store, const Call &call);
    static Reply close(DemoStore &store, const Call &call);
    static Reply employees(DemoStore &store, const Call &call);
    static Reply updatePermission(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
