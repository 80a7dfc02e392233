#pragma once

#include "topping/sellingsettings.h"
#include "voucher/voucherargument.h"

#include "controller/services.h"
#include "inputs/qorvinputtextmodel.h"
#include "models/orderproductmb.h"
#include "models/voucher.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QQmlEngine>
#include <QUrl>

#include <memory>
#include <optional>

namespace qorv {

/// The gift picking of the voucher page: for one gift promotion (kind 102, gifts for a bill
/// amount; kind 200, buy X get Y) it offers the bill's gift candidates that the promotion's tiers
/// name, priced as gifts, lets the cashier choose them within the promotion's gift limit, and
/// keeps the gift lines chosen so far.
///
/// It works on copies. The offered rows are copies of the candidates; the chosen lines are the
/// voucher page's working list; the bill's gift lines that a deselection drops are only noted,
/// and leave the bill when the voucher page applies its result (apply). A voucher page closed any
/// other way, or a sheet cancelled, changes nothing.
///
/// As a list model it is the sheet's rows: the lines offered for the promotion being picked.
class SelectProduct : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the voucher page owns its gift picking")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The promotion being picked (0 before the first opening).
    Q_PROPERTY(qint64 idVoucher READ idVoucher NOTIFY pickingChanged)
    Q_PROPERTY(QString voucherName READ voucherName NOTIFY pickingChanged)
    /// The gift quantity the promotion allows (the first offered line's limit) and what is chosen.
    Q_PROPERTY(double limit READ limit NOTIFY quantitiesChanged)
    Q_PROPERTY(double chosenQuantity READ chosenQuantity NOTIFY quantitiesChanged)
    /// "Đã chọn <chosen>/<limit>" with the store's quantity decimals.
    Q_PROPERTY(QString limitCaption READ limitCaption NOTIFY quantitiesChanged)
    /// A fuel store: the picture placeholder is the gas cylinder.
    Q_PROPERTY(bool isGas READ isGas NOTIFY settingsChanged)
    /// Decimals of the quantity boxes (the store's quantity scale; -1: up to six).
    Q_PROPERTY(int quantityDecimals READ quantityDecimals NOTIFY settingsChanged)

public:
    using Line = std::shared_ptr<OrderProductMB>;

    enum Roles {
        RecordRole = Qt::UserRole + 1, ///< the line's JSON keys
        CanPlusRole,                   ///< one more fits the limit
        MaxQuantityRole,               ///< the most this line may take beside the others
        DiscountTagRole,               ///< the tier's percent, or its money value when the percent is 0
        QuantityFieldRole,             ///< the line's quantity field (a QORVInputTextModel)
    };

