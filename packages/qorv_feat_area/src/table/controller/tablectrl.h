#pragma once

#include "model/areabaserequest.h"
#include "model/areapagingrequest.h"
#include "model/arearesponse.h"
#include "models/areatablemodel.h"
#include "models/ordermodelmb.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

/// The table page: the store's areas with their tables and open bills (a gas business's pumps and
/// hoses), the free and busy counts, the area shown, edit mode, what a tap on a table does, and
/// the creation, renaming and deletion of areas and tables.
class TableCtrl : public BaseRefreshGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the table page's route makes its controller")
    /// Entry 0 is "Tất cả" (id 0, every area); the areas of the last answer follow in its order.
    Q_PROPERTY(qorv::RecordListModelBase *areas READ areasModel CONSTANT)
    Q_PROPERTY(int usingTotal READ usingTotal NOTIFY countsChanged)
    Q_PROPERTY(int emptyTotal READ emptyTotal NOTIFY countsChanged)
    /// The counts of the count card: the totals for all areas, else the selected area's.
    Q_PROPERTY(int shownUsingCount READ shownUsingCount NOTIFY countsChanged)
    Q_PROPERTY(int shownEmptyCount READ shownEmptyCount NOTIFY countsChanged)
    Q_PROPERTY(qint64 selectedAreaId READ selectedAreaId NOTIFY selectedAreaIdChanged)
    Q_PROPERTY(qint64 filterAreaId READ filterAreaId WRITE setFilterAreaId NOTIFY filterAreaIdChanged)
    Q_PROPERTY(qint64 formAreaId READ formAreaId NOTIFY formAreaIdChanged)
    Q_PROPERTY(bool isEditMode READ isEditMode NOTIFY isEditModeChanged)
    Q_PROPERTY(bool isGasBusiness READ isGasBusiness CONSTANT)
    /// The order the create-order screen sent back, to be placed on the next table tapped.
    Q_PROPERTY(bool hasCarriedOrder READ hasCarriedOrder NOTIFY carriedOrderChanged)
    /// The open bills of the busy table last tapped, for its bills dialog: {id, position,
    /// totalAmount, createTime} and as the dialog shows them {totalText, timeText}.
    Q_PROPERTY(QVariantList tableBills READ tableBills NOTIFY tableBillsChanged)
    /// The display configuration's "KV" entry is active: the app bar's actions and the phone's
    /// area menu are shown.
    Q_PROPERTY(bool canManage READ canManage CONSTANT)

