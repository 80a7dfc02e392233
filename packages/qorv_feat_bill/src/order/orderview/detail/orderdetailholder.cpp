/*
 * Gives a QML view its bill detail controller: the one its route supplied, or one obtained here
 * and listed in the registry under a tag derived from the argument. Arguments that arrive before
 * the component completes are only stored, and completion then builds from the latest. After that,
 * a changed argument either redirects the owned detail or replaces it, and supplying a controller
 * releases the owned one.
 */
#include "orderdetailholder.h"

#include "detaillog.h"
#include "orderdetailctrlimp.h"

#include "platform/registry/registry.h"

#include <QJSEngine>
#include <QJSValue>

namespace qorv {

OrderDetailHolder::OrderDetailHolder(QObject *parent)
    : QObject(parent)
    , m_services(Services::process())
{
}

OrderDetailHolder::~OrderDetailHolder()
{
    release();
}

std::optional<ArgumentToOrderDetail> OrderDetailHolder::readArgument(const QVariant &argument)
{
    if (argument.metaType() == QMetaType::fromType<ArgumentToOrderDetail>()) {
        const auto chosen = argument.value<ArgumentToOrderDetail>();
        return chosen.billId != 0 ? std::optional(chosen) : std::nullopt;
    }
    // A script object comes wrapped; its map is what counts.
    const QVariant value
        = argument.metaType() == QMetaType::fromType<QJSValue>() ? argument.value<QJSValue>().toVariant() : argument;
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    bool ok = false;
    // A numeric string converts too, so {billId: "42"} names online bill 42, as a missing
    // isOffline reads as false.
    const qint64 id = map.value(QStringLiteral("billId")).toLongLong(&ok);
    if (!ok || id == 0)
        return std::nullopt;
    return ArgumentToOrderDetail{id, map.value(QStringLiteral("isOffline")).toBool()};
}

void OrderDetailHolder::setArgument(const QVariant &argument)
{
    const auto before = readArgument(m_argument);
    m_argument = argument;
    Q_EMIT argumentChanged();
    const auto now = readArgument(argument);
    // Comparing the parsed bills rather than the raw variants keeps a repeated argument from
    // loading the same bill again.
    if (!m_built || m_given || before == now)
        return;
    // Another bill in the same view: the detail shows it, or a new one when the offline flag,
    // and with it the registry tag, changed.
    if (m_owned && now && OrderDetailCtrlImp::tagOf(now) == m_ownedTag) {
        m_owned->showBill(now->billId, now->isOffline);
        return;
    }
    // Release has to come first, since obtain does nothing while a detail is still owned.
    release();
    obtain();
    Q_EMIT controllerChanged();
}

void OrderDetailHolder::setGiven(OrderDetailCtrl *given)
{
    if (m_given == given)
        return;
    m_given = given;
    if (m_given)
        release();
    else if (m_built)
        obtain();
    Q_EMIT controllerChanged();
}

OrderDetailCtrl *OrderDetailHolder::controller() const
{
    return m_given ? m_given.data() : m_owned.data();
}

void OrderDetailHolder::componentComplete()
{
    m_built = true;
    if (!m_given) {
        obtain();
        Q_EMIT controllerChanged();
    }
}

void OrderDetailHolder::obtain()
{
    if (m_owned)
        return;
    const auto chosen = readArgument(m_argument);
    // Without a bill the detail keeps its empty bill.
    OrderDetailCtrl *ctrl = OrderDetailCtrlImp::obtain(chosen ? QVariant::fromValue(*chosen) : QVariant(), m_services);
    // The registry entry must outlive script references, so the QML garbage collector may not
    // delete this object.
    QJSEngine::setObjectOwnership(ctrl, QJSEngine::CppOwnership);
    m_owned = ctrl;
    // Kept because m_argument may already name another bill when release needs the tag.
    m_ownedTag = OrderDetailCtrlImp::tagOf(chosen);
}

void OrderDetailHolder::release()
{
    if (!m_owned)
        return;
    Registry &registry = *m_services.registry;
    // Another holder may have registered its own detail under the same tag, so the entry is
    // removed only if it is still this object.
    if (registry.find<OrderDetailCtrl>(m_ownedTag) == m_owned.data())
        registry.remove<OrderDetailCtrl>(m_ownedTag);
    else
        qCInfo(lcOrderDetail) << "the bill detail was replaced in the registry: left to its new owner";
    m_owned = nullptr;
    m_ownedTag.clear();
}

} // namespace qorv
