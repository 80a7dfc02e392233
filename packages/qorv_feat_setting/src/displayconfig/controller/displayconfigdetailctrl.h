#pragma once

#include "displayconfigchildmodel.h"
#include "model/displayconfiginfo.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>

namespace qorv {

/// The detail of one top-level function: its switch and name, its sub-functions' switches, names
/// and order, and the save of the whole record.
class DisplayConfigDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(bool hasParent READ hasParent NOTIFY parentChanged)
    /// The function's name as loaded (the phone page's title).
    Q_PROPERTY(QString parentTitle READ parentTitle NOTIFY parentChanged)
    Q_PROPERTY(bool parentHiddenAble READ parentHiddenAble NOTIFY parentChanged)
    Q_PROPERTY(bool parentRenameAble READ parentRenameAble NOTIFY parentChanged)
    Q_PROPERTY(QString parentName READ parentName WRITE setParentName NOTIFY parentNameChanged)
    Q_PROPERTY(bool parentActive READ parentActive NOTIFY parentActiveChanged)
    Q_PROPERTY(qorv::DisplayConfigChildModel *children READ childrenModel CONSTANT)
    /// The row whose name is being edited: -1 the function's own row, 0.. a sub-function's,
    /// NoRow none.
    Q_PROPERTY(int editingIndex READ editingIndex NOTIFY editingIndexChanged)

public:
    static constexpr int ParentRow = -1;
    static constexpr int NoRow = -2;

    using BaseGetxController::BaseGetxController;

    [[nodiscard]] bool hasParent() const { return m_parent.has_value(); }
    [[nodiscard]] QString parentTitle() const { return m_parent ? m_parent->displayName : QString(); }
    [[nodiscard]] bool parentHiddenAble() const { return m_parent && m_parent->isHiddenAble; }
    [[nodiscard]] bool parentRenameAble() const { return m_parent && m_parent->isRenameAble; }
    [[nodiscard]] QString parentName() const { return m_parentName; }
    void setParentName(const QString &text);
    [[nodiscard]] bool parentActive() const { return m_parentActive; }
    [[nodiscard]] DisplayConfigChildModel *childrenModel() { return &m_children; }
    [[nodiscard]] const DisplayConfigChildModel &children() const { return m_children; }
    [[nodiscard]] int editingIndex() const { return m_editingIndex; }
    [[nodiscard]] const std::optional<DisplayConfigInfo> &record() const { return m_record; }
    [[nodiscard]] const std::optional<DisplayConfigModel> &parent() const { return m_parent; }
    [[nodiscard]] std::optional<int> startPosition() const { return m_startPosition; }

    /// Loads a top-level function and its sub-functions, dropping any unsaved edit.
    virtual void initData(const DisplayConfigArgument &argument) = 0;
    /// Moves a sub-function when a drag ends; `newIndex` counts the dragged row's own slot.
    Q_INVOKABLE virtual void reorder(int oldIndex, int newIndex) = 0;
    Q_INVOKABLE virtual void updateChildActiveStatus(bool on, int index) = 0;
    Q_INVOKABLE virtual void updateParentActiveStatus(bool on) = 0;
    Q_INVOKABLE virtual void setChildName(int index, const QString &text) = 0;
    /// A renamable row's name was tapped: it becomes an input.
    Q_INVOKABLE virtual void startEditing(int index) = 0;
    /// The row's input lost the focus: an empty name goes back to the loaded one.
    Q_INVOKABLE virtual void finishEditing(int index) = 0;
    [[nodiscard]] virtual bool isDataValid() const = 0;
    /// The record to save, from the loaded one and the edits.
    [[nodiscard]] virtual DisplayConfigInfo getRequest() const = 0;
    /// Validates, saves and publishes the record.
    virtual QCoro::Task<> submit() = 0;
    /// The save button: passes the action guard (permission "3002") before submitting.
    Q_INVOKABLE virtual void save() = 0;

    /// The name inputs' rule: a text that is not blank. Empty when valid, else the message key.
    Q_INVOKABLE static QString validateName(const QString &text);

Q_SIGNALS:
    void parentChanged();
    void parentNameChanged();
    void parentActiveChanged();
    void editingIndexChanged();

protected:
    void setParentActive(bool on);
    void setEditingIndex(int index);

    std::optional<int> m_startPosition;
    std::optional<DisplayConfigInfo> m_record;
    std::optional<DisplayConfigModel> m_parent;
    QString m_parentName;
    DisplayConfigChildModel m_children;

private:
    bool m_parentActive = false;
    int m_editingIndex = NoRow;
};

} // namespace qorv
