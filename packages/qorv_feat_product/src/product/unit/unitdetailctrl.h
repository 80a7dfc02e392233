#pragma once

#include "model/unitresponse.h"
#include "unit/unitrequest.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QVariantMap>

#include <optional>

namespace qorv::product {

/// The unit creation sheet's state and action: the one name field and the create button. One per
/// opening of the sheet; a created unit closes the sheet with it as the result.
class UnitDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the opener of the unit sheet")
    Q_PROPERTY(QString unitName READ unitName WRITE setUnitName NOTIFY unitNameChanged)
    /// The name field's refusal (its label and "must not be empty"), "" while none.
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    /// The sheet creates a unit; its button reads "add unit" (only creation exists today).
    Q_PROPERTY(bool isCreate READ isCreate CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    [[nodiscard]] QString unitName() const { return m_unitName; }
    void setUnitName(const QString &name);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] bool isCreate() const { return m_isCreate; }

    /// The sheet it closes on success; 0 when it is not shown in one (tests).
    void setSheetId(quint64 id) { m_sheetId = id; }
    [[nodiscard]] quint64 sheetId() const { return m_sheetId; }

    /// The create button: checks the name, then sends it.
    Q_INVOKABLE virtual void createUnit() = 0;
    /// The body of the creation from the form: the session user's store, the name without blanks
    /// around it; nothing without a store.
    [[nodiscard]] virtual std::optional<UnitRequest> createUnitRequest() const = 0;
    /// Sends the body; the created unit, or nothing when refused or unanswered.
    virtual QCoro::Task<std::optional<UnitResponse>> unitRequest(UnitRequest request) = 0;

Q_SIGNALS:
    void unitNameChanged();
    void nameErrorChanged();
    /// A unit was created (as a map of its record); the sheet closes with the same map.
    void created(const QVariantMap &unit);

protected:
    void setNameError(const QString &error);

    QString m_unitName;
    QString m_nameError;
    bool m_isCreate = true;
    quint64 m_sheetId = 0;
};

} // namespace qorv::product
