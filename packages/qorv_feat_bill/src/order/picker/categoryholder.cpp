/*
 * Makes the group page's controller once QML has set the page's properties, keeps it in a lease
 * and passes its close request on.
 */
#include "categoryholder.h"

#include "picker/controller/categoryctrlimp.h"

namespace qorv {

CategoryHolder::CategoryHolder(QObject *parent)
    : PickerHolder(Services::process(), parent)
    , m_lease(*m_services.registry)
{
}

void CategoryHolder::setGroupId(const QVariant &groupId)
{
    if (m_groupId == groupId)
        return;
    m_groupId = groupId;
    Q_EMIT groupIdChanged();
}

void CategoryHolder::componentComplete()
{
    // A repeated call keeps the first controller and does not connect its close signal twice.
    if (m_lease.get())
        return;
    m_lease.take(makeShared<CategoryCtrlImp>(groupIdOf(m_groupId), m_services));
    connect(m_lease.get(), &CategoryCtrl::closeRequested, this, &CategoryHolder::close);
    Q_EMIT controllerChanged();
}

std::optional<qint64> CategoryHolder::groupIdOf(const QVariant &groupId)
{
    if (!groupId.isValid() || groupId.isNull())
        return std::nullopt;
    // The flag tells a text such as "abc" from a real 0, as toLongLong returns 0 for both.
    bool ok = false;
    const qint64 id = groupId.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace qorv
