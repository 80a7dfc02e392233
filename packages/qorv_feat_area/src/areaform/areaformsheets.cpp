/*
 * Builds the requests for the area form, the table form and the area picker, and shows them
 * through the UI bus. The two form openers ask their builder first and show nothing when the id is
 * not listed. The table form and the picker share the controller's form area: tableForm sets it,
 * areaPicker starts from it, and pickFormArea hands the choice back through chooseFormArea. The
 * table form therefore has to be built before its picker.
 */
#include "areaformsheets.h"

#include "controller/tablectrl.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcAreaForm, "qorv.area.form")

std::optional<AreaResponse> areaOf(const TableCtrl &ctrl, qint64 areaId)
{
    // Entry 0 is the all entry (id 0): a listed area sits further on.
    const int position = areaId != 0 ? ctrl.getIndexOfAreaById(areaId) : 0;
    // Index 0 also stands for an id that was not found, so it gives no area. An area found at
    // index 2 is returned as a copy of entry 2.
    return position != 0 ? std::optional<AreaResponse>(ctrl.areas().at(position)) : std::nullopt;
}

SheetRequest formSheet(TableCtrl &ctrl, const QUrl &page, QString title, QVariantMap properties)
{
    SheetRequest request;
    request.component = page;
    request.controller = &ctrl;
    request.title = std::move(title);
    request.properties = std::move(properties);
    // A form floats at a third of a desktop's width, as the other small sheets do.
    request.maxWidthFraction = 1.0 / 3.0;
    return request;
}
} // namespace

QUrl AreaFormSheets::areaFormPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Area/qml/areaform/AreaForm.qml"));
}

QUrl AreaFormSheets::tableFormPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Area/qml/areaform/TableForm.qml"));
}

QUrl AreaFormSheets::areaPickerPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Area/qml/areaform/AreaPicker.qml"));
}

std::optional<SheetRequest> AreaFormSheets::areaForm(TableCtrl &ctrl, qint64 areaId)
{
    const bool gas = ctrl.isGasBusiness();
    QString title = gas ? QStringLiteral("table_createShaft") : QStringLiteral("table_createArea");
    // The values of a new area; for an existing one the inserts below replace the id and the name,
    // while the hint stays.
    QVariantMap properties{{QStringLiteral("areaId"), 0}, {QStringLiteral("name"), QString()},
        {QStringLiteral("hint"), gas ? QStringLiteral("table_fillShaftName") : QStringLiteral("table_fillAreaName")}};
    if (areaId != 0) {
        const std::optional<AreaResponse> area = areaOf(ctrl, areaId);
        if (!area) {
            qCWarning(lcAreaForm) << "area" << areaId << "is not listed: its form does not open";
            return std::nullopt;
        }
        title = gas ? QStringLiteral("table_editShaftName") : QStringLiteral("table_editAreaName");
        properties.insert(QStringLiteral("areaId"), area->id);
        properties.insert(QStringLiteral("name"), area->name);
    }
    return formSheet(ctrl, areaFormPage(), title, std::move(properties));
}

std::optional<SheetRequest> AreaFormSheets::tableForm(TableCtrl &ctrl, qint64 areaId, qint64 tableId)
{
    const bool gas = ctrl.isGasBusiness();
    QString title = gas ? QStringLiteral("table_addHose") : QStringLiteral("table_addTable");
    QVariantMap properties{{QStringLiteral("tableId"), 0}, {QStringLiteral("name"), QString()}};
    if (tableId != 0) {
        const std::optional<TableResponse> table = ctrl.tableById(tableId);
        if (!table) {
            qCWarning(lcAreaForm) << "table" << tableId << "is not listed: its form does not open";
            return std::nullopt;
        }
        title = gas ? QStringLiteral("table_editShaft") : QStringLiteral("table_editTable");
        properties.insert(QStringLiteral("tableId"), tableId);
        // A table without a name opens with an empty field.
        properties.insert(QStringLiteral("name"), table->name.value_or(QString()));
    }
    // The form's area is the controller's, set on every opening.
    ctrl.setFormAreaId(areaId);
    return formSheet(ctrl, tableFormPage(), title, std::move(properties));
}

SheetRequest AreaFormSheets::areaPicker(TableCtrl &ctrl)
{
    SheetRequest request = formSheet(ctrl, areaPickerPage(), QString(),
        {{QStringLiteral("startAreaId"), ctrl.formAreaId()}, {QStringLiteral("noAppBar"), true}});
    return request;
}

std::optional<qint64> AreaFormSheets::pickedArea(const TableCtrl &ctrl, const QVariant &closedWith)
{
    bool ok = false;
    const qint64 id = closedWith.toLongLong(&ok);
    // A sheet closed without a choice gives an invalid value, and text that is no number clears
    // ok. An id such as 7 passes only if it is listed now, as the list may have changed while the
    // picker was open.
    if (!closedWith.isValid() || !ok || id == 0 || !areaOf(ctrl, id))
        return std::nullopt;
    return id;
}

QCoro::Task<> AreaFormSheets::openAreaForm(UiBus &ui, TableCtrl &ctrl, qint64 areaId)
{
    if (std::optional<SheetRequest> request = areaForm(ctrl, areaId))
        co_await ui.showSheet(std::move(*request));
}

QCoro::Task<> AreaFormSheets::openTableForm(UiBus &ui, TableCtrl &ctrl, qint64 areaId, qint64 tableId)
{
    if (std::optional<SheetRequest> request = tableForm(ctrl, areaId, tableId))
        co_await ui.showSheet(std::move(*request));
}

QCoro::Task<> AreaFormSheets::pickFormArea(UiBus &ui, TableCtrl &ctrl)
{
    // The controller may be destroyed while the sheet is open. After the await only this guarded
    // pointer may be used, not the ctrl reference.
    const QPointer<TableCtrl> self(&ctrl);
    const QVariant closedWith = co_await ui.showSheet(areaPicker(ctrl));
    if (!self)
        co_return;
    if (const std::optional<qint64> id = pickedArea(*self, closedWith))
        self->chooseFormArea(*id);
}

} // namespace qorv
