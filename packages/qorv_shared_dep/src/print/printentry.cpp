#include "printentry.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"

#include <QLoggingCategory>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcPrintEntry, "qorv.shared.print")
} // namespace

std::shared_ptr<PrintEntry> PrintEntry::resolve(Registry &registry, Clock &clock)
{
    if (auto registered = registry.findShared<PrintEntry>())
        return registered;
    auto recording = std::make_shared<RecordingPrintEntry>(clock);
    // Registered under PrintEntry, the type the lookup above asks for; under its own class a later
    // resolve would not find it.
    registry.put<PrintEntry>(recording, {}, true);
    return recording;
}

RecordingPrintEntry::RecordingPrintEntry(Clock &clock)
    : m_clock(clock)
{
}

QCoro::Task<> RecordingPrintEntry::preview(UiBus &, SheetRequest sheet, OrderModelMB bill, bool isSample, int type)
{
    qCInfo(lcPrintEntry) << "not printed, printing is not built yet: ticket type" << type;
    // At 200 kept calls the oldest is dropped first, so the append brings the list back to 200.
    if (m_calls.size() >= kKeptCalls)
        m_calls.removeFirst();
    m_calls.append(Call{bill.id, type, isSample, m_clock.now(), sheet.title, sheet.maxWidthFraction});
    co_return;
}

QList<int> RecordingPrintEntry::types() const
{
    QList<int> out;
    for (const Call &c : m_calls)
        out.append(c.type);
    return out;
}

} // namespace qorv
