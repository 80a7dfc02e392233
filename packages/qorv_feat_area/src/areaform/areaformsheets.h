#pragma once

#include "platform/uibus/uibus.h"

#include <QCoroTask>
#include <QUrl>

#include <optional>

namespace qorv {

class TableCtrl;

/// How the table page opens the area form, the table form and the table form's area picker: each
/// is a sheet over the table controller, titled and worded for the business (pumps and hoses for a
/// gas one).
class AreaFormSheets
{
public:
    [[nodiscard]] static QUrl areaFormPage();
    [[nodiscard]] static QUrl tableFormPage();
    [[nodiscard]] static QUrl areaPickerPage();

    /// The area form: a new area (`areaId` 0) or an existing one to rename or delete; nothing when
    /// that area is not among the controller's areas.
    [[nodiscard]] static std::optional<SheetRequest> areaForm(TableCtrl &ctrl, qint64 areaId);
    /// The table form: a new table (`tableId` 0) of the area `areaId`, or an existing one.
    [[nodiscard]] static std::optional<SheetRequest> tableForm(TableCtrl &ctrl, qint64 areaId, qint64 tableId);
    /// The area picker of the new-table form, starting from the form's area.
    [[nodiscard]] static SheetRequest areaPicker(TableCtrl &ctrl);

    /// The area the picker closed with: a real area (never the "all" entry) still in the list.
    [[nodiscard]] static std::optional<qint64> pickedArea(const TableCtrl &ctrl, const QVariant &closedWith);

    static QCoro::Task<> openAreaForm(UiBus &ui, TableCtrl &ctrl, qint64 areaId);
    static QCoro::Task<> openTableForm(UiBus &ui, TableCtrl &ctrl, qint64 areaId, qint64 tableId);
    /// Opens the picker; its choice becomes the form's area, no choice changes nothing.
    static QCoro::Task<> pickFormArea(UiBus &ui, TableCtrl &ctrl);
};

} // namespace qorv
