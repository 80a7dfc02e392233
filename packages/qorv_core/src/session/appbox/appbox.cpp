#include "appbox.h"

#include "platform/tr/tr.h"
#include "request/baserequest.h"
#include "sessionkeys.h"

namespace qorv {

namespace {
std::shared_ptr<Box> &current()
{
    static std::shared_ptr<Box> box;
    return box;
}
} // namespace

std::shared_ptr<Box> AppBox::box()
{
    return current();
}

void AppBox::setBox(std::shared_ptr<Box> box)
{
    current() = std::move(box);
    // Read at every request, so a new login or a logout takes effect at once.
    BaseRequest::setTokenProvider([] { return AppBox::token(); });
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
    return v.metaType().id() == QMetaType::QString ? v.toString() : QString();
}

std::optional<qint64> AppBox::comId()
{
    const auto b = box();
    return b ? integer(b->get(SessionKeys::comId)) : std::nullopt;
}

std::optional<qint64> AppBox::integer(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort: return value.toLongLong();
    default: return std::nullopt;
    }
}

} // namespace qorv
