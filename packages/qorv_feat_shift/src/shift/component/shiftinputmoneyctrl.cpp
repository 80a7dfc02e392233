/*
 * Backs the cash-count form from keypad to closed sheet. The keypad's text is the single source of
 * the amount: confirmation checks it, turns it into a whole number, packs it with the note into a
 * map and closes the sheet with that map. The opener reads the map back through fromVariant, and
 * must call setSheetId before the user can confirm, or no sheet is closed.
 */
#include "shiftinputmoneyctrl.h"

#include "inputs/inputcheck.h"
#include "models/shiftactionenumextension.h"
#include "platform/clock/clock.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "utils/currencyutils.h"

#include <cmath>

namespace qorv {

ShiftInputMoneyCtrl::ShiftInputMoneyCtrl(ShiftActionEnum action, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_clock(*services.clock)
    , m_appInfor(*services.appInfor)
    , m_action(action)
    , m_keyboard(new NumericKeyboard(this))
    , m_noteModel(new QORVInputTextModel(this))
{
    m_noteModel->setProperty("maxLines", 1);
    m_noteModel->setProperty("iconNextInputAction", QVariant::fromValue(QORVInputTextModel::InputAction::Done));
}

void ShiftInputMoneyCtrl::onInit()
{
    BaseGetxController::onInit();
    initKeyboard();
}

void ShiftInputMoneyCtrl::initKeyboard()
{
    const auto company = m_appInfor.lastCompany();
    // A missing company and a company without a scale both end as nullopt, so one fallback covers
    // them.
    const std::optional<int> scale = company ? company->roundScaleUnitPrice : std::nullopt;
    m_keyboard->setTypeFormatInput(1);
    m_keyboard->setLastDecimal(scale.value_or(NumericKeyboard::kDefaultDecimals));
    m_keyboard->setVisibilityRecommend(true);
    m_keyboard->setCustomMaxValue(QString());
    // This method is public and also runs from onInit; the unique connection keeps a second call
    // from making one key press confirm twice.
    connect(m_keyboard, &NumericKeyboard::confirmed, this, &ShiftInputMoneyCtrl::confirmFunc, Qt::UniqueConnection);
}

QString ShiftInputMoneyCtrl::title() const
{
    return ShiftActionEnumExtension::title(m_action);
}

QString ShiftInputMoneyCtrl::amountLabel() const
{
    return ShiftActionEnumExtension::inputHint(m_action);
}

QString ShiftInputMoneyCtrl::createDate() const
{
    return m_clock.now().date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString ShiftInputMoneyCtrl::validateAmount(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return InputCheck::emptyMessage(amountLabel());
    // Overflow is recognised by comparing the whole text with the translated error word, so it
    // depends on the current translation.
    if (text == m_tr.t(QStringLiteral("bills_error")))
        return QStringLiteral("bills_errorDataOverload");
    return {};
}

std::optional<ShiftInputModel> ShiftInputMoneyCtrl::result() const
{
    const QString text = m_keyboard->text();
    if (!validateAmount(text).isEmpty())
        return std::nullopt;
    // The whole part of what the field shows, whatever decimals the keypad let through.
    const double value = CurrencyUtils::formatNumberCurrency(text);
    // Truncation drops the fraction without rounding: 12500.75 gives 12500.
    return ShiftInputModel{qint64(std::trunc(value)), m_noteModel->text().trimmed()};
}

bool ShiftInputMoneyCtrl::confirmFunc()
{
    // Set before the check below, so that a passing amount also clears the message of an earlier
    // refusal.
    setAmountError(validateAmount(m_keyboard->text()));
    const std::optional<ShiftInputModel> model = result();
    if (!model) {
        Q_EMIT invalid();
        return false;
    }
    // Id 0 means no sheet is attached; the confirmation still counts as passed.
    if (m_sheetId != 0)
        m_ui.closeSheet(m_sheetId, toVariant(*model));
    return true;
}

void ShiftInputMoneyCtrl::setAmountError(const QString &error)
{
    if (m_amountError == error)
        return;
    m_amountError = error;
    Q_EMIT amountErrorChanged();
}

QVariantMap ShiftInputMoneyCtrl::toVariant(const ShiftInputModel &model)
{
    return {{QStringLiteral("amount"), model.amount}, {QStringLiteral("note"), model.note}};
}

std::optional<ShiftInputModel> ShiftInputMoneyCtrl::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    // A dismissed sheet yields no "amount" key, which keeps it distinct from a counted amount of
    // 0.
    if (!map.contains(QStringLiteral("amount")))
        return std::nullopt;
    return ShiftInputModel{
        map.value(QStringLiteral("amount")).toLongLong(), map.value(QStringLiteral("note")).toString()};
}

} // namespace qorv
