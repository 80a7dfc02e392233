#pragma once

#include "applyvoucherctrl.h"
#include "applyvoucherrecords.h"
#include "applyvoucherrepository.h"

#include "voucherdetail/maplistmodel.h"

#include "controller/pagedload.h"
#include "controller/services.h"

#include <QCoroTask>
#include <QHash>
#include <QVariantMap>

namespace qorv::voucher {

/// The apply sheet's controller, registered by type (no tag) for the sheet's life.
///
/// The remembered choices are kept per kind, by row key, each with the application id the row had
/// when it was ticked or unticked, so a choice still counts when its row has been searched away or
/// lies on a page not loaded again: a save sends every remembered change, not only those of the
/// rows on screen.
class ApplyVoucherCtrlImp : public ApplyVoucherCtrl
{
    Q_OBJECT

public:
    /// `voucher`: the simple voucher to apply, as its JSON keys (a map or an object); without an
    /// `id` the sheet has no voucher and loads nothing.
    explicit ApplyVoucherCtrlImp(
        const QVariant &voucher = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The controller of the route "/voucher_apply": a new one for the page's voucher, registered
    /// by type in the page's scope (a controller left by another sheet is replaced, never reused
    /// for another voucher).
    static ApplyVoucherCtrlImp *forRoute(const QVariant &voucher, const Services &services = Services::process());
    /// Opens the apply sheet of `voucher` over the current page and completes when it closes:
    /// true after a successful save. The sheet's controller is registered for the sheet's life.
    static QCoro::Task<bool> openSheet(QVariant voucher, const Services &services = Services::process());
    /// The sheet's page.
    [[nodiscard]] static QUrl pageUrl();

    /// Takes the store and the voucher into the query and loads the first page.
    void onInit() override;

    /// One remembered choice: the tick, and the application id the row had.
    struct Choice
    {
        bool selected = false;
        std::optional<qint64> id;
    };

    [[nodiscard]] QAbstractListModel *rowsModel() override { return &m_rowsModel; }
    [[nodiscard]] int applyForType() const override { return m_applyForType; }
    [[nodiscard]] bool selectAllChecked() const override { return m_selectAllState == true; }
    [[nodiscard]] bool selectAllSet() const override { return m_selectAllState.has_value(); }
    [[nodiscard]] int selectedCount() const override { return m_selectedCount; }
    [[nodiscard]] int totalCount() const override { return m_totalCount; }
    [[nodiscard]] bool isSaving() const override { return m_saving; }

    [[nodiscard]] std::optional<qint64> voucherId() const { return m_voucherId; }
    [[nodiscard]] std::optional<bool> selectAllState() const { return m_selectAllState; }
    [[nodiscard]] const QList<ApplyVoucherModel> &rows() const { return m_rows; }
    [[nodiscard]] const ApplyVoucherDetailRequest &detailRequest() const { return m_detailRequest; }
    /// The remembered ticks of card kinds (by card id) and of customers (by customer id).
    [[nodiscard]] QMap<qint64, bool> cardChoices() const { return m_cardChoices.ticks(); }
    [[nodiscard]] QMap<qint64, bool> customerChoices() const { return m_customerChoices.ticks(); }

    /// The changes a save sends now.
    [[nodiscard]] ApplyVoucherRequest applyVoucherRequest() const;

    // The awaitable forms of the page's actions.
    QCoro::Task<> getListApplyVoucher(bool isLoadmore = false);
    QCoro::Task<> search(const QString &text);
    QCoro::Task<> refresh();
    QCoro::Task<> loadMore();
    QCoro::Task<> save();

    void functionSearch(const QString &text) override;
    void onRefresh() override;
    void onLoadMore() override;
    void toggleItem(int row) override;
    void toggleSelectAll() override;
    void changeApplyForType(int kind) override;
    void applyVoucher() override;

private:
    /// The choices of one kind, by row key, in the order they were first made.
    class Choices
    {
    public:
        void store(qint64 key, Choice choice);
        [[nodiscard]] const Choice *find(qint64 key) const;
        [[nodiscard]] const QList<qint64> &order() const { return m_order; }
        [[nodiscard]] bool isEmpty() const { return m_order.isEmpty(); }
        void clear();
        [[nodiscard]] QMap<qint64, bool> ticks() const;

    private:
        QHash<qint64, Choice> m_byKey;
        QList<qint64> m_order;
    };

    [[nodiscard]] Choices &choicesOfKind();
    [[nodiscard]] const Choices &choicesOfKind() const;
    qsizetype readPage(const BaseResponseBoList<ApplyVoucherModel> &answer, bool append);
    void loadSavedCache();
    void saveItemToCache(const ApplyVoucherModel &row);
    void updateSelectedUnselectedValue(const ApplyVoucherModel &row);
    void setInitialSelectedValue();
    void clearCache();
    void switchKind(int kind);
    void refreshVoucherManagement();
    /// After a successful save: the sheet closes (`finished`), or the page leaves the stack.
    void close();
    void setSelectAllState(std::optional<bool> state);
    void setCounts(int selected, int total);
    void setSaving(bool on);
    void refreshRows();
    [[nodiscard]] QVariantMap rowView(const ApplyVoucherModel &row) const;

    // Services, resolved once.
    AppConfig &m_appConfig;
    Permissions &m_permissions;
    Registry &m_registry;
    Router &m_router;

    std::optional<qint64> m_voucherId;
    ApplyVoucherRepository m_repository;
    ApplyVoucherDetailRequest m_detailRequest;
    QList<ApplyVoucherModel> m_rows;
    promotion::MapListModel m_rowsModel;
    PagedLoad<BaseResponseBoList<ApplyVoucherModel>> m_paged;
    int m_applyForType = CardKinds;
    std::optional<bool> m_selectAllState;
    int m_totalCount = 0;
    int m_selectedCount = 0;
    Choices m_cardChoices;
    Choices m_customerChoices;
    bool m_saving = false;
    /// Made by the route "/voucher_apply" (a page), not shown as a sheet.
    bool m_isRoute = false;
};

} // namespace qorv::voucher