    explicit SelectProduct(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The sheet's address.
    [[nodiscard]] static QUrl sheetPage();

    // What the voucher page hands over (before an opening).
    /// The store's rounding and over-stock rule (SellingSettings::fromState of the bill).
    void setSettings(SellingSettings settings);
    /// The bill's amount before vouchers (`amountSum`): which tiers hold.
    void setAmount(double amountSum);
    /// The bill's gift candidates (each with its `listCondition`).
    void setCandidates(QList<Line> candidates);
    /// The gift lines already chosen (the voucher page's argument); an empty list when a gift
    /// promotion is chosen anew. Leaves the noted bill removals as they are.
    void setSelected(QList<Line> selected);
    /// The voucher page's argument: its amount, its gift candidates and the gifts chosen so far.
    void setArgument(const VoucherArgument &argument);

    // What it gives back.
    /// The gift lines chosen, over every promotion picked so far.
    [[nodiscard]] const QList<Line> &listProductSelected() const { return m_selected; }
    /// The `idOld` of the bill's gift lines that deselections drop when the result is applied.
    [[nodiscard]] const QList<qint64> &pendingBillRemovals() const { return m_pendingBillRemovals; }
    /// The voucher page's confirmation: drops from the bill's lines the gift lines noted by
    /// deselections, forgets the notes, and says how many lines went.
    int apply(QList<Line> &listProductOrder);

    // The picking rules.
    /// The lines of `lines` that `voucher`'s tiers holding for `amount` name, by product (its
    /// identity in a tier without groups) or by group, each a copy carrying that tier as its
    /// `conditions`; one entry per identity. The voucher page shows a promotion's chosen gifts so.
    [[nodiscard]] static QList<Line> listPromotionMulti(
        const QList<Line> &lines, const Voucher &voucher, double amount);
    /// The offered copies of the candidates for promotion `idVoucher`, taking over the quantity,
    /// choice and amounts of the gift already chosen for the same product.
    [[nodiscard]] QList<Line> initData(qint64 idVoucher) const;
    /// Prices a gift line by its tier: amount, discount percent and money, pre-tax amount.
    static void updateDiscountProd(const StoreScales &scales, OrderProductMB &line);
    /// The gift quantity `line`'s tier of promotion `idVoucher` allows for `amount`: the tier's
    /// quantity when fixed, else its quantity per whole `buyQuantity` in `primaryQuantity`; 0
    /// without a holding tier.
    [[nodiscard]] static double giftLimit(const OrderProductMB &line, qint64 idVoucher, double amount);

    // The sheet.
    /// Offers `voucher`'s gifts in the sheet and waits: nothing when it closed without a result,
    /// else whether any gift is now chosen (the promotion's tick).
    QCoro::Task<std::optional<bool>> selectProduct(Voucher voucher);
    /// Makes the rows of `voucher` (what an opening shows) without a sheet.
    void begin(const Voucher &voucher);
    [[nodiscard]] const QList<Line> &offered() const { return m_offered; }

    /// A tap on a row: chooses it with quantity 1 when the stock and the limit allow.
    Q_INVOKABLE void selectProd(int row);
    /// Sets the row's quantity from `text` when the chosen total stays within the limit (0
    /// deselects); otherwise shows the limit's message. Whether it fitted.
    Q_INVOKABLE bool quantityFunc(int row, const QString &text);
    /// The row's quantity box changed (each box's text reports itself, a 0 typed included): the
    /// stock check, then quantityFunc; a refused quantity puts the line's own back into the box.
    void quantityChanged(int row);
    /// The save button: takes the choice into the chosen lines and closes the sheet.
    Q_INVOKABLE void passListSelected();
    /// The cancel button: closes the sheet without a result.
    Q_INVOKABLE void cancel();

    [[nodiscard]] int count() const { return int(m_offered.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] qint64 idVoucher() const { return m_voucher.id; }
    [[nodiscard]] QString voucherName() const { return m_voucher.name; }
    [[nodiscard]] double limit() const;
    [[nodiscard]] double chosenQuantity() const;
    [[nodiscard]] QString limitCaption() const;
    [[nodiscard]] bool isGas() const { return m_settings.isGas; }
    [[nodiscard]] int quantityDecimals() const { return m_settings.scales.roundScaleQuantity.value_or(-1); }
    [[nodiscard]] QORVInputTextModel *quantityField(int row) const;

Q_SIGNALS:
    void countChanged();
    void pickingChanged();
    void quantitiesChanged();
    void settingsChanged();
    void listProductSelectedChanged();
    /// The sheet is done: its opener closes it with `result` (the number of lines chosen, or
    /// nothing).
    void closeRequested(const QVariant &result);

private:
    /// The quantities of the other chosen rows.
    [[nodiscard]] double othersQuantity(int row) const;
    [[nodiscard]] double rowLimit(int row) const;
    [[nodiscard]] QString quantityText(double quantity) const;
    void showMaxPromotion(const OrderProductMB &line);
    /// Every row's limits change with any one's quantity.
    void refreshRows();
    [[nodiscard]] bool validRow(int row) const;
    /// Writes a box without hearing it as the cashier's change.
    void setFieldText(int row, const QString &text);

    UiBus &m_ui;
    const Tr &m_tr;
    AppConfig &m_appConfig;

    SellingSettings m_settings;
    double m_amount = 0;
    QList<Line> m_candidates;
    QList<Line> m_selected;
    QList<qint64> m_pendingBillRemovals;

    Voucher m_voucher;
    QList<Line> m_offered;
    QList<QORVInputTextModel *> m_fields;
    bool m_writingField = false;
};

} // namespace qorv
