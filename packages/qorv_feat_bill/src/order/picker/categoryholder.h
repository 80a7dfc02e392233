#pragma once

#include "component/sheetholder.h"
#include "picker/controller/categoryctrl.h"

#include <optional>

namespace qorv {

/// The group page's controller, made for the page's "groupId" (the group the selling screen shows).
class CategoryHolder : public SheetHolder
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
    [[nodiscard]] CategoryCtrl *controller() const { return m_controller; }

    /// The group id a page was given, or none.
    [[nodiscard]] static std::optional<qint64> groupIdOf(const QVariant &groupId);

Q_SIGNALS:
    void groupIdChanged();

protected:
    void build() override;

private:
    QVariant m_groupId;
    CategoryCtrl *m_controller = nullptr;
};

} // namespace qorv
