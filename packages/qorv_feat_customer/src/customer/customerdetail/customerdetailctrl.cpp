/*
 * Holds the texts of the customer form and the record on display, and derives from them the tabs,
 * title, menu rows and field errors that the page binds to. A setter with a signal skips an
 * unchanged value, except the one for the record itself. Changes of type, edit mode or card also
 * pass through notifyLayout, which brings the chosen tab back into range before it signals. Type
 * and birthday are kept as text, so the type number and the date are worked out from that text on
 * each read.
 */
#include "customerdetailctrl.h"

#include "appcollection/appcollection.h"
#include "inputs/inputcheck.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv::customer {

namespace {
const QString kDatePattern = QStringLiteral("yyyy-MM-dd");

// The input codes of the fields whose default check applies (the shared field's codes).
struct FieldRule
{
    QString field;
    int inputCode;
    bool required;
    QString label;
};

// Built once, on the first call. formValid pairs its own texts with these rows by position, so a
// row added, removed or moved here needs the same change there.
const QList<FieldRule> &fieldRules()
{
    // In the order of the fields on screen.
    static const QList<FieldRule> rules{
        {QStringLiteral("name"), 0, true, QStringLiteral("customerDetail_nameCustomer")},
        {QStringLiteral("phone"), 8, false, QStringLiteral("customerDetail_phoneCustomer")},
        {QStringLiteral("taxCode"), 2, false, QStringLiteral("customerDetail_taxCodeCustomer")},
        {QStringLiteral("idNumber"), 7, false, QStringLiteral("customerDetail_idNumberCustomer")},
        {QStringLiteral("email"), 9, false, QStringLiteral("customerDetail_emailCustomer")},
    };
    return rules;
}

// The menu's rows: the four changes, then the delete.
struct MenuRow
{
    const char *id;
    const char *text;
    const char *icon;
    // Rows with this set are left out while showBalances is false, that is for a new record and
    // for a supplier.
    bool changesCard;
};

constexpr MenuRow kMenu[] = {
    {"recharge", "customerDetail_recharge", "money.svg", true},
    {"addPoint", "customerDetail_addPoint", "pointplus.svg", true},
    {"minusPoint", "customerDetail_minusPoint", "pointminus.svg", true},
    {"exchange", "customerDetail_exchange", "exchange.svg", true},
    {"delete", "customerDetail_delete", "delete.svg", false},
};
const QString kMenuIcons = QStringLiteral("qrc:/Qorv/Customer/qml/customer/customerdetail/icons/");
} // namespace

// The hint text doubles as the "no date" value of m_birthday: birthdayDate compares against it, so
// both must come from the same translation key.
CustomerDetailCtrl::CustomerDetailCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_typeCustomer(m_tr.t(QStringLiteral("customerDetail_customer")))
    , m_birthday(m_tr.t(QStringLiteral("customerDetail_hintBirthday")))
{
}

// Shared by the twelve text setters. The early return keeps a text written back unchanged by a
// bound field from signalling again; the one signal also refreshes canLookupTaxCode.
void CustomerDetailCtrl::setText(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    Q_EMIT inputsChanged();
}

void CustomerDetailCtrl::setTypeCustomer(const QString &text)
{
    if (m_typeCustomer == text)
        return;
    m_typeCustomer = text;
    Q_EMIT typeCustomerChanged();
    notifyLayout();
}

QStringList CustomerDetailCtrl::typeChoices() const
{
    QStringList texts;
    for (const AppCollection::Entry &e : AppCollection::listTypeCustomer())
        texts << e.text;
    return texts;
}

// Goes back from the shown text to the type's key, so the text must equal a list entry exactly;
// anything else counts as a plain customer.
int CustomerDetailCtrl::typeNumber() const
{
    for (const AppCollection::Entry &e : AppCollection::listTypeCustomer()) {
        if (e.text == m_typeCustomer)
            return e.key;
    }
    return int(CustomerType::Customer);
}

bool CustomerDetailCtrl::isSupplier() const
{
    return m_typeCustomer == m_tr.t(QStringLiteral("customerDetail_supplier"));
}

void CustomerDetailCtrl::setRankName(const QString &name)
{
    if (m_rankName == name)
        return;
    m_rankName = name;
    Q_EMIT rankNameChanged();
}

QString CustomerDetailCtrl::noBirthdayText() const
{
    return m_tr.t(QStringLiteral("customerDetail_hintBirthday"));
}

void CustomerDetailCtrl::setBirthday(const QString &text)
{
    if (m_birthday == text)
        return;
    m_birthday = text;
    Q_EMIT birthdayChanged();
}

// Text that does not parse gives an invalid date, as the hint does. "1990-05-17T00:00:00" is cut
// to its first 10 characters and read as 17 May 1990.
QDate CustomerDetailCtrl::birthdayDate() const
{
    if (m_birthday == noBirthdayText())
        return {};
    // The back-end may add a time to the day: the day is what the form keeps.
    return QDate::fromString(m_birthday.left(kDatePattern.size()), kDatePattern);
}