public:
    /// What a tap on a table did, in the order the rules are tried.
    enum class TapResult {
        Refused,       ///< "1502" is not granted
        EditRefused,   ///< edit mode, a busy table: it cannot change
        EditForm,      ///< edit mode, a free table: its form opens
        HandedBack,    ///< the create-order screen asked for a table: it goes back with it
        CarriedPlaced, ///< the carried order opens on the table
        BillList,      ///< a busy table lists its bills
        NewOrder,      ///< a free table starts a new order
    };
    Q_ENUM(TapResult)

    using BaseRefreshGetxController::BaseRefreshGetxController;

    static constexpr int PageStep = 20;

    [[nodiscard]] RecordListModelBase *areasModel() { return &m_areas; }
    [[nodiscard]] const QList<AreaResponse> &areas() const { return m_areas.items(); }
    [[nodiscard]] int usingTotal() const { return m_usingTotal; }
    [[nodiscard]] int emptyTotal() const { return m_emptyTotal; }
    [[nodiscard]] const QList<int> &usingCountByArea() const { return m_usingCountByArea; }
    [[nodiscard]] const QList<int> &emptyCountByArea() const { return m_emptyCountByArea; }
    [[nodiscard]] int shownUsingCount() const;
    [[nodiscard]] int shownEmptyCount() const;
    [[nodiscard]] qint64 selectedAreaId() const { return m_selectedAreaId; }
    [[nodiscard]] qint64 filterAreaId() const { return m_filterAreaId; }
    void setFilterAreaId(qint64 id);
    [[nodiscard]] qint64 formAreaId() const { return m_formAreaId; }
    void setFormAreaId(qint64 id);
    [[nodiscard]] bool isEditMode() const { return m_isEditMode; }
    [[nodiscard]] virtual bool isGasBusiness() const = 0;
    [[nodiscard]] virtual bool canManage() const = 0;
    [[nodiscard]] bool hasCarriedOrder() const { return m_carriedOrder.keyFromTablePage; }
    [[nodiscard]] const OrderModelMB &carriedOrder() const { return m_carriedOrder; }
    [[nodiscard]] const AreaTableModel &selectedTable() const { return m_selectedTable; }
    [[nodiscard]] QVariantList tableBills() const;
    [[nodiscard]] int areaPageSize() const { return m_request.areaSize; }
    [[nodiscard]] int tablePageSize() const { return m_request.areaUnitSize; }
    /// The query of the last load.
    [[nodiscard]] const AreaPagingRequest &request() const { return m_request; }

    /// A table of the last answer by id.
    [[nodiscard]] std::optional<TableResponse> tableById(qint64 tableId) const;
    /// The first position in `areas` of the area `areaId`; 0 (the all entry) when there is none.
    [[nodiscard]] int getIndexOfAreaById(qint64 areaId) const;

    /// Loads the areas with their tables and open bills and counts them.
    virtual QCoro::Task<> getDataWithPaging() = 0;
    /// Back to 20 areas and 20 tables each, reloaded.
    virtual QCoro::Task<> onRefresh() = 0;
    /// 20 more of each, reloaded.
    virtual QCoro::Task<> onLoadMore() = 0;
    /// The table a tap chose, with its area and the reservation whose customer has arrived.
    virtual void getTable(qint64 areaId, const TableResponse &table) = 0;
    /// The tap on a table, after getTable.
    virtual TapResult funcOnTapTable(bool isBusy, qint64 areaId, const TableResponse &table) = 0;
    /// Opens "/createorder" for the selected table, continuing `item` when given.
    virtual QCoro::Task<> gotoCreateOrderPage(std::optional<OrderModelMB> item = std::nullopt) = 0;
    /// Continues one open bill, read in full.
    virtual QCoro::Task<> viewOrderDetail(qint64 billId) = 0;
    /// The area form's submit: a new area (`areaId` 0) or a new name; nothing unless changed.
    virtual QCoro::Task<> funcCreateUpdateArea(qint64 areaId, QString name) = 0;
    /// The area form's delete, after the user confirms.
    virtual QCoro::Task<> deleteAreaConfirmed(qint64 areaId) = 0;
    /// The table form's submit: a new table (`tableId` 0) of the form's area, or a new name.
    virtual QCoro::Task<> createUpdateTable(qint64 tableId, QString name) = 0;
    /// The table form's delete, after the user confirms.
    virtual QCoro::Task<> deleteTableConfirmed(qint64 tableId) = 0;

    // What the page calls.
    Q_INVOKABLE void refresh() { onRefresh(); }
    Q_INVOKABLE void loadMore() { onLoadMore(); }
    /// A tap on the table `tableId` of the area `areaId`'s tile.
    Q_INVOKABLE void tapTable(qint64 areaId, qint64 tableId);
    /// The bills dialog: continue the bill at `row`, or start a further bill on the table.
    Q_INVOKABLE void continueBill(int row);
    Q_INVOKABLE void createNewBill() { gotoCreateOrderPage(); }
    /// The app bar's pencil or close button, behind "1503".
    Q_INVOKABLE virtual void toggleEditMode() = 0;
    /// The area strip and the side list: shows the area (0: all).
    Q_INVOKABLE void selectArea(qint64 areaId);
    /// The forms' buttons; a delete asks first.
    Q_INVOKABLE void submitArea(qint64 areaId, const QString &name) { funcCreateUpdateArea(areaId, name); }
    Q_INVOKABLE virtual void deleteArea(qint64 areaId) = 0;
    Q_INVOKABLE void submitTable(qint64 tableId, const QString &name) { createUpdateTable(tableId, name); }
    Q_INVOKABLE virtual void deleteTable(qint64 tableId) = 0;
    /// The new-table form's area, chosen in the area picker.
    Q_INVOKABLE void chooseFormArea(qint64 areaId) { setFormAreaId(areaId); }
    /// The forms' sheets: the area form (0: a new area), the table form (0: a new table of
    /// `areaId`) and the new-table form's area picker, whose choice becomes `formAreaId`.
    Q_INVOKABLE void openAreaForm(qint64 areaId = 0);
    Q_INVOKABLE void openTableForm(qint64 areaId, qint64 tableId = 0);
    Q_INVOKABLE void pickFormArea();
    /// A busy tile's lines: {busy, billCount, age, sum}; a free table's {busy: false}.
    Q_INVOKABLE virtual QVariantMap tableTile(qint64 tableId) const = 0;
    /// The area title's free count, "Còn trống: 07".
    Q_INVOKABLE QString areaFreeText(qint64 areaId) const;
    /// A card of the bills dialog: the dialog closes and the bill at `row` continues.
    Q_INVOKABLE virtual void pickBill(int row) = 0;
    /// The phone's area menu: the area picker in a sheet; when it closes, whatever its result, the
    /// highlight goes back to the area shown.
    Q_INVOKABLE virtual void openAreaMenu() = 0;
    /// The area picker's apply: the position in `areas` of the highlighted area, or -1 when the
    /// picker closes without a result (the highlighted area went with a reload; from the new-table
    /// form, nothing highlighted). From the menu the screen then shows that area (0: all).
    Q_INVOKABLE int applyFilter(bool isFromTableForm);
    /// The app bar's add: the new-area form, behind "1501".
    Q_INVOKABLE virtual void addArea() = 0;
    /// The area picker's edit list, in a sheet titled "Chỉnh sửa".
    Q_INVOKABLE virtual void openAreaEditList() = 0;

Q_SIGNALS:
    void countsChanged();
    void selectedAreaIdChanged();
    void filterAreaIdChanged();
    void formAreaIdChanged();
    void isEditModeChanged();
    void carriedOrderChanged();
    void tableBillsChanged();
    /// A busy table was tapped: its bills dialog opens over `tableBills`.
    void billListRequested();

protected:
    void setSelectedAreaId(qint64 id);
    void setEditMode(bool on);
    void setCarriedOrder(OrderModelMB order);
    void setTableBills(QList<UsingBillResponse> bills);
    /// The all entry alone and every count 0 (positions for `areaPageSize` areas).
    void clearData();
    /// The counts of each area of the answer, then the totals.
    void countStatNumber();

    RecordListModel<AreaResponse> m_areas;
    QList<int> m_usingCountByArea = QList<int>(50, 0);
    QList<int> m_emptyCountByArea = QList<int>(50, 0);
    AreaPagingRequest m_request;
    AreaTableModel m_selectedTable;
    QList<UsingBillResponse> m_tableBills;

private:
    int m_usingTotal = 0;
    int m_emptyTotal = 0;
    qint64 m_selectedAreaId = 0;
    qint64 m_filterAreaId = 0;
    qint64 m_formAreaId = 0;
    bool m_isEditMode = false;
    OrderModelMB m_carriedOrder;
};

} // namespace qorv
