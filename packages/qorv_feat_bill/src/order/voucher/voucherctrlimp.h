#pragma once

#include "selectproduct.h"
#include "voucherctrl.h"

#include "createorder/repository/cardvoucherrepository.h"
#include "createorder/utils/createorderstate.h"

#include <QPointer>

namespace qorv {

class AppConfig;
class AppInfor;
class CreateOrderCtrlImp;
class UiBus;

/// The voucher page over the offer of the back-end. Made by the page's opener for each opening,
/// and once more, never shown, as the holder of the offers behind the automatic promotions.
class VoucherCtrlImp : public VoucherCtrl
{
    Q_OBJECT

public:
    /// `createOrderCtrl`: the selling screen whose bill the page serves (held weakly); without one
    /// the page takes the store record's settings and changes no bill on confirmation.
    explicit VoucherCtrlImp(VoucherArgument argument, CreateOrderCtrlImp *createOrderCtrl = nullptr,
        const Services &services = Services::process(), QObject *parent = nullptr);

    /// The first load, then the bill's choice shown.
    void onInit() override;
    /// What onInit runs, to be awaited.
    QCoro::Task<> initialLoad();

    QCoro::Task<bool> getAllVoucher(std::optional<qint64> customerId = std::nullopt, bool isRefresh = true) override;
    QCoro::Task<> functionSearch(QString text) override;
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> onLoadMore() override;
    void selectVoucher(int row) override;
    void openGiftPicker(int row) override;
    void setVatRate(int rate) override;
    QCoro::Task<> pickVatRate() override;
    void applyToOrder() override;
    [[nodiscard]] double vatAmountVoucher() const override;

    /// The offered promotions, as the automatic promotions read them.
    [[nodiscard]] const QList<Voucher> &listVoucherOffer() const { return listVoucher(); }
    /// The request as last sent.
    [[nodiscard]] const VoucherRequest &voucherRequest() const { return m_voucherRequest; }
    /// The best discount among the tiers that hold for `amount`, rounded; 0 when none holds.
    [[nodiscard]] double calculateMaxDiscount(const QList<Conditions> &tiers, double amount) const;
    /// The gift picking of the page's gift promotions.
    [[nodiscard]] SelectProduct &selectProduct() { return m_selectProduct; }
    /// "Chọn sản phẩm" under the held gift promotion at `row`: the picked gifts become the page's
    /// gift lines; a picker closed otherwise changes nothing.
    QCoro::Task<> pickGifts(int row);
    /// The result the apply button closes with.
    [[nodiscard]] VoucherArgument resultArgument() const;

private:
    /// The gift lines chosen so far, and on an edited bill the has-products flags.
    void getListPromotionArg();
    /// The bill's current choice shown as ticked.
    void getVoucherArgument();
    /// After a reload: the chosen objects back into the list.
    void getListAfterRefresh();
    /// The single selection's rule: a second tap clears it.
    void selectOnly(Voucher &voucher);
    /// The chosen vouchers and their discount total.
    void calculatorCard();
    /// The discount text from the chosen vouchers' best tiers.
    void getNameVoucher();
    /// One-promotion stores: switching between line and bill kinds asks first.
    void checkChangeTypeVoucher(VoucherArgument result);
    /// The bill's promotions brought in line with the choice, then the page closes with it.
    void backWithResult(VoucherArgument result);
    void rebuildCards();
    /// Writes `voucher` back into its row of the list (by id).
    void storeVoucher(const Voucher &voucher);
    [[nodiscard]] bool conditionShown(const Conditions &c) const;
    [[nodiscard]] bool conditionEnabled(const Voucher &v, const Conditions &c) const;
    [[nodiscard]] QList<Voucher> billVouchers() const;

    UiBus &m_ui;
    AppConfig &m_appConfig;
    AppInfor &m_appInfor;
    QPointer<CreateOrderCtrlImp> m_createOrderCtrl;
    CardVoucherRepository m_cardVoucherRepository{this};
    SelectProduct m_selectProduct;
    VoucherRequest m_voucherRequest;
    StoreScales m_scales;
    std::optional<int> m_combineVoucherApply; ///< the store's rule, as the record holds it
    /// Counts the lists started afresh: an answer of an older one is dropped.
    quint64 m_listGeneration = 0;
};

} // namespace qorv
