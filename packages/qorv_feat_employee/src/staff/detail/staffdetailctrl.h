#pragma once

#include "model/staffrequest.h"
#include "model/staffresponse.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::employee {

/// One line of the role block: a store of the member and his roles there, joined by ", ".
struct RoleBlockRow
{
    qint64 comId = 0;
    QString companyName;
    QString rolesText;

    friend bool operator==(const RoleBlockRow &, const RoleBlockRow &) = default;

    static constexpr auto fields()
    {
        using T = RoleBlockRow;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("companyName", &T::companyName),
            rec::field("rolesText", &T::rolesText),
        };
    }
};

/// One staff member in a form, or the empty form of a new one: name, phone (his user name,
/// fixed once he exists), e-mail and his roles per store (picked in the role picker). It
/// creates, updates and deletes members. On a phone it is "/staff_detail"; on a tablet or
/// desktop the pane beside the list, which hands it each member through `getStaffDetail`.
class StaffDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the staff routes make their controllers")
    /// The member shown (a StaffResponse's keys); id 0: a new member.
    Q_PROPERTY(QVariantMap staff READ staffMap NOTIFY staffChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY staffChanged)
    /// "Thông tin nhân viên" / "Tạo mới nhân viên" (translation keys).
    Q_PROPERTY(QString title READ title NOTIFY staffChanged)
    /// "Cập nhật" / "Thêm" (translation keys).
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY staffChanged)
    /// The delete button: an existing member, not oneself, and "0104" granted.
    Q_PROPERTY(bool showDelete READ showDelete NOTIFY staffChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY fieldsChanged)
    Q_PROPERTY(QString phoneText READ phoneText WRITE setPhoneText NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY fieldsChanged)
    /// Each field's message (empty when it passes), shown under it.
    Q_PROPERTY(QString nameError READ nameError NOTIFY fieldsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY fieldsChanged)
    /// The member's stores with his roles there.
    Q_PROPERTY(qorv::RecordListModelBase *companies READ companiesModel CONSTANT)
    /// The store names are shown in the role block (the session's store is a parent store or
    /// does not say).
    Q_PROPERTY(bool showCompanyName READ showCompanyName CONSTANT)
    /// The last save attempt found the form valid (the role block's "!" follows it).
    Q_PROPERTY(bool isValidated READ isValidated NOTIFY validatedChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// A save or a delete is on its way (a second press does nothing).
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kCodeSave = QStringLiteral("0103");
    static inline const QString kCodeDelete = QStringLiteral("0104");

    [[nodiscard]] const StaffResponse &staffModel() const { return m_staff; }
    [[nodiscard]] QVariantMap staffMap() const;
    [[nodiscard]] bool isNew() const { return m_staff.id == 0; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString buttonText() const;
    [[nodiscard]] virtual bool showDelete() const = 0;
    [[nodiscard]] QString nameText() const { return m_name; }
    [[nodiscard]] QString phoneText() const { return m_phone; }
    [[nodiscard]] QString emailText() const { return m_email; }
    /// Editing a field re-validates it.
    void setNameText(const QString &text);
    void setPhoneText(const QString &text);
    void setEmailText(const QString &text);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] QString phoneError() const { return m_phoneError; }
    [[nodiscard]] QString emailError() const { return m_emailError; }
    [[nodiscard]] RecordListModelBase *companiesModel() { return &m_rows; }
    /// The stores and roles a save sends.
    [[nodiscard]] const QList<StaffCompany> &companies() const { return m_companies; }
    [[nodiscard]] virtual bool showCompanyName() const = 0;
    [[nodiscard]] bool isValidated() const { return m_validated; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool isSaving() const { return m_saving; }

    /// Validates the three fields together and shows their messages; true when all pass.
    bool validateForm();
    /// The bodies a save sends from the form (texts trimmed, the current store).
    [[nodiscard]] virtual CreateStaffRequest createStaffRequest() const = 0;
    [[nodiscard]] virtual EditStaffRequest editStaffRequest() const = 0;

    /// Loads the member `id` (none: the route's member on a phone, the list's first one on a
    /// wide screen; 0: the empty form).
    virtual QCoro::Task<> getStaffDetail(std::optional<qint64> id = std::nullopt) = 0;
    /// The empty form.
    virtual void resetStaff() = 0;
    /// The picked stores and roles take the place of the member's.
    void setCompanies(QList<StaffCompany> companies);
    virtual QCoro::Task<> createStaff() = 0;
    virtual QCoro::Task<> updateStaff() = 0;
    virtual QCoro::Task<> deleteStaffConfirmed(qint64 id) = 0;
    virtual QCoro::Task<> pickRoles() = 0;

    // What the page calls.
    /// The save button, behind "0103".
    Q_INVOKABLE virtual void actionStaff() = 0;
    /// The app bar's delete, behind "0104": asks, then deletes the member shown.
    Q_INVOKABLE virtual void deleteStaff() = 0;
    /// The role block: the role picker.
    Q_INVOKABLE void goToPickRole() { pickRoles(); }
    Q_INVOKABLE void openStaff(qint64 id) { getStaffDetail(id); }

Q_SIGNALS:
    void staffChanged();
    void fieldsChanged();
    void validatedChanged();
    void savingChanged();

protected:
    void setStaff(StaffResponse staff);
    void setValidated(bool on);
    void setSaving(bool on);
    /// All three texts at once, their messages cleared.
    void setFields(const QString &name, const QString &phone, const QString &email);

    [[nodiscard]] QString checkName() const;
    [[nodiscard]] QString checkPhone() const;
    [[nodiscard]] QString checkEmail() const;

private:
    StaffResponse m_staff;
    QList<StaffCompany> m_companies;
    RecordListModel<RoleBlockRow> m_rows;
    QString m_name;
    QString m_phone;
    QString m_email;
    QString m_nameError;
    QString m_phoneError;
    QString m_emailError;
    bool m_validated = false;
    bool m_saving = false;
};

} // namespace qorv::employee
