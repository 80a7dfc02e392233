#pragma once

#include "controller/tablectrl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

namespace qorv {

/// The new-table form's area picker: the store's areas (never the "all" entry), the one
/// highlighted, which starts as the form's area, and whether it can be applied. The highlight is
/// the picker's own: the table page's filter is left alone.
class AreaPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::TableCtrl *controller READ controller WRITE setController NOTIFY areasChanged)
    /// The form's area when the picker opened; highlighted when it is a listed area.
    Q_PROPERTY(qint64 startAreaId READ startAreaId WRITE setStartAreaId NOTIFY startAreaIdChanged)
    Q_PROPERTY(qint64 highlightedId READ highlightedId NOTIFY highlightedIdChanged)
    /// An area is highlighted: applying hands it to the form.
    Q_PROPERTY(bool canApply READ canApply NOTIFY highlightedIdChanged)
    /// {id, name} of each area, in the list's order.
    Q_PROPERTY(QVariantList areas READ areas NOTIFY areasChanged)

public:
    using QObject::QObject;

    [[nodiscard]] TableCtrl *controller() const { return m_controller; }
    void setController(TableCtrl *controller);
    [[nodiscard]] qint64 startAreaId() const { return m_startAreaId; }
    void setStartAreaId(qint64 id);
    [[nodiscard]] qint64 highlightedId() const { return m_highlightedId; }
    [[nodiscard]] bool canApply() const { return m_highlightedId != 0; }
    [[nodiscard]] QVariantList areas() const;

    /// A tap on an area's button.
    Q_INVOKABLE void highlight(qint64 areaId);

Q_SIGNALS:
    void startAreaIdChanged();
    void highlightedIdChanged();
    void areasChanged();
    /// The highlighted area left the list (it was deleted): the picker closes without a result.
    void highlightedAreaGone();

private:
    [[nodiscard]] bool isListed(qint64 areaId) const;
    void setHighlightedId(qint64 id);
    void onLoadCounted();

    QPointer<TableCtrl> m_controller;
    qint64 m_startAreaId = 0;
    qint64 m_highlightedId = 0;
};

} // namespace qorv
