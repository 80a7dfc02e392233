#pragma once

#include "controller/services.h"
#include "models/shiftactionenum.h"
#include "shiftinputmodel.h"

#include <QCoroTask>
#include <QUrl>

#include <optional>

namespace qorv {

/// Opening and closing a cash shift both start with the cash counted and a note: a controller
/// that mixes this in opens the shift money sheet and receives what it closes with.
class ShiftInputMoneyMixin
{
public:
    /// `services`: those of the controller that mixes this in; the sheet's controller gets them.
    explicit ShiftInputMoneyMixin(const Services &services = Services::process())
        : m_sheetServices(services)
    {
    }
    virtual ~ShiftInputMoneyMixin() = default;

    /// Opens the sheet for `action` (a third of the window wide on desktop platforms) with its
    /// own ShiftInputMoneyCtrl, registered while it is open; completes with the amount and note,
    /// or nothing when the sheet is dismissed.
    QCoro::Task<std::optional<ShiftInputModel>> showMoneyInput(ShiftActionEnum action);

    /// The sheet's page.
    [[nodiscard]] static QUrl sheetPage()
    {
        return QUrl(QStringLiteral("qrc:/Qorv/Shift/qml/shift/component/ShiftInputMoneySheet.qml"));
    }

private:
    const Services m_sheetServices;
};

} // namespace qorv
