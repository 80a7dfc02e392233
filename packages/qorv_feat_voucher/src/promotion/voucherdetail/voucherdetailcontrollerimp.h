#pragma once

#include "voucherdetail/maplistmodel.h"
#include "voucherdetail/voucherdetailcontroller.h"

#include "model/productgroup.h"
#include "model/productresponse.h"
#include "model/voucherresponse.h"
#include "repository/voucherrepository.h"

#include "controller/services.h"
#include "models/orderproductmb.h"
#include "utils/promotiontypeenum.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace qorv::promotion {

class VoucherListController;

/// The promotion form's controller. Each create or detail page has its own, registered under the
/// tag of the page instance (tagOf). The four per-tier goods lists are index-aligned with the
/// tiers; the goods of an edited promotion are read page by page until every id came.
class VoucherDetailControllerImp : public VoucherDetailController
{
    Q_OBJECT

public:
    using Voucher = std::shared_ptr<const VoucherResponse>;

    /// `voucher`: the promotion to edit; none for a new one.
    explicit VoucherDetailControllerImp(
        Voucher voucher = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registry tag of a page instance: its identity as decimal text.
    [[nodiscard]] static QString tagOf(const QObject *page);
    /// The controller registered under `tag`, or a new one for `voucher` registered there (the
    /// first one registered under a tag stays the page's for its life).
    static VoucherDetailControllerImp *obtain(
        const QString &tag, Voucher voucher, const Services &services = Services::process());
    /// The phone's create and detail routes: their argument is the promotion (routeArgument), or
    /// its JSON object, or none to create; the tag is the route page's registry scope.
    static QObject *forRoute(const QVariant &arguments, const Services &services = Services::process());
    /// The promotion as a route argument: the record itself, unchanged by any JSON round trip.
    [[nodiscard]] static QVariant routeArgument(const Voucher &voucher);
    /// The product picker's sheet.
    [[nodiscard]] static QUrl pickerPage();

    /// Fills the form from the promotion, then reads its tiers' goods.
    void onInit() override;
    /// The same, awaitable.
    QCoro::Task<> start();

    // ---- state ----
    [[nodiscard]] const Voucher &voucher() const { return m_voucher; }
    [[nodiscard]] bool isCreate() const override { return !m_voucher; }
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] QVariant status() const override;
    void setStatus(const QVariant &status) override;
    [[nodiscard]] std::optional<int> statusValue() const { return m_status; }
    [[nodiscard]] std::optional<PromotionTypeEnum::Value> promotionType() const { return m_type; }
    void setPromotionType(std::optional<PromotionTypeEnum::Value> type);
    [[nodiscard]] int promotionTypeCode() const override;
    [[nodiscard]] QString typeText() const override;
    [[nodiscard]] const QList<PromotionCondition> &conditions() const { return m_conditions; }
    /// The tiers replaced (the kind sheet, a test).
    void setConditions(const QList<PromotionCondition> &conditions);
    /// Tier `index` edited in place by `edit`.
    void editTier(int index, const std::function<void(PromotionCondition &)> &edit);
    [[nodiscard]] const QList<QList<OrderProductMB>> &tierBuyProducts() const { return m_tierBuyProducts; }
    [[nodiscard]] const QList<QList<ProductGroup>> &tierBuyGroups() const { return m_tierBuyGroups; }
    [[nodiscard]] const QList<QList<OrderProductMB>> &tierGetProducts() const { return m_tierGetProducts; }
    [[nodiscard]] const QList<QList<ProductGroup>> &tierGetGroups() const { return m_tierGetGroups; }
    [[nodiscard]] QAbstractListModel *tiersModel() override { return &m_tiersModel; }
    [[nodiscard]] int tierCount() const override { return int(m_conditions.size()); }

    [[nodiscard]] QDateTime startTime() const override { return m_startTime; }
    [[nodiscard]] QDateTime endTime() const override { return m_endTime; }
    void setStartTime(const QDateTime &time);
    void setEndTime(const QDateTime &time);
    [[nodiscard]] QStringList months() const override { return m_months; }
    [[nodiscard]] QStringList days() const override { return m_days; }
    [[nodiscard]] QStringList weekdays() const override { return m_weekdays; }
    void setMonths(const QStringList &values);
    void setDays(const QStringList &values);
    void setWeekdays(const QStringList &values);
    [[nodiscard]] const QStringList &timeSlots() const { return m_timeSlots; }
    void setTimeSlots(const QStringList &values);
    [[nodiscard]] const QStringList &ignoreDayValues() const { return m_ignoreDays; }
    void setIgnoreDayValues(const QStringList &values);
    [[nodiscard]] QAbstractListModel *timeSlotsModel() override { return &m_slotsModel; }
    [[nodiscard]] QAbstractListModel *ignoreDaysModel() override { return &m_ignoreModel; }
    [[nodiscard]] QVariantList ignoreDates() const override;
    [[nodiscard]] QAbstractListModel *choicesModel() override { return &m_choicesModel; }
    [[nodiscard]] QString choiceTitle() const override;

    [[nodiscard]] QVariantMap voucherRecord() const override;
    [[nodiscard]] QVariantList detailLines() const override;
    [[nodiscard]] QString conditionHeading() const override;
    [[nodiscard]] QVariantList conditionCards() const override;
    [[nodiscard]] QVariantList historyCards() const override;
    [[nodiscard]] QVariantList detailOptions() const override;
    /// The detail page's menu sheet.
    [[nodiscard]] static QUrl menuPage();

