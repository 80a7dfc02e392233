#pragma once

#include "voucher/voucherargument.h"
#include "voucher/vouchercardsmodel.h"

#include "component/ordertexts.h"
#include "controller/basesearchappbarcontroller.h"
#include "controller/services.h"
#include "inputs/qorvinputtextmodel.h"
#include "models/recordlistmodel.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"
#include "utils/dateutils.h"

#include <QCoroTask>
#include <QVariant>

#include <optional>

namespace qorv {

/// The voucher page: the promotions the back-end offers for the bill, the cashier's choice among
/// them (one, or several when the store combines vouchers), the discount text and, in per-line
/// VAT mode, the VAT rate of the voucher discount. It closes with a VoucherArgument (the choice)
/// or with nothing; the selling logic applies the choice, so closing otherwise changes nothing.
class VoucherCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the voucher page's opener makes its controller")
    /// The listed vouchers (role "record").
    Q_PROPERTY(qorv::RecordListModelBase *listVoucher READ listVoucherModel CONSTANT)
    /// One card per shown condition of each listed voucher, with its states.
    Q_PROPERTY(qorv::VoucherCardsModel *cards READ cards CONSTANT)
    /// The chosen vouchers (role "record").
    Q_PROPERTY(qorv::RecordListModelBase *listVoucherSelected READ listVoucherSelectedModel CONSTANT)
    /// The id of the single selection; 0 when none.
    Q_PROPERTY(qint64 selectedVoucherId READ selectedVoucherId NOTIFY selectionChanged)
    /// The chosen vouchers' names joined with ", ".
    Q_PROPERTY(QString selectedNames READ selectedNames NOTIFY selectionChanged)
    /// The discount text row and the VAT row show: a chosen voucher is of type 100 or 300.
    Q_PROPERTY(bool isShowFooter READ isShowFooter NOTIFY selectionChanged)
    /// Several vouchers may be chosen (check boxes); otherwise one (radio buttons).
    Q_PROPERTY(bool isCombine READ isCombine CONSTANT)
    /// Line mode: a buy-X-get-Y promotion for one cart line.
    Q_PROPERTY(bool isType200 READ isType200 CONSTANT)
    /// The order's amount before vouchers.
    Q_PROPERTY(double amount READ amount CONSTANT)
    /// The discount text field.
    Q_PROPERTY(qorv::QORVInputTextModel *discountController READ discountController CONSTANT)
    /// What the chosen vouchers take off, capped at the order amount.
    Q_PROPERTY(double discountTotal READ discountTotal NOTIFY discountTotalChanged)
    /// Per-line VAT mode: the VAT row shows.
    Q_PROPERTY(bool isShowVat READ isShowVat CONSTANT)
    /// The VAT rate of the voucher discount.
    Q_PROPERTY(int vatRateVoucher READ vatRateVoucher NOTIFY vatRateVoucherChanged)
    /// The VAT of the discount total at that rate; 0 when the rate is not above 0.
    Q_PROPERTY(double vatAmountVoucher READ vatAmountVoucher NOTIFY vatRateVoucherChanged)
    /// The gift lines chosen so far (their JSON keys).
    Q_PROPERTY(QVariantList promotionLines READ promotionLines NOTIFY promotionLinesChanged)

public:
    explicit VoucherCtrl(
        VoucherArgument argument, const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] RecordListModelBase *listVoucherModel() { return &m_listVoucher; }
    [[nodiscard]] const QList<Voucher> &listVoucher() const { return m_listVoucher.items(); }
    [[nodiscard]] VoucherCardsModel *cards() { return &m_cards; }
    [[nodiscard]] RecordListModelBase *listVoucherSelectedModel() { return &m_listVoucherSelected; }
    [[nodiscard]] const QList<Voucher> &listVoucherSelected() const { return m_listVoucherSelected.items(); }
    [[nodiscard]] const Voucher &voucherSelected() const { return m_voucherSelected; }
    [[nodiscard]] qint64 selectedVoucherId() const { return m_voucherSelected.id; }
    [[nodiscard]] QString selectedNames() const;
    [[nodiscard]] bool isShowFooter() const;
    [[nodiscard]] bool isCombine() const { return m_isCombine; }
    [[nodiscard]] bool isType200() const { return m_voucherArgument.isType200; }
    [[nodiscard]] double amount() const { return m_voucherArgument.amount; }
    [[nodiscard]] QORVInputTextModel *discountController() { return &m_discountController; }
    [[nodiscard]] double discountTotal() const { return m_discountTotal; }
    [[nodiscard]] bool isShowVat() const { return m_voucherArgument.isShowVat; }
    [[nodiscard]] int vatRateVoucher() const { return m_voucherArgument.vatRateVoucher; }
    [[nodiscard]] virtual double vatAmountVoucher() const = 0;
    [[nodiscard]] QVariantList promotionLines() const;
    [[nodiscard]] const QList<VoucherArgument::Line> &listPromotion() const { return m_listPromotion; }
    [[nodiscard]] const VoucherArgument &voucherArgument() const { return m_voucherArgument; }

