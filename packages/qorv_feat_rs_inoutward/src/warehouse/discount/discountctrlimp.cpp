/*
 * Drives the discount keypad: it turns the opener's DiscountModel into a mode, a starting text and
 * keypad limits, and turns the confirmed text back into a DiscountModel. The mode decides the
 * decimals and the maximum, so it is set before the keypad is configured, both at the start and on
 * a mode change. result() applies the bounds once more, and confirmDiscount() hands that one value
 * to the signal and to the sheet.
 */
#include "discountctrlimp.h"

#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "utils/currencyutils.h"

namespace qorv::warehouse {

DiscountCtrlImp::DiscountCtrlImp(DiscountModel argument, const Services &services, QObject *parent)
    : DiscountCtrl(std::move(argument), services, parent)
    , m_appInfor(*services.appInfor)
{
    connect(m_keyboard, &NumericKeyboard::confirmed, this, &DiscountCtrlImp::confirmDiscount);
}

void DiscountCtrlImp::onInit()
{
    getArguments();
    initKeyboard();
    DiscountCtrl::onInit();
}

int DiscountCtrlImp::unitPriceScale() const
{
    const auto company = m_appInfor.lastCompany();
    const std::optional<int> scale = company ? company->roundScaleUnitPrice : std::nullopt;
    // A missing company or scale falls back to the default, and a negative scale becomes 0, so -2
    // gives no decimals.
    return std::max(0, scale.value_or(CurrencyUtils::kDefaultDecimals));
}

int DiscountCtrlImp::inputDecimals() const
{
    return isPercent() ? 0 : unitPriceScale();
}

void DiscountCtrlImp::getArguments()
{
    m_model = m_argument;
    const double percent = m_model.currentPercent.value_or(0);
    // A percentage other than 0 selects the percent mode: 10 beside an amount of 5000 shows the
    // 10, while 0 beside 5000 shows the 5000.
    setPercent(percent != 0);
    const double shown = isPercent() ? percent : m_model.currentDiscount.value_or(0);
    m_keyboard->setText(CurrencyUtils::formatCurrencyForeign(shown));
    if (m_model.taxCurrent)
        m_taxValue = *m_model.taxCurrent;
}

void DiscountCtrlImp::initKeyboard()
{
    m_keyboard->setTypeFormatInput(1);
    m_keyboard->setIsPercent(false); // no decimal-point key
    m_keyboard->setLastDecimal(inputDecimals());
    // An amount without a goods amount to bound it (0) has no maximum.
    m_keyboard->setCustomMaxValue(isPercent() ? QStringLiteral("100")
            : m_model.customMaxValue > 0      ? CurrencyUtils::formatCurrencyForeign(m_model.customMaxValue)
                                              : QString());
    m_keyboard->setVisibilityRecommend(!isPercent());
    const int end = int(m_keyboard->text().size());
    m_keyboard->setSelection(end, end);
}

void DiscountCtrlImp::resetKeyboard()
{
    // Set before initKeyboard(), which puts the cursor after the current text.
    m_keyboard->setText(QStringLiteral("0"));
    initKeyboard();
}

void DiscountCtrlImp::selectMode(bool percent)
{
    setPercent(percent);
    resetKeyboard();
}

DiscountModel DiscountCtrlImp::result() const
{
    // A text typed past the keypad's checks is held to the mode's bounds: never below 0, never
    // above 100 % or the largest amount.
    double number = std::max(0.0, CurrencyUtils::formatNumberCurrency(m_keyboard->text()));
    if (isPercent() || m_model.customMaxValue > 0)
        number = std::min(number, inputMaxValue());
    DiscountModel out;
    out.customMaxValue = 0;
    if (isPercent())
        out.currentPercent = number;
    else
        out.currentDiscount = number;
    out.taxCurrent = m_taxValue;
    return out;
}

void DiscountCtrlImp::confirmDiscount()
{
    const QVariant closedWith = QVariant::fromValue(result());
    Q_EMIT confirmed(closedWith);
    // With a sheet id of 0 no sheet is closed and only the signal goes out.
    if (m_sheetId != 0)
        m_ui.closeSheet(m_sheetId, closedWith);
}

} // namespace qorv::warehouse
