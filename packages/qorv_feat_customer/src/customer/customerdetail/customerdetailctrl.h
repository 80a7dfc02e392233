#pragma once

#include "model/customerresponse.h"

#include "controller/basegetxcontroller.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

namespace qorv::customer {

/// The customer detail's state: the record on display (an existing customer or supplier, or the
/// empty record of the create form), the texts of the form, the chosen type, birthday and rank,
/// the tabs, and which parts the screen shows. The detail page binds to it;
/// CustomerDetailCtrlImp does the work. On a phone it is the controller of "/customer_detail"; on
/// a wide window the customer list hands it the record to show.
class CustomerDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the customer routes make their controllers")
    // ---- the texts of the form ----
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY inputsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inputsChanged)
    Q_PROPERTY(QString district READ district WRITE setDistrict NOTIFY inputsChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY inputsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY inputsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY inputsChanged)
    Q_PROPERTY(QString taxCode READ taxCode WRITE setTaxCode NOTIFY inputsChanged)
    Q_PROPERTY(QString idNumber READ idNumber WRITE setIdNumber NOTIFY inputsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY inputsChanged)
    Q_PROPERTY(QString cardCode READ cardCode WRITE setCardCode NOTIFY inputsChanged)
    Q_PROPERTY(QString point READ point WRITE setPoint NOTIFY inputsChanged)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY inputsChanged)
    /// The tax code is long enough (10 characters) for the company lookup.
    Q_PROPERTY(bool canLookupTaxCode READ canLookupTaxCode NOTIFY inputsChanged)

    // ---- the record and its choices ----
    /// The chosen type as its text ("Khách hàng", "Nhà cung cấp", "Khách hàng và nhà cung cấp").
    Q_PROPERTY(QString typeCustomer READ typeCustomer WRITE setTypeCustomer NOTIFY typeCustomerChanged)
    /// The three type texts, in the order they are offered.
    Q_PROPERTY(QStringList typeChoices READ typeChoices CONSTANT)
    Q_PROPERTY(bool isSupplier READ isSupplier NOTIFY typeCustomerChanged)
    Q_PROPERTY(QString rankName READ rankName NOTIFY rankNameChanged)
    /// "yyyy-MM-dd", or the no-date text of "customerDetail_hintBirthday".
    Q_PROPERTY(QString birthday READ birthday NOTIFY birthdayChanged)
    /// The birthday as shown: "dd/MM/yyyy", or "--/--/----" without a date.
    Q_PROPERTY(QString birthdayText READ birthdayText NOTIFY birthdayChanged)
    /// The record on display has an id above 0.
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY customerChanged)
    /// A wide window before the list handed a record over: only the hint shows.
    Q_PROPERTY(bool isEmptyPane READ isEmptyPane NOTIFY customerChanged)
    /// The id of the record on display (the history tab's customer).
    Q_PROPERTY(qint64 customerId READ customerId NOTIFY customerChanged)
    /// The type of the record as given (3: a new supplier's title).
    Q_PROPERTY(int recordType READ recordType NOTIFY customerChanged)
    /// The balances block's texts, redrawn after a point or money change.
    Q_PROPERTY(QString moneyBalanceText READ moneyBalanceText NOTIFY customerChanged)
    Q_PROPERTY(QString pointBalanceText READ pointBalanceText NOTIFY customerChanged)
    Q_PROPERTY(bool haveCard READ haveCard NOTIFY haveCardChanged)

    // ---- what the screen shows ----
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY layoutChanged)
    /// The app bar's title key.
    Q_PROPERTY(QString title READ title NOTIFY layoutChanged)
    Q_PROPERTY(int numberOfTab READ numberOfTab NOTIFY layoutChanged)
    /// The tab shown (0 general, 1 card, 2 history), always one of the tabs there are.
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool showMenu READ showMenu NOTIFY layoutChanged)
    Q_PROPERTY(bool showBalances READ showBalances NOTIFY layoutChanged)
    Q_PROPERTY(bool showHistory READ showHistory NOTIFY layoutChanged)
    /// Offline the form is read-only and cannot be saved.
    Q_PROPERTY(bool formReadOnly READ formReadOnly NOTIFY layoutChanged)
    /// The opening points and money can be typed only for a customer without a card, online.
    Q_PROPERTY(bool pointsReadOnly READ pointsReadOnly NOTIFY layoutChanged)
    /// The action menu's rows: {id, text, icon}, in their order.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY layoutChanged)
    /// A save, a delete or a lookup is on its way: the buttons do nothing meanwhile.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