    /// Loads the offered vouchers for `customerId` (none: the argument's); on an answer the list
    /// is replaced (`isRefresh`) or appended to. False when no answer came.
    virtual QCoro::Task<bool> getAllVoucher(std::optional<qint64> customerId = std::nullopt, bool isRefresh = true) = 0;
    /// The search text changed: the first page again for the trimmed text; ticks survive.
    virtual QCoro::Task<> functionSearch(QString text) = 0;
    virtual QCoro::Task<> onRefresh() = 0;
    virtual QCoro::Task<> onLoadMore() = 0;
    /// A tick on the voucher at `row` of the list.
    virtual void selectVoucher(int row) = 0;
    /// "Chọn sản phẩm" under the voucher at `row`: the gift picker.
    virtual void openGiftPicker(int row) = 0;
    /// The VAT rate of the voucher discount.
    virtual void setVatRate(int rate) = 0;
    /// The VAT row: the rate picker, then setVatRate.
    virtual QCoro::Task<> pickVatRate() = 0;
    /// The apply button.
    virtual void applyToOrder() = 0;

    // What the page calls.
    Q_INVOKABLE void search(const QString &text) { functionSearch(text); }
    Q_INVOKABLE void refresh() { onRefresh(); }
    Q_INVOKABLE void loadMore() { onLoadMore(); }
    Q_INVOKABLE void tapVoucher(int row) { selectVoucher(row); }
    Q_INVOKABLE void tapGiftLink(int row) { openGiftPicker(row); }
    Q_INVOKABLE void tapVatRate() { pickVatRate(); }
    Q_INVOKABLE void selectVatRate(int rate) { setVatRate(rate); }
    Q_INVOKABLE void confirm() { applyToOrder(); }
    /// The close icon: no result, the order is left as it was.
    Q_INVOKABLE void close() { Q_EMIT closeRequested(QVariant()); }

    // The texts of a card and of the VAT row, written here so the page only binds.
    /// "Giảm giá 10%" for a percent that is not 0, else "Giảm giá 50,000 ₫".
    Q_INVOKABLE static QString discountCaption(int percent, double value)
    {
        const QString amount = percent != 0
            ? QString::number(percent) + tr_(QStringLiteral("order_percentSpace"))
            : CurrencyUtils::formatCurrencyForeign(value) + tr_(QStringLiteral("order_vnd"));
        return tr_(QStringLiteral("order_discount")) + QLatin1Char(' ') + amount;
    }
    /// "HSD: 31/12/2099" from the back-end's end time; "" without one.
    Q_INVOKABLE static QString expiryCaption(const QString &endTime)
    {
        if (endTime.trimmed().isEmpty())
            return {};
        return tr_(QStringLiteral("order_expiry")) + QStringLiteral(": ") + changeDateString(endTime);
    }
    /// " (10%)", " (KCT)": the rate's name in brackets; "" when no rate is chosen (-4).
    Q_INVOKABLE static QString vatRateCaption(int rate)
    {
        return rate == -4 ? QString() : QStringLiteral(" (") + OrderTexts::vatShortTitle(rate) + QLatin1Char(')');
    }

Q_SIGNALS:
    void selectionChanged();
    void discountTotalChanged();
    void vatRateVoucherChanged();
    void promotionLinesChanged();
    /// The page is done: its sheet closes with `result` (a VoucherArgument, or nothing).
    void closeRequested(const QVariant &result);

protected:
    void setDiscountTotal(double total);
    void setPromotionLines(QList<VoucherArgument::Line> lines);

    VoucherArgument m_voucherArgument;
    bool m_isCombine = false;
    RecordListModel<Voucher> m_listVoucher;
    RecordListModel<Voucher> m_listVoucherSelected;
    VoucherCardsModel m_cards;
    Voucher m_voucherSelected; ///< the single selection; id 0 when none
    QList<VoucherArgument::Line> m_listPromotion;
    QORVInputTextModel m_discountController;

private:
    double m_discountTotal = 0;
};

} // namespace qorv
