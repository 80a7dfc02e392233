#pragma once

#include "createorder/controller/createorderctrl.h"
#include "createorder/repository/createorderrepository.h"
#include "data/offlinerepository.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/productgroups.h"
#include "models/recordlistmodel.h"
#include "response/baserequestlist.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace qorv {

/// The product-group page of the selling screen: a searchable, paged list of the store's groups
/// and the group chosen on it. It closes with the chosen group's id (null: none), or with nothing
/// when skipped; the selling screen then shows that group's tab.
class CategoryCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the group page makes its controller")
    /// The groups loaded so far (role "record": id, name, ...).
    Q_PROPERTY(qorv::RecordListModelBase *listProductGroup READ listProductGroupModel CONSTANT)
    /// The chosen group's id; null while none is chosen.
    Q_PROPERTY(QVariant groupIdSelected READ groupIdSelectedValue NOTIFY groupIdSelectedChanged)

public:
    /// `initialGroupId`: the group the selling screen shows (none: all groups).
    explicit CategoryCtrl(std::optional<qint64> initialGroupId, const Services &services = Services::process(),
        QObject *parent = nullptr);

    [[nodiscard]] RecordListModelBase *listProductGroupModel() { return &m_listProductGroup; }
    [[nodiscard]] const QList<ProductGroups> &listProductGroup() const { return m_listProductGroup.items(); }
    [[nodiscard]] std::optional<qint64> groupIdSelected() const { return m_groupIdSelected; }
    [[nodiscard]] QVariant groupIdSelectedValue() const;
    [[nodiscard]] std::optional<qint64> initialGroupId() const { return m_initialGroupId; }
    /// The online query as last sent.
    [[nodiscard]] const BaseRequestList &productGroupRequest() const { return m_productGroupRequest; }
    /// The offline query as last read.
    [[nodiscard]] const BaseRequestWithItem &requestOffline() const { return m_requestOffline; }
    /// The selling screen that opened the page (null when it has gone or was never registered).
    [[nodiscard]] CreateOrderCtrl *createOrderCtrl() const { return m_createOrderCtrl; }

    /// One page of groups from the back-end at `page`: the page sorted by name (Z before A)
    /// replaces the list, or is appended to it when loading more.
    virtual QCoro::Task<> getListProductGroupFromBE(bool isLoadmore = false) = 0;
    /// The groups of the offline copy (the offline store).
    virtual void getListProductGroupFromHive() = 0;
    /// The search text changed.
    virtual QCoro::Task<> functionSearch(QString text) = 0;
    /// Pull-to-refresh: page 0 again.
    virtual QCoro::Task<> onRefresh() = 0;
    /// Pull-up: the next page, appended.
    virtual QCoro::Task<> onLoadMore() = 0;
    /// A tap on the group at `row`: it becomes the chosen one (a second tap keeps it).
    virtual void selectGroup(int row) = 0;
    /// "Áp dụng": closes with the chosen group's id.
    virtual void apply() = 0;
    /// "Bỏ qua": closes without a result.
    virtual void skip() = 0;

    // What the page calls.
    Q_INVOKABLE void search(const QString &text) { functionSearch(text); }
    Q_INVOKABLE void refresh() { onRefresh(); }
    Q_INVOKABLE void loadMore() { onLoadMore(); }
    Q_INVOKABLE void tapGroup(int row) { selectGroup(row); }
    Q_INVOKABLE void applyChoice() { apply(); }
    Q_INVOKABLE void skipChoice() { skip(); }

Q_SIGNALS:
    void groupIdSelectedChanged();
    /// The page is done: its sheet closes with `result` (a group id, null, or nothing).
    void closeRequested(const QVariant &result);

protected:
    void setGroupIdSelected(std::optional<qint64> id);

    CreateOrderRepository m_createOrderRepository{this};
    OfflineRepository m_offlineRepository;
    RecordListModel<ProductGroups> m_listProductGroup;
    BaseRequestList m_productGroupRequest; // page 0, size 10
    BaseRequestWithItem m_requestOffline;  // page 0, pageSize 10, every group
    std::optional<qint64> m_initialGroupId;

private:
    QPointer<CreateOrderCtrl> m_createOrderCtrl;
    std::optional<qint64> m_groupIdSelected;
};

} // namespace qorv
