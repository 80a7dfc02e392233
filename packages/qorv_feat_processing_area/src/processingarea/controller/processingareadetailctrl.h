#pragma once

#include "model/createupdatearearequest.h"
#include "model/productareamodel.h"
#include "productarealistmodel.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/areamodel.h"

#include <QCoroTask>

namespace qorv {

class ProcessingAreaCtrl;

/// One processing area's form: its name, state and setting and the product units it holds, for
/// a new area (none selected) or an existing one; on the tablet-and-desktop layout it starts on a
/// placeholder. Removing a product or picking products changes only the form: the next save
/// sends them.
class ProcessingAreaDetailCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the processing-area routes make their controllers")
    /// The placeholder ("Nhấn vào khu vực để xem chi tiết") instead of the form.
    Q_PROPERTY(bool showDefaultScreen READ showDefaultScreen NOTIFY modeChanged)
    /// An existing area is edited; false: a new one is created.
    Q_PROPERTY(bool hasSelectedArea READ hasSelectedArea NOTIFY modeChanged)
    Q_PROPERTY(qint64 selectedAreaId READ selectedAreaId NOTIFY modeChanged)
    /// The app bar's title: empty on the placeholder, "Thêm mới khu vực" or "Chi tiết khu vực".
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    /// The save bar's text: "Thêm mới khu vực" or "Cập nhật".
    Q_PROPERTY(QString saveButtonText READ saveButtonText NOTIFY modeChanged)
    /// The tablet-and-desktop layout: the form is a pane beside the list, with no back button.
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The name field's text.
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameTextChanged)
    /// The name field's validation message after a refused save ("Tên khu vực không được để
    /// trống!"); empty otherwise.
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    /// The wire codes: state 1 active, 0 inactive, -1 deleted; setting 0 printer, 1 kitchen, 2 both.
    Q_PROPERTY(int state READ stateCode NOTIFY stateChanged)
    Q_PROPERTY(int setting READ settingCode NOTIFY settingChanged)
    /// Products can be added only to an active area.
    Q_PROPERTY(bool showAddProductButton READ showAddProductButton NOTIFY stateChanged)
    /// The products shown: the working list filtered by the local search. Each row's record is
    /// {id, comId, processingAreaId, productProductUnitId, code2, name, unit, selected}.
    Q_PROPERTY(qorv::RecordListModelBase *products READ productsModel CONSTANT)
    /// The form differs from the area as loaded (a new area: never).
    Q_PROPERTY(bool isDataChanged READ isDataChanged NOTIFY formChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    /// The route argument's key that opens the tablet pane on the placeholder (true) or on an
    /// empty create form (false).
    static inline const QString kShowDefaultScreen = QStringLiteral("showDefaultScreen");

    [[nodiscard]] bool showDefaultScreen() const { return m_showDefaultScreen; }
    [[nodiscard]] bool hasSelectedArea() const { return m_selectedArea.has_value(); }
    [[nodiscard]] qint64 selectedAreaId() const { return m_selectedArea ? m_selectedArea->id : 0; }
    [[nodiscard]] const std::optional<AreaModel> &selectedArea() const { return m_selectedArea; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveButtonText() const;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] QString nameText() const { return m_nameText; }
    void setNameText(const QString &text);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] AreaStatusEnum state() const { return m_state; }
    [[nodiscard]] AreaSettingEnum setting() const { return m_setting; }
    [[nodiscard]] int stateCode() const;
    [[nodiscard]] int settingCode() const;
    [[nodiscard]] bool showAddProductButton() const { return m_state == AreaStatusEnum::active; }
    [[nodiscard]] RecordListModelBase *productsModel() { return &m_products; }
    /// The products shown, the working list (saved with the next save) and the list as loaded.
    [[nodiscard]] const QList<ProductAreaModel> &displayedList() const { return m_products.items(); }
    [[nodiscard]] const QList<ProductAreaModel> &workingList() const { return m_workingList; }
    [[nodiscard]] const QList<ProductAreaModel> &loadedList() const { return m_loadedList; }
    [[nodiscard]] bool isDataChanged() const;

    /// The registered list controller, or none.
    [[nodiscard]] virtual ProcessingAreaCtrl *processingAreaCtrl() const = 0;
    /// The body of a save from the form, with the session's store.
    [[nodiscard]] virtual CreateUpdateAreaRequest createUpdateRequest() const = 0;

    /// Reads the selected area and its products; an answer for an area no longer selected is
    /// dropped.
    virtual QCoro::Task<> fetchAreaDetail() = 0;
    /// Puts `area`'s name, state and setting and `products` into the form, when `area` is the
    /// selected one.
    void mapDataToUI(const std::optional<AreaModel> &area, const QList<ProductAreaModel> &products = {});
    /// Switches the form to `area`, or to a new area (tablet-and-desktop layout).
    virtual void selectArea(std::optional<AreaModel> area) = 0;
    /// Empties the form: no name, no search, active, printer, no products.
    void resetController();
    /// Rebuilds the shown products from the working list and the search text (no request).
    void filterListProduct();
    /// The working list becomes `products`, in their order (the picker's done).
    void updateListProductOfArea(const QList<ProductAreaModel> &products);
    /// The save: validated, then created or updated.
    virtual QCoro::Task<> saveArea() = 0;
    /// The delete after the user confirmed.
    virtual QCoro::Task<> deleteAreaConfirmed() = 0;
    /// The product `id` leaves the working list after the user confirmed (the last product of an
    /// existing area is refused).
    void removeProductConfirmed(qint64 id);
    virtual QCoro::Task<> refresh() = 0;

    // What the page calls.
    /// The save bar: "1201" for a new area, "1203" for an existing one.
    Q_INVOKABLE virtual void createUpdateArea() = 0;
    /// The app bar's delete, behind "1204": asks, then deletes.
    Q_INVOKABLE virtual void deleteArea() = 0;
    /// A row's delete icon: asks, then removes the product `id` from the form.
    Q_INVOKABLE virtual void deleteProductArea(qint64 id) = 0;
    /// The local search over the area's products.
    Q_INVOKABLE void filter(const QString &text);
    Q_INVOKABLE void functionSearch(const QString &text) { filter(text); }
    /// The add button: the product picker in the bottom sheet "Danh sách sản phẩm".
    Q_INVOKABLE virtual void openAddProductBottomSheet() = 0;
    Q_INVOKABLE void onRefresh() { refresh(); }
    /// The products come whole: load-more only ends its indicator.
    Q_INVOKABLE void onLoadMore() { loadMoreCompleted(false); }
    /// The phone page's back: leaves at once, or asks first while the form holds unsaved changes.
    Q_INVOKABLE virtual void goBack() = 0;

Q_SIGNALS:
    void modeChanged();
    void nameTextChanged();
    void nameErrorChanged();
    void stateChanged();
    void settingChanged();
    void formChanged();

protected:
    void setSelectedArea(std::optional<AreaModel> area);
    void setShowDefaultScreen(bool on);
    void setNameError(const QString &text);
    void setState(AreaStatusEnum state);
    void setSetting(AreaSettingEnum setting);
    void setWorkingList(QList<ProductAreaModel> products);
    void setLoadedList(QList<ProductAreaModel> products);

    ProductAreaListModel m_products;

private:
    std::optional<AreaModel> m_selectedArea;
    bool m_showDefaultScreen = false;
    QString m_nameText;
    QString m_nameError;
    AreaStatusEnum m_state = AreaStatusEnum::active;
    AreaSettingEnum m_setting = AreaSettingEnum::printer;
    QList<ProductAreaModel> m_workingList;
    QList<ProductAreaModel> m_loadedList;
};

} // namespace qorv
