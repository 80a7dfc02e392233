/*
 * Completes a shift once its listed fields are read: a missing start time becomes the clock's now,
 * and the status may fall back on endTime, which must be set by then.
 */
#include "shiftdetailmodel.h"

#include "platform/clock/clock.h"
#include "platform/record/recordio.h"

namespace qorv {

bool ShiftDetailModel::afterRead(ShiftDetailModel &shift, const QJsonObject &o, rec::ReadContext &ctx)
{
    if (!shift.startTime.isValid())
        shift.startTime = Clock::instance().now();

    std::optional<ShiftStatusEnum> status;
    const QJsonValue v = o.value(QLatin1String("status"));
    if (!v.isNull() && !v.isUndefined()) {
        const double d = v.toDouble();
        if (!v.isDouble() || std::trunc(d) != d) {
            ctx.path.append(QStringLiteral("status"));
            ctx.fail(QStringLiteral("expected a whole number"));
            ctx.path.removeLast();
            return false;
        }
        status = enumFromCode<ShiftStatusEnum>(v.toInteger());
    }
    // Code 0 gives finished even without an end time; code 7, null or an absent key gives finished
    // with a valid endTime, else inProgress.
    shift.status = status.value_or(shift.endTime.isValid() ? ShiftStatusEnum::finished : ShiftStatusEnum::inProgress);
    return true;
}

} // namespace qorv
