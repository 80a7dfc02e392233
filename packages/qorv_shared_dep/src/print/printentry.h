#pragma once

#include "models/ordermodelmb.h"

#include "platform/uibus/uibus.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>

#include <memory>
#include <optional>

namespace qorv {

class Clock;
class Registry;

/// The print entry: shows one ticket of a bill in a sheet and prints it. The printing package
/// registers its implementation (as PrintEntry); until one is registered, RecordingPrintEntry
/// answers.
class PrintEntry
{
public:
    /// The ticket kinds (the print templates' types).
    enum Type : int {
        ProvisionalBill = 0,
        PaymentReceipt = 1,
        KitchenTicket = 2,
        CancelTicket = 3,
    };

    virtual ~PrintEntry() = default;

    /// Shows ticket `type` of `bill` (a sample when `isSample`) on `ui` in `sheet`, whose title
    /// and size the caller chose and whose page the entry fills in; completes when the sheet
    /// closes. A kitchen or cancel ticket of a stored bill needs only the bill's id.
    virtual QCoro::Task<> preview(UiBus &ui, SheetRequest sheet, OrderModelMB bill, bool isSample, int type) = 0;

    /// The entry registered in `registry`. With none, a recording entry on `clock` is registered
    /// there for the run, so every later caller (and a test) finds the same record.
    static std::shared_ptr<PrintEntry> resolve(Registry &registry, Clock &clock);
};

/// Stands in while nothing prints: notes what would have printed and completes at once.
class RecordingPrintEntry final : public PrintEntry
{
public:
    /// One ticket that would have printed.
    struct Call
    {
        std::optional<qint64> billId;
        int type = 0;
        bool isSample = false;
        QDateTime at; ///< the clock's time when it was asked for
        QString title;
        double maxWidthFraction = 0;
    };

    /// The record keeps the latest calls only, so a long run does not grow it without end.
    static constexpr qsizetype kKeptCalls = 200;

    explicit RecordingPrintEntry(Clock &clock);

    QCoro::Task<> preview(UiBus &ui, SheetRequest sheet, OrderModelMB bill, bool isSample, int type) override;

    [[nodiscard]] const QList<Call> &calls() const { return m_calls; }
    /// The types asked for, oldest first.
    [[nodiscard]] QList<int> types() const;
    void clear() { m_calls.clear(); }

private:
    Clock &m_clock;
    QList<Call> m_calls;
};

} // namespace qorv
