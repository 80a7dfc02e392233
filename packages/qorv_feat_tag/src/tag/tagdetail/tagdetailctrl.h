#pragma once

#include "tagdetailargument.h"

#include "model/tagmodel.h"
#include "model/tagrequest.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::tag {

/// One member-card kind in a form: its name, the default and status switches (both locked while
/// the kind is the store's default kind) and the customers who hold it. It creates, saves and
/// deletes the kind; after a creation it may take the user to the policy tab. On a phone it is
/// "/tag_detail"; on a tablet or desktop the right pane of the management screen, which hands it
/// each kind through `getDataArgument`.
class TagDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the member-card routes make their controllers")
    /// A kind (or a new one) is shown; false: the hint "Hãy chọn hoặc tạo thêm thẻ mới".
    Q_PROPERTY(bool hasArgument READ hasArgument NOTIFY formChanged)
    Q_PROPERTY(bool isCreate READ isCreate NOTIFY formChanged)
    /// The kind as loaded (its keys), for the customers' names and the delete's message.
    Q_PROPERTY(QVariantMap tag READ tagMap NOTIFY formChanged)
    /// The kind shown is the store's default kind: the switches are locked, no delete.
    Q_PROPERTY(bool isDefaultKind READ isDefaultKind NOTIFY formChanged)
    Q_PROPERTY(bool showDelete READ showDelete NOTIFY formChanged)
    /// "Tạo thẻ" / "Chi tiết thẻ" (translated), empty without a kind.
    Q_PROPERTY(QString title READ title NOTIFY formChanged)
    /// "Thêm mới" / "Cập nhật" (translated).
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY formChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameTextChanged)
    /// The name field's message after a refused save; empty otherwise.
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY switchesChanged)
    Q_PROPERTY(bool isDefault READ isDefault WRITE setIsDefault NOTIFY switchesChanged)
    /// The policy prompt's "do not show again" tick.
    Q_PROPERTY(bool isVisibleNoti READ isVisibleNoti WRITE setIsVisibleNoti NOTIFY isVisibleNotiChanged)
    /// The kind's holders; each row's record is a TagCustomers' keys.
    Q_PROPERTY(qorv::RecordListModelBase *customers READ customersModel CONSTANT)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// A save or a delete is on its way (a second press does nothing).
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kCodeCreate = QStringLiteral("1001");
    static inline const QString kCodeUpdate = QStringLiteral("1003");
    static inline const QString kCodeDelete = QStringLiteral("1004");
    /// The application box's "do not offer the policy again" flag.
    static inline const QString kVisibleNotiKey = QStringLiteral("key_visible_noti");

    [[nodiscard]] const std::optional<TagDetailArgument> &tagDetailArgument() const { return m_argument; }
    [[nodiscard]] bool hasArgument() const { return m_argument.has_value(); }
    [[nodiscard]] bool isCreate() const { return m_isCreate; }
    [[nodiscard]] const TagModel &tagModel() const { return m_tagModel; }
    [[nodiscard]] QVariantMap tagMap() const;
    [[nodiscard]] bool isDefaultKind() const { return m_tagModel.isDefault; }
    [[nodiscard]] bool showDelete() const { return hasArgument() && !m_isCreate && !m_tagModel.isDefault; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString buttonText() const;
    [[nodiscard]] QString nameText() const { return m_nameText; }
    void setNameText(const QString &text);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] bool isActive() const { return m_isActive; }
    void setIsActive(bool on);
    [[nodiscard]] bool isDefault() const { return m_isDefault; }
    void setIsDefault(bool on);
    [[nodiscard]] bool isVisibleNoti() const { return m_isVisibleNoti; }
    void setIsVisibleNoti(bool on);
    [[nodiscard]] RecordListModelBase *customersModel() { return &m_customers; }
    [[nodiscard]] const QList<TagCustomers> &customers() const { return m_customers.items(); }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool isSaving() const { return m_saving; }

    /// The body of a save from the form: no id for a new kind, the name trimmed.
    [[nodiscard]] TagRequest tagRequest() const;
    /// An active kind is being switched off.
    [[nodiscard]] bool isSwitchStatus() const { return m_loadedActive && !m_isActive; }
    /// An existing kind's default switch differs from the kind as loaded.
    [[nodiscard]] bool isEditDefault() const { return !m_isCreate && m_tagModel.isDefault != m_isDefault; }

    /// Takes the kind to show (none: the hint); a new kind starts on the blank form.
    virtual QCoro::Task<> getDataArgument(std::optional<TagDetailArgument> argument) = 0;
    /// Reads the kind `id`; a success fills the form.
    virtual QCoro::Task<> getTagById(qint64 id) = 0;
    /// The blank form of a new kind: active, and the default kind when the store has none.
    virtual void resetForm() = 0;
    /// Sends the form after the permission guard ("1001" new, "1003" existing).
    virtual QCoro::Task<> editCreateTag() = 0;
    /// Deletes the kind `id` once the user confirmed.
    virtual QCoro::Task<> deleteTagConfirmed(qint64 id) = 0;

    // What the page calls.
    /// The main button and the name field's done key: validates, asks when the change needs a
    /// confirmation, then saves.
    Q_INVOKABLE virtual void updateTag() = 0;
    /// The app bar's delete, behind "1004": asks, then deletes the kind shown.
    Q_INVOKABLE virtual void deleteTag() = 0;
    /// A customer row: the small sheet of their phone, points and card money.
    Q_INVOKABLE virtual void openCustomer(int row) = 0;
    /// Both buttons of the policy prompt: remembers the tick, then moves to the policy.
    Q_INVOKABLE virtual void dialogFunc() = 0;
    Q_INVOKABLE virtual void goBack() = 0;

Q_SIGNALS:
    void formChanged();
    void nameTextChanged();
    void nameErrorChanged();
    void switchesChanged();
    void isVisibleNotiChanged();
    void savingChanged();

protected:
    void setArgument(std::optional<TagDetailArgument> argument);
    void setIsCreate(bool on);
    /// The kind shown; the loaded status and the customers follow it.
    void setTagModel(TagModel model);
    void setNameError(const QString &text);
    void setSaving(bool on);
    /// Both switches as the form's start puts them (past the default kind's lock).
    void setSwitches(bool active, bool isDefaultOn);

    RecordListModel<TagCustomers> m_customers;

private:
    std::optional<TagDetailArgument> m_argument;
    bool m_isCreate = false;
    TagModel m_tagModel;
    bool m_loadedActive = false;
    QString m_nameText;
    QString m_nameError;
    bool m_isActive = true;
    bool m_isDefault = false;
    bool m_isVisibleNoti = false;
    bool m_saving = false;
};

} // namespace qorv::tag
