#include "categoryholder.h"

#include "picker/controller/categoryctrlimp.h"

namespace qorv {

CategoryHolder::CategoryHolder(QObject *parent)
    : SheetHolder(parent)
{
}

void CategoryHolder::setGroupId(const QVariant &groupId)
{
    if (m_groupId == groupId)
        return;
    m_groupId = groupId;
    Q_EMIT groupIdChanged();
}

void CategoryHolder::build()
{
    std::shared_ptr<CategoryCtrl> controller = makeShared<CategoryCtrlImp>(groupIdOf(m_groupId), m_services);
    m_controller = keep(std::move(controller));
    connect(m_controller, &CategoryCtrl::closeRequested, this, &CategoryHolder::close);
}

std::optional<qint64> CategoryHolder::groupIdOf(const QVariant &groupId)
{
    if (!groupId.isValid() || groupId.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = groupId.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace qorv
