#pragma once

#include "model/companybaserequest.h"
#include "model/companyowner.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QVariantList>

#include <optional>

namespace qorv::company {

/// The store form: an addition under one of the user's owner companies (chosen in a drop-down)
/// or a store's name, address, phone and description. On a phone it is "/detail_company"; on a
/// tablet or desktop the panel beside the list, which hands it each store through
/// `getArguments`.
class DetailsCompanyCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the company routes make their controllers")
    /// The form adds a store (no edited store) or edits one.
    Q_PROPERTY(bool isAdding READ isAdding NOTIFY modeChanged)
    /// "Thêm cửa hàng" / "Chỉnh sửa cửa hàng" (translation keys).
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    /// "Xác nhận" / "Lưu" (translation keys).
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY modeChanged)
    /// The edited store's owner company and tax code (empty texts while adding).
    Q_PROPERTY(QString editedOwnerName READ editedOwnerName NOTIFY modeChanged)
    Q_PROPERTY(QString editedOwnerTaxCode READ editedOwnerTaxCode NOTIFY modeChanged)
    /// The drop-down's entries, {key: owner id, label: owner name}, in the owner list's order.
    Q_PROPERTY(QVariantList ownerChoices READ ownerChoices NOTIFY ownersChanged)
    /// The chosen owner's id (undefined while none is chosen) and tax code.
    Q_PROPERTY(QVariant chosenOwnerId READ chosenOwnerIdValue NOTIFY ownersChanged)
    Q_PROPERTY(QString chosenOwnerTaxCode READ chosenOwnerTaxCode NOTIFY ownersChanged)
    /// Why an addition cannot be saved for want of an owner company (empty: it can).
    Q_PROPERTY(QString ownerError READ ownerError NOTIFY ownersChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY fieldsChanged)
    Q_PROPERTY(QString addressText READ addressText WRITE setAddressText NOTIFY fieldsChanged)
    Q_PROPERTY(QString phoneText READ phoneText WRITE setPhoneText NOTIFY fieldsChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText WRITE setDescriptionText NOTIFY fieldsChanged)
    /// Each checked field's message (empty when it passes), shown under it.
    Q_PROPERTY(QString nameError READ nameError NOTIFY fieldsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY fieldsChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// A save is on its way (a second press does nothing).
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)

public:
    using BaseGetxController::BaseGetxController;

    /// Saving an addition.
    static inline const QString kCodeAdd = QStringLiteral("2901");
    /// Saving a change.
    static inline const QString kCodeSave = QStringLiteral("2903");

    [[nodiscard]] bool isAdding() const { return !m_editedStore.has_value(); }
    [[nodiscard]] const std::optional<Company> &editedStore() const { return m_editedStore; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString buttonText() const;
    [[nodiscard]] QString editedOwnerName() const { return m_editedStore ? m_editedStore->comOwnerName : QString(); }
    [[nodiscard]] QString editedOwnerTaxCode() const
    {
        return m_editedStore ? m_editedStore->comOwnerTaxCode : QString();
    }
    [[nodiscard]] const QList<CompanyOwner> &ownerList() const { return m_owners; }
    [[nodiscard]] QVariantList ownerChoices() const;
    [[nodiscard]] std::optional<qint64> chosenOwnerId() const { return m_chosenOwnerId; }
    [[nodiscard]] QVariant chosenOwnerIdValue() const;
    [[nodiscard]] const std::optional<CompanyOwner> &chosenOwner() const { return m_chosenOwner; }
    [[nodiscard]] QString chosenOwnerTaxCode() const { return m_chosenOwner ? m_chosenOwner->taxCode : QString(); }
    [[nodiscard]] QString ownerError() const { return m_ownerError; }
    [[nodiscard]] QString nameText() const { return m_name; }
    [[nodiscard]] QString addressText() const { return m_address; }
    [[nodiscard]] QString phoneText() const { return m_phone; }
    [[nodiscard]] QString descriptionText() const { return m_description; }
    /// Editing a checked field checks it again once the form has been checked.
    void setNameText(const QString &text);
    void setAddressText(const QString &text);
    void setPhoneText(const QString &text);
    void setDescriptionText(const QString &text);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] QString phoneError() const { return m_phoneError; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool isSaving() const { return m_saving; }

    /// Checks the name (required) and the phone (a phone number when given) and shows their
    /// messages; true when both pass.
    bool validateForm();
    /// The body a save sends: the chosen owner and no id when adding, the edited store's owner
    /// and id when editing, the four texts trimmed.
    [[nodiscard]] CompanyBaseRequest companyRequest() const;

    /// Fills the form for `company`, or prepares an addition (the user's owner companies). On a
    /// phone without an argument the route's store decides. Only the latest call's answer applies.
    virtual QCoro::Task<> getArguments(std::optional<Company> company = std::nullopt) = 0;
    /// Empties the four inputs and their messages.
    void clearForm();
    /// Saves after the confirmation, behind "2901" (adding) or "2903"; once at a time.
    virtual QCoro::Task<> updateCompany() = 0;

    // What the page calls.
    /// The drop-down: the owner company `ownerId` becomes the chosen one.
    Q_INVOKABLE void changeCompanyOwner(qint64 ownerId);
    /// The form's button: checks the form, then asks for the confirmation.
    Q_INVOKABLE virtual void confirm() = 0;

Q_SIGNALS:
    void modeChanged();
    void ownersChanged();
    void fieldsChanged();
    void savingChanged();

protected:
    void setEditedStore(std::optional<Company> store);
    /// The owner list the answer gave; the first owner becomes the chosen one.
    void setOwners(QList<CompanyOwner> owners);
    void setOwnerError(const QString &message);
    void setSaving(bool on);
    void setFields(const QString &name, const QString &address, const QString &phone, const QString &description);

    [[nodiscard]] QString checkName() const;
    [[nodiscard]] QString checkPhone() const;

private:
    std::optional<Company> m_editedStore;
    QList<CompanyOwner> m_owners;
    std::optional<CompanyOwner> m_chosenOwner;
    std::optional<qint64> m_chosenOwnerId;
    QString m_ownerError;
    QString m_name;
    QString m_address;
    QString m_phone;
    QString m_description;
    QString m_nameError;
    QString m_phoneError;
    bool m_checked = false;
    bool m_saving = false;
};

} // namespace qorv::company
