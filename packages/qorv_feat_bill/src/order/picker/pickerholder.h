#pragma once

#include "controller/services.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// What the group page and the customer picker hold their controller by. The selling screen
/// opens them by their address with plain properties, so each page makes its own controller
/// when it is built (registered by type while the page lives, one per opening); the
/// controller's result goes to the overlay as it is (a group id, a CustomerResponse), not
/// through the page's script values.
class PickerHolder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    /// The sheet's id in the overlay (0 for a page shown otherwise).
    Q_PROPERTY(int sheetId READ sheetId WRITE setSheetId NOTIFY sheetIdChanged)

public:
    explicit PickerHolder(const Services &services, QObject *parent = nullptr);

    [[nodiscard]] int sheetId() const { return int(m_sheetId); }
    void setSheetId(int sheetId);

    void classBegin() override { }

Q_SIGNALS:
    void sheetIdChanged();
    void controllerChanged();
    /// The controller is done with a page that is not the overlay's: its page closes with
    /// `result`.
    void closeRequested(const QVariant &result);

protected:
    /// Where the controller's `closeRequested` goes.
    void close(const QVariant &result);

    const Services &m_services;

private:
    quint64 m_sheetId = 0;
};

} // namespace qorv
