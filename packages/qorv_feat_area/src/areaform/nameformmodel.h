#pragma once

#include "controller/tablectrl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace qorv {

/// The state an area or table form keeps of its own while its sheet is open: the name it opened
/// with, the typed name and whether it changed (a new area or table always counts as changed),
/// and, for the table form, the name of the controller's form area.
class NameFormModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::TableCtrl *controller READ controller WRITE setController NOTIFY controllerChanged)
    /// The form edits an existing area or table (its delete button shows).
    Q_PROPERTY(bool isEdit READ isEdit WRITE setEdit NOTIFY changedChanged)
    Q_PROPERTY(QString originalName READ originalName WRITE setOriginalName NOTIFY changedChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changedChanged)
    /// The typed name differs from the one the form opened with; always true for a new one.
    Q_PROPERTY(bool changed READ changed NOTIFY changedChanged)
    /// The name of the area of the table form: the entry of the form's area, the all entry's
    /// name when it is not listed.
    Q_PROPERTY(QString areaName READ areaName NOTIFY areaNameChanged)

public:
    using QObject::QObject;

    [[nodiscard]] TableCtrl *controller() const { return m_controller; }
    void setController(TableCtrl *controller);
    [[nodiscard]] bool isEdit() const { return m_isEdit; }
    void setEdit(bool on);
    [[nodiscard]] QString originalName() const { return m_originalName; }
    void setOriginalName(const QString &name);
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] bool changed() const { return !m_isEdit || m_text != m_originalName; }
    [[nodiscard]] QString areaName() const;

Q_SIGNALS:
    void controllerChanged();
    void changedChanged();
    void areaNameChanged();

private:
    QPointer<TableCtrl> m_controller;
    bool m_isEdit = false;
    QString m_originalName;
    QString m_text;
};

} // namespace qorv