    // ---- loading the goods of the tiers ----
    QCoro::Task<> fetchProducts();
    QCoro::Task<> fetchProductGroups();

    // ---- checks ----
    bool validate() override;
    bool validateType100();
    bool validateType102();
    bool validateType200();
    /// Every complete time slot ends after it starts and no two overlap.
    bool validateTimeSlots();

    // ---- the record ----
    /// The record to send; drops the empty and half-filled slots and the empty excluded dates from
    /// the form first. `id`: the edited promotion's id.
    VoucherResponse getVoucher(const Voucher &edited = {});

    // ---- saving ----
    QCoro::Task<> saveVoucher() override;
    QCoro::Task<> createVoucher();
    QCoro::Task<> updateVoucher();
    QCoro::Task<> deleteVoucher() override;
    /// After a change the back-end took: the list shows its hint and reloads, the form empties,
    /// and on a phone the page closes a second later (`extraBacks` more pages after it).
    QCoro::Task<> refreshVouchers(int extraBacks = 0);
    void clearData();

    void cancel() override;
    void askDelete() override;
    void openMenu() override;
    void menuApply() override;
    void menuDelete() override;
    /// Shows the menu sheet; completes when it closed.
    QCoro::Task<> showMenu();
    bool guardApply() override;
    void edit() override;

    void chooseType(int code) override;
    bool addTier() override;
    void removeTier(int index) override;
    void setTierNumber(int index, const QString &field, const QString &text) override;
    void setDiscountMode(int index, bool percent) override;
    QString setDiscountText(int index, const QString &text) override;
    void pickGoods(int index, bool buySide) override;
    /// Opens the picker for a tier's side and applies its confirmed result; ends when it closed.
    QCoro::Task<> pickGoodsFor(int index, bool buySide);
    /// The picker's result applied to a side of tier `index`.
    void applyPickedGoods(int index, bool buySide, const ProductResponse &picked);
    /// What the picker of a side must refuse: for the buy side of a kind-200 rule, the goods to buy
    /// of the other rules; nothing otherwise.
    [[nodiscard]] QList<OrderProductMB> excludedProductsFor(int index, bool buySide) const;
    [[nodiscard]] QList<ProductGroup> excludedGroupsFor(int index, bool buySide) const;

    void chooseStartDate(const QDate &date) override;
    void chooseEndDate(const QDate &date) override;
    void clearEndDate() override;
    void openTypeChoice() override;
    void openMonthChoice() override;
    void openDayChoice() override;
    void openWeekdayChoice() override;
    void toggleChoice(int row) override;
    void confirmChoice() override;
    void setTimeSlotStart(int row, int hour, int minute) override;
    void setTimeSlotEnd(int row, int hour, int minute) override;
    void removeTimeSlot(int row) override;
    bool addTimeSlot() override;
    void setIgnoreDates(const QVariantList &dates) override;
    void removeIgnoreDay(int row) override;
    void clearIgnoreDays() override;
    QString goodsText(int index, bool buySide) const override;

private:
    enum class Choice { None, Type, Months, Days, Weekdays };

    [[nodiscard]] bool guarded(const QString &code) const;
    void confirmDelete();
    void closeMenu();
    [[nodiscard]] VoucherListController *list() const;
    void fail(const QString &key);
    /// A refusal of the back-end: its reason, or the system error text when it gave none.
    void refused(const QString &reason);
    void prune();
    void refreshTiers();
    void refreshSlots();
    void refreshIgnore();
    void refreshChoices();
    void openChoice(Choice choice, const QStringList &values, const QStringList &texts, const QStringList &chosen);
    [[nodiscard]] QDate today() const;

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    Clock &m_clock;
    Permissions &m_permissions;
    const Services m_services;

    const Voucher m_voucher;
    const bool m_isTablet;
    VoucherRepository m_repository;

    std::optional<int> m_status = 1;
    std::optional<PromotionTypeEnum::Value> m_type;
    QList<PromotionCondition> m_conditions;
    QDateTime m_startTime;
    QDateTime m_endTime;
    QStringList m_months;
    QStringList m_days;
    QStringList m_weekdays;
    QStringList m_ignoreDays;
    QStringList m_timeSlots;
    QList<QList<OrderProductMB>> m_tierBuyProducts;
    QList<QList<ProductGroup>> m_tierBuyGroups;
    QList<QList<OrderProductMB>> m_tierGetProducts;
    QList<QList<ProductGroup>> m_tierGetGroups;

    MapListModel m_tiersModel;
    MapListModel m_slotsModel;
    MapListModel m_ignoreModel;
    MapListModel m_choicesModel;
    Choice m_choice = Choice::None;
    QStringList m_choiceValues;
    QStringList m_choiceTexts;
    QStringList m_choiceWorking;
    /// A picker is open: a second tap on a goods field does nothing.
    bool m_picking = false;
    /// The menu sheet while it is open.
    quint64 m_menuSheetId = 0;
    bool m_menuOpen = false;
};

} // namespace qorv::promotion

Q_DECLARE_METATYPE(qorv::promotion::VoucherDetailControllerImp::Voucher)
