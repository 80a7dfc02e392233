#pragma once

#include "processingareadetailctrl.h"

#include "models/areamodel.h"
#include "models/arearequest.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv {

/// The list of the store's processing areas: pages of 10, the back-end search, and the way into
/// an area's detail (the pane beside the list on the tablet-and-desktop layout, a page on a phone).
class ProcessingAreaCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the processing-area list's route makes its controller")
    /// The areas loaded so far; each row's record is {id, comId, name, setting, active}.
    Q_PROPERTY(qorv::RecordListModelBase *areas READ areasModel CONSTANT)
    /// The detail pane's controller on the tablet-and-desktop layout (registered with the list's
    /// route); none on a phone.
    Q_PROPERTY(qorv::ProcessingAreaDetailCtrl *detailCtrl READ processingAreaDetailCtrl CONSTANT)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static constexpr int PageSize = 10;

    [[nodiscard]] RecordListModelBase *areasModel() { return &m_areas; }
    [[nodiscard]] const QList<AreaModel> &areas() const { return m_areas.items(); }

    /// The registered detail controller, or none.
    [[nodiscard]] virtual ProcessingAreaDetailCtrl *processingAreaDetailCtrl() const = 0;
    /// The query of the current page and search text, with the session's store.
    [[nodiscard]] virtual AreaRequest areaRequest() const = 0;

    /// Loads the page of the page counter: replaces the list, or appends with `isLoadmore`.
    virtual QCoro::Task<> getProcessingAreaList(bool isLoadmore = false) = 0;
    /// Page 0 again with the current search text.
    virtual QCoro::Task<> search() = 0;
    /// Page 0 again (online); the refresh indicator ends in every case.
    virtual QCoro::Task<> refresh() = 0;
    /// The next page appended; the load-more indicator ends in every case.
    virtual QCoro::Task<> loadMore() = 0;
    /// Opens `area` (none: a new one) in the detail pane (tablet) or on the detail page (phone).
    virtual void openDetail(std::optional<AreaModel> area) = 0;
    /// Drops the area `id` from the list, without a request (it was deleted).
    virtual void onDeleteArea(qint64 id) = 0;

    // What the page calls.
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// The search field's (debounced) text or its clear button: the search flag follows whether
    /// the text is blank, and the list restarts at page 0.
    Q_INVOKABLE void functionSearch(const QString &text);
    /// A tap on the area at `row`; -1 is the add button, a new area behind "1201".
    Q_INVOKABLE virtual void goToDetail(int row) = 0;

protected:
    RecordListModel<AreaModel> m_areas;
};

} // namespace qorv
