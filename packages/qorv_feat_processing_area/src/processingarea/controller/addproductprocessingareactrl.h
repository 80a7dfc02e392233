#pragma once

#include "model/productareamodel.h"
#include "model/productarearequest.h"
#include "productarealistmodel.h"

#include "controller/basesearchappbarcontroller.h"

#include <QCoroTask>

namespace qorv {

class ProcessingAreaDetailCtrl;

/// The product picker of an area's form: pages of 10 of the store's product units, searched on
/// the back-end, ticked into a selection that starts as the form's products. The last ticked
/// comes first; done hands the selection to the form.
class AddProductProcessingAreaCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the area form opens the picker")
    /// The product units loaded so far; each row's record is {id, comId, processingAreaId,
    /// productProductUnitId, code2, name, unit, selected}.
    Q_PROPERTY(qorv::RecordListModelBase *products READ productsModel CONSTANT)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static constexpr int PageSize = 10;

    [[nodiscard]] RecordListModelBase *productsModel() { return &m_products; }
    [[nodiscard]] const QList<ProductAreaModel> &products() const { return m_products.items(); }
    /// The chosen units, the last ticked first.
    [[nodiscard]] const QList<ProductAreaModel> &selection() const { return m_selection; }
    [[nodiscard]] int selectedCount() const { return int(m_selection.size()); }

    /// The registered detail controller, or none.
    [[nodiscard]] virtual ProcessingAreaDetailCtrl *processingAreaDetailCtrl() const = 0;
    /// The query of the current page and search text, with the session's store.
    [[nodiscard]] virtual ProductAreaRequest productListRequest() const = 0;

    virtual QCoro::Task<> getListProductToAdd(bool isLoadmore = false) = 0;
    virtual QCoro::Task<> search() = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;
    /// Ticks each of `products` whose unit the selection holds (a selection that is empty leaves them).
    void checkSelectWithOldList(QList<ProductAreaModel> &products) const;
    /// Adds `product` to the front of the selection when it is ticked, else removes its unit.
    void updateListProductTemp(const ProductAreaModel &product);

    // What the sheet calls.
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// The search field's (debounced) text or its clear button: page 0 of the back-end search.
    Q_INVOKABLE void functionSearch(const QString &text);
    /// A tap on the row or its checkbox.
    Q_INVOKABLE void toggleProduct(int row);
    /// "Bỏ chọn tất cả": nothing chosen, also of units not loaded or not found by the search.
    Q_INVOKABLE void unSelectAll();
    /// "Xong": the selection becomes the form's products, and the sheet closes.
    Q_INVOKABLE virtual void submit() = 0;

Q_SIGNALS:
    void selectionChanged();

protected:
    void setSelection(QList<ProductAreaModel> selection);

    ProductAreaListModel m_products;

private:
    QList<ProductAreaModel> m_selection;
};

} // namespace qorv
