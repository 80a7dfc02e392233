/*
 * Prepares the keypad from the company's settings and the model, then handles the editor's
 * actions. onInit() must run before the editor is used, since it sets the decimals, the starting
 * mode and the text that the base class computes with. Confirming emits the filled model and
 * closes the sheet, while the name and VAT pickers run as coroutines that write their answer back
 * once their sheet closes.
 */
#include "updatemoneytctrlimp.h"

#include "ordercomponent.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "updatemoney.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QPointer>

#include <cmath>

namespace qorv {

// Both services are dereferenced here and kept as references, so they must be non-null and outlive
// the controller.
UpdateMoneytCtrlImp::UpdateMoneytCtrlImp(UpdateMoneyOrderModel model, const Services &services, QObject *parent)
    : UpdateMoneytCtrl(std::move(model), services, parent)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
{
}

// The keypad comes first: getArgument() formats the number and its maximum with the decimals that
// initKeyboard() sets.
void UpdateMoneytCtrlImp::onInit()
{
    initKeyboard();
    getArgument();
}

void UpdateMoneytCtrlImp::initKeyboard()
{
    const auto company = m_appInfor.lastCompany();
    const std::optional<int> unitScale = company ? company->roundScaleUnitPrice : std::nullopt;
    m_amountScale = company ? company->roundScaleAmount : std::nullopt;
    m_showNameLine = company && company->invDynamicDiscountName.value_or(0) == 1 && m_model.name
        && !m_model.name->trimmed().isEmpty();
    // Without a decimal point the number is whole, typed or keyed.
    m_decimals = m_model.allowDecimal ? std::max(0, unitScale.value_or(NumericKeyboard::kDefaultDecimals)) : 0;
    m_keyboard->setTypeFormatInput(1);
    m_keyboard->setIsPercent(m_model.allowDecimal);
    m_keyboard->setLastDecimal(m_decimals);
    // The unique connection keeps a repeated initKeyboard() from making one key press confirm
    // twice.
    connect(m_keyboard, &NumericKeyboard::confirmed, this, &UpdateMoneytCtrlImp::confirm, Qt::UniqueConnection);
}

void UpdateMoneytCtrlImp::getArgument()
{
    // A percent in the model counts only when allowPercent is set; otherwise the editor starts in
    // value mode with the model's value.
    const bool percent = m_model.percent && m_model.allowPercent;
    const std::optional<double> start = percent ? std::optional<double>(*m_model.percent) : m_model.value;
    setMode(percent ? Percent : Value);
    setName(m_model.name.value_or(QString()));
    setInput();
    // The sign is dropped and the maximum of the mode holds from the start.
    double v = start && std::isfinite(*start) ? std::fabs(*start) : 0.0;
    // For example, a value of -150,000 with allowPercent and a maxValue of 100,000 loses its sign
    // and then starts at 100,000.
    if (const std::optional<double> max = maximum())
        v = std::min(v, *max);
    m_keyboard->setText(CurrencyUtils::formatCurrencyForeign(v, m_decimals));
    // The caret is placed again because setInput() ran before the new text was written.
    const int end = int(m_keyboard->text().size());
    m_keyboard->setSelection(end, end);
}

void UpdateMoneytCtrlImp::setInput()
{
    const int end = int(m_keyboard->text().size());
    m_keyboard->setSelection(end, end);
    m_keyboard->setVisibilityRecommend(mode() == Value);
    const std::optional<double> max = maximum();
    m_keyboard->setCustomMaxValue(max ? CurrencyUtils::formatCurrencyForeign(*max, m_decimals) : QString());
}

// The mode is set first because setInput() reads it for the suggestions and the maximum. Choosing
// the current mode again still resets the text to "0".
void UpdateMoneytCtrlImp::switchItem(int mode)
{
    if (!m_model.allowPercent || (mode != Value && mode != Percent))
        return;
    setMode(mode);
    m_keyboard->setText(QStringLiteral("0"));
    setInput();
}

void UpdateMoneytCtrlImp::confirm()
{
    const QVariant closedWith = UpdateMoney::toVariant(result());
    Q_EMIT confirmed(closedWith);
    // An id of 0 means no sheet was assigned; then the signal alone carries the result.
    if (m_sheetId != 0)
        m_ui.closeSheet(m_sheetId, closedWith);
}

QUrl UpdateMoneytCtrlImp::nameSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/UpdateMoneyNameSheet.qml"));
}

void UpdateMoneytCtrlImp::editName()
{
    // The returned task is dropped; the coroutine carries on by itself while the caller goes on.
    openNameSheet();
}

QCoro::Task<> UpdateMoneytCtrlImp::openNameSheet()
{
    // The controller may be destroyed while the name sheet is open, so members are touched after
    // the wait only once this pointer is checked.
    const QPointer<UpdateMoneytCtrlImp> self(this);
    OrderSheetOptions options;
    options.isSecondDisplay = true;
    options.miniSizeHeight = 150;
    // Half the view height plus 70: a view 800 high gives a padding of 470.
    if (m_appConfig.isWinDevice())
        options.paddingTop = m_appConfig.viewSize().height() / 2 + 70;
    QVariantMap properties{{QStringLiteral("text"), name()}};
    const QString title = QStringLiteral("order_discountContent");
    const QVariant typed = co_await OrderComponent::openbottomSheet(
        m_ui, m_appConfig, nameSheet(), std::move(properties), title, options);
    if (!self || !typed.isValid())
        co_return; // closed otherwise, or the editor went meanwhile
    setName(typed.toString());
}

void UpdateMoneytCtrlImp::pickVat()
{
    openVatPicker();
}

QCoro::Task<> UpdateMoneytCtrlImp::openVatPicker()
{
    const QPointer<UpdateMoneytCtrlImp> self(this);
    const std::optional<int> rate
        = co_await OrderComponent::pickVatRate(m_ui, m_appConfig, m_model.vatRate.value_or(0));
    // Closing without a choice keeps the current rate, whereas a picked 0 is stored as a rate of
    // 0.
    if (!self || !rate)
        co_return;
    setVatRate(*rate);
}

} // namespace qorv
