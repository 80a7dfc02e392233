#pragma once

#include "pickerholder.h"

#include "component/sheetcontrollerlease.h"
#include "picker/controller/categoryctrl.h"

#include <optional>

namespace qorv {

/// The group page's controller, made for the page's "groupId" (the group the selling screen shows).
class CategoryHolder : public PickerHolder
{
    Q_OBJECT
    QML_ELEMENT
    /// Null, undefined or not a number: none.
    Q_PROPERTY(QVariant groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(qorv::CategoryCtrl *controller READ controller NOTIFY controllerChanged)

public:
    explicit CategoryHolder(QObject *parent = nullptr);

    [[nodiscard]] QVariant groupId() const { return m_groupId; }
    /// Taken when the page is built; later changes do not remake the controller.
    void setGroupId(const QVariant &groupId);
    [[nodiscard]] CategoryCtrl *controller() const { return m_lease.get(); }

    void componentComplete() override;

    /// The group id a page was given, or none.
    [[nodiscard]] static std::optional<qint64> groupIdOf(const QVariant &groupId);

Q_SIGNALS:
    void groupIdChanged();

private:
    QVariant m_groupId;
    SheetControllerLease<CategoryCtrl> m_lease;
};

} // namespace qorv
