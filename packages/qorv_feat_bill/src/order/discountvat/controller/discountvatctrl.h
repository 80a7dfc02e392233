#pragma once

#include "discountvat/discountvatmodel.h"

#include "controller/basegetxcontroller.h"
#include "keypad/numerickeyboard.h"

#include <QVariant>

namespace qorv {

/// The tax-reduction page's state and actions: the switch, the deduction rate chosen from the
/// fixed rate table (1, 2, 3, 5 %), and the reduction amount, computed from the bill's pre-tax
/// base and the rate and still editable. The page closes with a DiscountVatModel map, or with
/// nothing.
class DiscountVatCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the tax-reduction page's holder makes its controller")
    /// The amount field's keypad logic (its text, grouped).
    Q_PROPERTY(qorv::NumericKeyboard *vatAmountNotifier READ vatAmountNotifier CONSTANT)
    /// The rate chips: [{key, text}] of the store's deduction rates (1, 2, 3, 5 %), in order.
    Q_PROPERTY(QVariantList rates READ rates CONSTANT)
    Q_PROPERTY(bool haveDiscountVat READ haveDiscountVat NOTIFY discountChanged)
    /// The store reduces tax per line: the switch is fixed and no chips show.
    Q_PROPERTY(bool isLineTaxReduction READ isLineTaxReduction NOTIFY discountChanged)
    /// The store's reduction type fixes the rate: selecting a chip does nothing.
    Q_PROPERTY(bool isRateFixed READ isRateFixed NOTIFY discountChanged)
    /// The chosen chip's key; -1 none chosen yet, 0 a rate outside the table.
    Q_PROPERTY(int selectedRateKey READ selectedRateKey NOTIFY discountChanged)
    Q_PROPERTY(int rate READ rate NOTIFY discountChanged)
    /// The decimals the amount field takes: the store's amount scale.
    Q_PROPERTY(int amountDecimals READ amountDecimals NOTIFY discountChanged)
    /// The decimals typing on the desktop keeps.
    Q_PROPERTY(int typedDecimals READ typedDecimals CONSTANT)
    /// "Đã giảm 10,000 đồng …": the note for the amount the field shows.
    Q_PROPERTY(QString resultText READ resultText NOTIFY amountChanged)

public:
    static constexpr int kNoRate = -1;
    /// Typed on the desktop: the field keeps at most this many decimals.
    static constexpr int kTypedDecimals = 6;

    explicit DiscountVatCtrl(
        DiscountVatModel model, const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] const DiscountVatModel &model() const { return m_model; }
    [[nodiscard]] NumericKeyboard *vatAmountNotifier() const { return m_vatAmountNotifier; }
    [[nodiscard]] static QVariantList rates();
    [[nodiscard]] bool haveDiscountVat() const { return m_haveDiscountVat; }
    [[nodiscard]] bool isLineTaxReduction() const { return m_isLineTaxReduction; }
    [[nodiscard]] bool isRateFixed() const { return m_isRateFixed; }
    [[nodiscard]] int selectedRateKey() const { return m_selectedRateKey; }
    [[nodiscard]] int rate() const { return m_rate; }
    [[nodiscard]] double base() const { return m_base; }
    [[nodiscard]] int amountDecimals() const { return m_amountDecimals; }
    [[nodiscard]] static int typedDecimals() { return kTypedDecimals; }
    /// The number the amount field shows (0 for an empty or unreadable text).
    [[nodiscard]] double amount() const;
    [[nodiscard]] QString resultText() const;

    /// The reduction of `base` at `rate` percent: 20 % of the VAT at that rate, at the store's
    /// rounding, as a positive amount.
    [[nodiscard]] static double reductionOf(double base, int rate, std::optional<int> roundScaleAmount);
    /// The table key equal to `rate`; 0 when the table has none.
    [[nodiscard]] static int keyOfRate(int rate);
    /// The first key of the table: chosen when the reduction is switched on without a rate.
    [[nodiscard]] static int firstRate();

    /// The store's mode, the amount field's keypad, then the model's values (the page's start).
    virtual void getTaxReductionType() = 0;
    virtual void setUpNotifier() = 0;
    virtual void getArguments() = 0;
    /// The amount field written from the reduction at `rate`.
    virtual void calDiscount(int rate) = 0;
    /// The switch changed.
    Q_INVOKABLE virtual void changeSwitch(bool on) = 0;
    /// A chip selected (the chosen one again does nothing).
    Q_INVOKABLE virtual void selectRate(int key) = 0;
    /// "Đồng ý": closes with the result.
    Q_INVOKABLE virtual void confirmDiscount() = 0;
    /// The amount typed on the desktop: written back grouped, at most 6 decimals.
    Q_INVOKABLE virtual void typeAmount(const QString &text) = 0;
    /// Closes the page without a result: the bill keeps its reduction.
    Q_INVOKABLE void close() { Q_EMIT closeRequested(QVariant()); }

Q_SIGNALS:
    void discountChanged();
    void amountChanged();
    /// The page is done: its opener closes it with `result` (a DiscountVatModel map, or nothing).
    void closeRequested(const QVariant &result);

protected:
    void setAmountText(const QString &text);

    DiscountVatModel m_model;
    NumericKeyboard *m_vatAmountNotifier = nullptr;
    bool m_haveDiscountVat = false;
    bool m_isLineTaxReduction = false;
    bool m_isRateFixed = false;
    int m_selectedRateKey = kNoRate;
    int m_rate = kNoRate;
    double m_base = 0;
    int m_amountDecimals = 0;
    std::optional<int> m_roundScaleAmount = 0;
};

} // namespace qorv
