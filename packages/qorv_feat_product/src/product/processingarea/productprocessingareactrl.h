#pragma once

#include "models/arearequest.h"
#include "models/processingareamodel.h"
#include "models/recordlistmodel.h"

#include "controller/basesearchappbarcontroller.h"

#include <QCoroTask>

namespace qorv::product {

/// The processing-area picker of the product form and of a conversion unit: the store's active
/// areas, 10 a page, searched by name on the back-end, and one working choice that starts as the
/// caller's area and can be cleared. Only "Xong" hands the choice back, as {"selectedArea": area
/// or none}; the caller's area is never touched while the picker is open.
class ProductProcessingAreaCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product form opens the picker")
    /// The areas loaded so far, in the back-end's order; each row's record is {id, name}.
    Q_PROPERTY(qorv::RecordListModelBase *areas READ areasModel CONSTANT)
    /// The working choice's id, 0 when none is chosen.
    Q_PROPERTY(qint64 selectedAreaId READ selectedAreaId NOTIFY selectedAreaChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static constexpr int PageSize = 10;
    static inline const QString kResultKey = QStringLiteral("selectedArea");

    [[nodiscard]] RecordListModelBase *areasModel() { return &m_areas; }
    [[nodiscard]] const QList<ProcessingAreaModel> &areas() const { return m_areas.items(); }
    [[nodiscard]] const std::optional<ProcessingAreaModel> &initialArea() const { return m_initialArea; }
    [[nodiscard]] const std::optional<ProcessingAreaModel> &selectedArea() const { return m_selectedArea; }
    [[nodiscard]] qint64 selectedAreaId() const { return m_selectedArea ? m_selectedArea->id : 0; }

    /// The query of the current page and search text, with the session's store.
    [[nodiscard]] virtual AreaRequest areaRequest() const = 0;
    virtual QCoro::Task<> getProcessingAreaList(bool isLoadmore = false) = 0;
    virtual QCoro::Task<> search() = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;
    /// Opens the management screens and reloads the list when they close.
    virtual QCoro::Task<> createProcessingArea() = 0;

    /// The sheet's result for a choice: {"selectedArea": {id, name}} or {"selectedArea": null}.
    [[nodiscard]] static QVariantMap resultMap(const std::optional<ProcessingAreaModel> &area);
    /// What a caller does with a closed sheet's result: nothing when it is not a result map (the
    /// sheet was closed without "Xong"), else the area it holds, which may be none.
    [[nodiscard]] static std::optional<std::optional<ProcessingAreaModel>> chosenArea(const QVariant &result);

    // What the sheet calls.
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// The search field's (debounced) text or its clear button: page 0 of the back-end search.
    Q_INVOKABLE void functionSearch(const QString &text);
    /// A tap on a row: it becomes the choice, or, when it already is, nothing is chosen.
    Q_INVOKABLE void selectTempArea(int row);
    /// "Xong": the sheet closes with the result map.
    Q_INVOKABLE virtual void submitArea() = 0;
    /// The plus button.
    Q_INVOKABLE void goToCreateProcessingAreaPage() { createProcessingArea(); }

Q_SIGNALS:
    void selectedAreaChanged();

protected:
    void setSelectedArea(std::optional<ProcessingAreaModel> area);

    std::optional<ProcessingAreaModel> m_initialArea;
    RecordListModel<ProcessingAreaModel> m_areas;

private:
    std::optional<ProcessingAreaModel> m_selectedArea;
};

} // namespace qorv::product