public:
    /// The form in its start state: type customer, no birthday, gender 3, every text empty.
    explicit CustomerDetailCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] QString code() const { return m_code; }
    void setCode(const QString &t) { setText(m_code, t); }
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &t) { setText(m_name, t); }
    [[nodiscard]] QString district() const { return m_district; }
    void setDistrict(const QString &t) { setText(m_district, t); }
    [[nodiscard]] QString address() const { return m_address; }
    void setAddress(const QString &t) { setText(m_address, t); }
    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString &t) { setText(m_email, t); }
    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString &t) { setText(m_phone, t); }
    [[nodiscard]] QString taxCode() const { return m_taxCode; }
    void setTaxCode(const QString &t) { setText(m_taxCode, t); }
    [[nodiscard]] QString idNumber() const { return m_idNumber; }
    void setIdNumber(const QString &t) { setText(m_idNumber, t); }
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString &t) { setText(m_description, t); }
    [[nodiscard]] QString cardCode() const { return m_cardCode; }
    void setCardCode(const QString &t) { setText(m_cardCode, t); }
    [[nodiscard]] QString point() const { return m_point; }
    void setPoint(const QString &t) { setText(m_point, t); }
    [[nodiscard]] QString amount() const { return m_amount; }
    void setAmount(const QString &t) { setText(m_amount, t); }
    [[nodiscard]] bool canLookupTaxCode() const { return m_taxCode.size() >= kTaxCodeLookupLength; }

    [[nodiscard]] QString typeCustomer() const { return m_typeCustomer; }
    void setTypeCustomer(const QString &text);
    [[nodiscard]] QStringList typeChoices() const;
    /// The number of `typeCustomer`: the type whose text it is, 1 when none is.
    [[nodiscard]] int typeNumber() const;
    [[nodiscard]] bool isSupplier() const;
    [[nodiscard]] QString rankName() const { return m_rankName; }
    [[nodiscard]] QString birthday() const { return m_birthday; }
    [[nodiscard]] QString birthdayText() const;
    /// The birthday as a date; invalid while none is chosen.
    [[nodiscard]] QDate birthdayDate() const;
    [[nodiscard]] QString noBirthdayText() const;
    [[nodiscard]] const QString &city() const { return m_city; }
    [[nodiscard]] int gender() const { return m_gender; }

    [[nodiscard]] const CustomerResponse &currentCustomer() const { return m_currentCustomer; }
    [[nodiscard]] const std::optional<CustomerResponse> &customerArg() const { return m_customerArg; }
    [[nodiscard]] bool isEdit() const { return m_isEdit; }
    [[nodiscard]] bool isEmptyPane() const { return m_isEmptyPane; }
    [[nodiscard]] qint64 customerId() const { return m_currentCustomer.id; }
    [[nodiscard]] int recordType() const { return m_currentCustomer.type; }
    [[nodiscard]] QString moneyBalanceText() const;
    [[nodiscard]] QString pointBalanceText() const;
    [[nodiscard]] bool haveCard() const { return m_haveCard; }

    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual bool isOffline() const = 0;
    [[nodiscard]] QString title() const;
    /// 1 for a supplier; 3 for an existing customer online; else 2.
    [[nodiscard]] int numberOfTab() const;
    [[nodiscard]] int tabIndex() const { return std::min(m_tabIndex, numberOfTab() - 1); }
    void setTabIndex(int index);
    [[nodiscard]] bool showMenu() const { return m_isEdit && !isOffline(); }
    [[nodiscard]] bool showBalances() const { return m_isEdit && !isSupplier(); }
    [[nodiscard]] bool showHistory() const { return m_isEdit && !isSupplier() && !isOffline(); }
    [[nodiscard]] bool formReadOnly() const { return isOffline(); }
    [[nodiscard]] bool pointsReadOnly() const;
    [[nodiscard]] QVariantList menuEntries() const;
    [[nodiscard]] bool isBusy() const { return m_busy; }

    /// The error shown under a field of the form for `text` ("name", "phone", "taxCode",
    /// "idNumber", "email"), "" when it passes.
    Q_INVOKABLE QString fieldError(const QString &field, const QString &text) const;
    /// Every rule of the form, in the order of the fields; true when all pass.
    [[nodiscard]] bool formValid() const;

    static constexpr int kTaxCodeLookupLength = 10;

Q_SIGNALS:
    void inputsChanged();
    void typeCustomerChanged();
    void rankNameChanged();
    void birthdayChanged();
    void customerChanged();
    void haveCardChanged();
    void layoutChanged();
    void tabIndexChanged();
    void isBusyChanged();
    /// A field of the form is wrong: the page shows every field's error.
    void validationFailed();

protected:
    void setText(QString &field, const QString &text);
    void setRankName(const QString &name);
    void setBirthday(const QString &text);
    void setCity(const QString &city) { m_city = city; }
    void setGender(int gender) { m_gender = gender; }
    void setCurrentCustomer(CustomerResponse customer);
    void setCustomerArg(std::optional<CustomerResponse> customer) { m_customerArg = std::move(customer); }
    void setIsEdit(bool on);
    void setIsEmptyPane(bool on);
    void setHaveCard(bool on);
    void setBusy(bool on);
    /// The tab count or what shows may have changed.
    void notifyLayout();

private:
    QString m_code, m_name, m_district, m_address, m_email, m_phone, m_taxCode, m_idNumber, m_description;
    QString m_cardCode, m_point, m_amount;
    QString m_typeCustomer;
    QString m_rankName;
    QString m_birthday;
    QString m_city;
    int m_gender = 3;
    CustomerResponse m_currentCustomer = CustomerResponse::empty();
    std::optional<CustomerResponse> m_customerArg;
    bool m_isEdit = false;
    bool m_isEmptyPane = false;
    bool m_haveCard = false;
    bool m_busy = false;
    int m_tabIndex = 0;
};

} // namespace qorv::customer
