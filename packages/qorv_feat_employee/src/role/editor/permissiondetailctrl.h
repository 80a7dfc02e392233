#pragma once

#include "model/permissionallrespone.h"
#include "model/permissionrolerequest.h"
#include "model/permissionrolerespone.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::employee {

/// One role in the editor: its code, its name and its permissions as a tree of tick boxes, or
/// the empty form of a new role. It creates, updates, duplicates and deletes roles; a built-in
/// role (store 0) is read-only. On a phone it is "/permission_detail"; on a tablet or desktop
/// the frame's right-hand column, which the role list feeds through `getArguments`.
class PermissionDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the staff routes make their controllers")
    /// None: no role chosen yet (the prompt shows); true: a new role; false: an existing one.
    Q_PROPERTY(QVariant isCreate READ isCreateValue NOTIFY stateChanged)
    /// A role is chosen (new or existing).
    Q_PROPERTY(bool hasRole READ hasRole NOTIFY stateChanged)
    /// An existing role is shown (not a new one).
    Q_PROPERTY(bool isExisting READ isExisting NOTIFY stateChanged)
    /// The role may be changed: a new role, or one of the store's own.
    Q_PROPERTY(bool isEditable READ isEditable NOTIFY stateChanged)
    /// The app bar's title key: none, "permission_createPermission" or "permission_updatePermission".
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    /// The save button's key: "permission_add" or "permission_update".
    Q_PROPERTY(QString saveText READ saveText NOTIFY stateChanged)
    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY fieldsChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY fieldsChanged)
    /// Each field's message after a save was tried (empty when it passes).
    Q_PROPERTY(QString codeError READ codeError NOTIFY fieldsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY fieldsChanged)
    /// The groups of the tree; each row's record is a PermissionAllRespone's keys (children
    /// included; `checked` none for a partly ticked group).
    Q_PROPERTY(qorv::RecordListModelBase *permissionTree READ treeModel CONSTANT)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// A save or a delete is on its way (a second press does nothing).
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kCodeSave = QStringLiteral("0203");
    static inline const QString kCodeDelete = QStringLiteral("0204");
    static inline const QString kCodeCreate = QStringLiteral("0201");

    [[nodiscard]] std::optional<bool> isCreate() const { return m_isCreate; }
    [[nodiscard]] QVariant isCreateValue() const { return m_isCreate ? QVariant(*m_isCreate) : QVariant(); }
    [[nodiscard]] bool hasRole() const { return m_isCreate.has_value(); }
    [[nodiscard]] bool isExisting() const { return m_isCreate == false; }
    [[nodiscard]] bool isEditable() const { return m_isEditable; }
    [[nodiscard]] std::optional<qint64> roleId() const { return m_roleId; }
    [[nodiscard]] const PermissionRoleRespone &role() const { return m_role; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveText() const;
    [[nodiscard]] QString codeText() const { return m_code; }
    [[nodiscard]] QString nameText() const { return m_name; }
    void setCodeText(const QString &text);
    void setNameText(const QString &text);
    [[nodiscard]] QString codeError() const { return m_codeError; }
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] RecordListModelBase *treeModel() { return &m_tree; }
    [[nodiscard]] const QList<PermissionAllRespone> &permissionTree() const { return m_tree.items(); }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool isSaving() const { return m_saving; }

    /// The body a save sends from the form and the ticks.
    [[nodiscard]] virtual PermissionRoleRequest roleRequest() const = 0;

    /// Loads the tree (once per controller).
    virtual QCoro::Task<> getAllPermission() = 0;
    /// Chooses the role to show: on a phone the route's id, on a tablet or desktop `id` (none:
    /// nothing chosen yet); 0 is a new role.
    virtual void getArguments(std::optional<qint64> id = std::nullopt) = 0;
    virtual QCoro::Task<> getRoleById() = 0;
    /// The fields and the ticks from the role read.
    virtual void initData() = 0;
    /// Empties the fields and unticks the tree.
    virtual void resetData() = 0;
    virtual QCoro::Task<> updatePermission() = 0;
    virtual QCoro::Task<> deleteFunc() = 0;

    // What the page calls.
    /// The tick box of the group at `row`.
    Q_INVOKABLE virtual void onTapParent(int row) = 0;
    /// The tick box of the child `child` of the group at `row`.
    Q_INVOKABLE virtual void onTapChild(int row, int child) = 0;
    /// A tap on the group's row: shows or hides its children.
    Q_INVOKABLE void toggleCollapsed(int row);
    /// The save button.
    Q_INVOKABLE void save() { updatePermission(); }
    /// The Duplicate button: the shown role becomes a new one with the same ticks.
    Q_INVOKABLE virtual void duplicatePermission() = 0;
    /// The app bar's delete: asks, then deletes the role shown.
    Q_INVOKABLE virtual void deletePermission() = 0;
    Q_INVOKABLE void openRole(qint64 id) { getArguments(id); }

Q_SIGNALS:
    void stateChanged();
    void fieldsChanged();
    void savingChanged();

protected:
    void setState(std::optional<bool> isCreate, bool editable);
    void setRoleId(std::optional<qint64> id) { m_roleId = id; }
    void setRole(PermissionRoleRespone role) { m_role = std::move(role); }
    void setSaving(bool on);
    /// Both texts at once, their messages cleared.
    void setFields(const QString &code, const QString &name);
    void setErrors(const QString &code, const QString &name);
    void setTree(QList<PermissionAllRespone> tree) { m_tree.setItems(std::move(tree)); }
    /// Changes the tree's groups in place (each changed row is redrawn).
    template<class F> void editTree(F &&change)
    {
        QList<PermissionAllRespone> tree = m_tree.items();
        change(tree);
        for (int row = 0; row < tree.size(); ++row) {
            if (!(tree.at(row) == m_tree.at(row)))
                m_tree.replace(row, tree.at(row));
        }
    }

private:
    std::optional<bool> m_isCreate;
    bool m_isEditable = false;
    std::optional<qint64> m_roleId;
    PermissionRoleRespone m_role;
    RecordListModel<PermissionAllRespone> m_tree;
    QString m_code;
    QString m_name;
    QString m_codeError;
    QString m_nameError;
    bool m_saving = false;
};

} // namespace qorv::employee