QString CustomerDetailCtrl::birthdayText() const
{
    const QDate day = birthdayDate();
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("--/--/----");
}

// Signals without comparing, so changed balances are redrawn under the same id. The title also
// depends on the record's type but follows layoutChanged, so a caller that changes the type calls
// notifyLayout afterwards.
void CustomerDetailCtrl::setCurrentCustomer(CustomerResponse customer)
{
    m_currentCustomer = std::move(customer);
    Q_EMIT customerChanged();
}

void CustomerDetailCtrl::setIsEdit(bool on)
{
    if (m_isEdit == on)
        return;
    m_isEdit = on;
    Q_EMIT customerChanged();
    notifyLayout();
}

void CustomerDetailCtrl::setIsEmptyPane(bool on)
{
    if (m_isEmptyPane == on)
        return;
    m_isEmptyPane = on;
    Q_EMIT customerChanged();
}

void CustomerDetailCtrl::setHaveCard(bool on)
{
    if (m_haveCard == on)
        return;
    m_haveCard = on;
    Q_EMIT haveCardChanged();
    notifyLayout();
}

void CustomerDetailCtrl::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    Q_EMIT isBusyChanged();
}

// With tab 2 open, a switch to supplier leaves one tab and the index drops to 0. layoutChanged
// goes out first, so the page knows the new tab count when the index changes.
void CustomerDetailCtrl::notifyLayout()
{
    const int before = m_tabIndex;
    m_tabIndex = std::clamp(m_tabIndex, 0, numberOfTab() - 1);
    Q_EMIT layoutChanged();
    if (before != m_tabIndex)
        Q_EMIT tabIndexChanged();
}

QString CustomerDetailCtrl::moneyBalanceText() const
{
    return CurrencyUtils::formatCurrencyForeign(m_currentCustomer.moneyBalance);
}

QString CustomerDetailCtrl::pointBalanceText() const
{
    return CurrencyUtils::formatCurrencyForeign(m_currentCustomer.pointBalance);
}

QString CustomerDetailCtrl::title() const
{
    if (m_isEdit)
        return QStringLiteral("customerDetail_customerDetail");
    // The record's own type decides here, not the type chosen in the form, so the title of a new
    // record stays put while the user tries other types.
    if (m_currentCustomer.type == int(CustomerType::Supplier))
        return QStringLiteral("customer_addSupplier");
    return QStringLiteral("customerDetail_addCustomer");
}

int CustomerDetailCtrl::numberOfTab() const
{
    if (isSupplier())
        return 1;
    return m_isEdit && !isOffline() ? 3 : 2;
}

void CustomerDetailCtrl::setTabIndex(int index)
{
    // numberOfTab is at least 1, which keeps the upper bound from falling below the lower one, as
    // std::clamp requires.
    const int clamped = std::clamp(index, 0, numberOfTab() - 1);
    if (m_tabIndex == clamped)
        return;
    m_tabIndex = clamped;
    Q_EMIT tabIndexChanged();
}

bool CustomerDetailCtrl::pointsReadOnly() const
{
    if (isOffline())
        return true;
    // The opening balances are typed for a customer without a card only.
    const std::optional<qint64> cardId
        = m_customerArg && m_customerArg->cardInformation ? m_customerArg->cardInformation->cardId : std::nullopt;
    // A missing card id and an id of 0 both mean that there is no card yet.
    return cardId.has_value() && *cardId != 0;
}

QVariantList CustomerDetailCtrl::menuEntries() const
{
    QVariantList rows;
    for (const MenuRow &row : kMenu) {
        if (row.changesCard && !showBalances())
            continue;
        rows << QVariantMap{{QStringLiteral("id"), QString::fromLatin1(row.id)},
            {QStringLiteral("text"), QString::fromLatin1(row.text)},
            {QStringLiteral("icon"), kMenuIcons + QString::fromLatin1(row.icon)}};
    }
    return rows;
}

QString CustomerDetailCtrl::fieldError(const QString &field, const QString &text) const
{
    for (const FieldRule &rule : fieldRules()) {
        if (rule.field == field)
            return InputCheck::defaultError(rule.inputCode, rule.required, rule.label, text);
    }
    // A field without a rule passes, whatever its text.
    return {};
}

bool CustomerDetailCtrl::formValid() const
{
    // Same order and count as fieldRules, since the loop below walks both with one index.
    const QString texts[] = {m_name, m_phone, m_taxCode, m_idNumber, m_email};
    bool valid = true;
    int i = 0;
    // The call stands before "&& valid", so each rule is run even after one has failed.
    for (const FieldRule &rule : fieldRules())
        valid = fieldError(rule.field, texts[i++]).isEmpty() && valid;
    return valid;
}

} // namespace qorv::customer
