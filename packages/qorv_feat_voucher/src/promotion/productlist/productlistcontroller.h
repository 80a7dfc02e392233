#pragma once

#include "controller/basesearchappbarcontroller.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QQmlEngine>

namespace qorv::promotion {

/// The product picker of a promotion tier: the store's products or its product groups, paged
/// and searchable, ticked one kind at a time; rows that another tier already uses are refused
/// with "Sản phẩm khuyến mại đã trùng với điều kiện của giá trị khuyến mại khác" (1 second). The
/// form opens it as a bottom sheet and applies what confirm() closes it with; closing it any other
/// way changes nothing.
///
/// What the sheet binds: rows (roles: isGroup, id, name, unitText, priceText,
/// checked), productType (0 groups, 1 products) with canChooseGroups/canChooseProducts for the two
/// radios, emptyText, searchText/hasSearchText/isSearching (the search field's delay switch,
/// read when the sheet is built); it calls functionSearch, chooseType, toggleRow, onRefresh,
/// onLoadMore and confirm.
class ProductListController : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the promotion form opens the picker")
    Q_PROPERTY(QAbstractListModel *rows READ rowsModel CONSTANT)
    /// 0: product groups are listed; 1: products.
    Q_PROPERTY(int productType READ productType NOTIFY productTypeChanged)
    /// The group radio: only while no product is ticked.
    Q_PROPERTY(bool canChooseGroups READ canChooseGroups NOTIFY selectionChanged)
    /// The product radio: only while no group is ticked.
    Q_PROPERTY(bool canChooseProducts READ canChooseProducts NOTIFY selectionChanged)
    /// "Không có sản phẩm khuyến mại".
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static constexpr int kGroups = 0;
    static constexpr int kProducts = 1;

    [[nodiscard]] virtual QAbstractListModel *rowsModel() = 0;
    [[nodiscard]] virtual int productType() const = 0;
    [[nodiscard]] virtual bool canChooseGroups() const = 0;
    [[nodiscard]] virtual bool canChooseProducts() const = 0;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] virtual int selectedCount() const = 0;

    /// One page of the listed kind; `replace` empties the rows first.
    virtual QCoro::Task<> fetchItems(bool replace) = 0;

    /// The search field changed (or was cleared): page 0 of the text, trimmed.
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    /// A radio: 0 groups, 1 products; refused while the other kind has ticked rows.
    Q_INVOKABLE virtual void chooseType(int type) = 0;
    /// A tap on row `row` (its box or the row): ticks or unticks it unless it is refused.
    Q_INVOKABLE virtual void toggleRow(int row) = 0;
    Q_INVOKABLE virtual void onRefresh() = 0;
    Q_INVOKABLE virtual void onLoadMore() = 0;
    /// The confirm button: closes the sheet with the choice.
    Q_INVOKABLE virtual void confirm() = 0;

Q_SIGNALS:
    void productTypeChanged();
    void selectionChanged();
};

} // namespace qorv::promotion
