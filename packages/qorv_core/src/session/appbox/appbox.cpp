/*
 * Keeps the process's one application box and lets coroutines wait while start-up is still opening
 * it. setOpening raises the gate's flag; setBox or openFailed lowers it through settle, whose
 * signal resumes those suspended in opened. The token and store id are read from the box at each
 * call, so they follow whichever box is current.
 */
#include "appbox.h"

#include "platform/record/varianttypes.h"
#include "platform/tr/tr.h"
#include "request/baserequest.h"
#include "sessionkeys.h"
#include "sessionlog.h"

#include <QCoroSignal>
#include <QObject>

namespace qorv {

namespace {
std::shared_ptr<Box> &current()
{
    static std::shared_ptr<Box> box;
    return box;
}

/// Tells those waiting in opened() that the start-up has settled the box.
class OpeningGate : public QObject
{
    Q_OBJECT
public:
    bool opening = false;
Q_SIGNALS:
    void settled();
};

OpeningGate &gate()
{
    static OpeningGate g;
    return g;
}

void settle()
{
    if (!gate().opening)
        return;
    // Lowered before the signal, so a resumed coroutine that calls opened again does not wait for
    // a second signal.
    gate().opening = false;
    Q_EMIT gate().settled();
}
} // namespace

std::shared_ptr<Box> AppBox::box()
{
    return current();
}

void AppBox::endUnreadableSession(Box &box)
{
    const QStringList sessionValues = SessionKeys::sessionValues();
    for (const UnreadableEntry &e : box.unreadable()) {
        // Only a key of the login counts: an unreadable device name, for example, leaves the
        // session alone.
        if (!e.key.isText() || !sessionValues.contains(e.key.toText()))
            continue;
        // Half a session would enter with a store or a user of another login: log in again.
        if (box.remove(SessionKeys::token))
            qCWarning(lcSession) << "stored session unreadable at" << e.key.describe() << ": logging in again";
        else
            qCWarning(lcSession) << "stored session unreadable at" << e.key.describe()
                                 << ": cannot end it:" << box.lastError();
        return;
    }
}

void AppBox::setBox(std::shared_ptr<Box> box)
{
    // Runs before the box is installed, so readers of the new box do not meet the token of a
    // broken session.
    if (box)
        endUnreadableSession(*box);
    current() = std::move(box);
    // Read at every request, so a new login or a logout takes effect at once.
    BaseRequest::setTokenProvider([] { return AppBox::token(); });
    // Must follow the assignment above: resumed waiters read current() straight away.
    settle();
}

void AppBox::setOpening()
{
    // With a box already set there is nothing to wait for, and the flag stays down.
    if (!current())
        gate().opening = true;
}

void AppBox::openFailed()
{
    settle();
}

QCoro::Task<std::shared_ptr<Box>> AppBox::opened()
{
    if (!current() && gate().opening)
        co_await qCoro(&gate(), &OpeningGate::settled);
    // Read after the wait, so it is null when the opening failed.
    co_return current();
}

QString AppBox::boxName()
{
    return tr_(QStringLiteral("label_appName"));
}

QString AppBox::token()
{
    const auto b = box();
    if (!b)
        return {};
    const QVariant v = b->get(SessionKeys::token);
    // A value of another type counts as no token instead of being converted to text.
    return v.metaType().id() == QMetaType::QString ? v.toString() : QString();
}

std::optional<qint64> AppBox::comId()
{
    const auto b = box();
    return b ? integer(b->get(SessionKeys::comId)) : std::nullopt;
}

std::optional<qint64> AppBox::integer(const QVariant &value)
{
    if (!isWholeNumberType(value.metaType().id()))
        return std::nullopt;
    return value.toLongLong();
}

} // namespace qorv

#include "appbox.moc"
