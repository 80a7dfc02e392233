#pragma once

#include "businesstype/model/businesstypemodelresponse.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

#include <optional>

namespace qorv::receiptpayment {

/// One row of the business-type picker as drawn: the type's id (0 when it has none), its name
/// (empty when it has none) and whether its radio is filled.
struct BusinessTypeRow
{
    qint64 id = 0;
    QString name;
    bool chosen = false;

    friend bool operator==(const BusinessTypeRow &, const BusinessTypeRow &) = default;

    static constexpr auto fields()
    {
        using T = BusinessTypeRow;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("chosen", &T::chosen),
        };
    }
};

/// The business-type picker of the receipt-and-payment form ("Phân loại"): the store's types of
/// the entry's kind, searched by name, one of them chosen with its radio; "+" adds a type and
/// the pencil renames one, both in sheets over the picker, which stays open under them. The
/// picker gives back the type its radio shows: the one tapped, or else the form's own type
/// when the list holds it; a type just added is chosen, so it reaches the form on confirm.
class TypeReceiptPaymentCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the receipt-and-payment form opens the business-type picker")
    /// The rows as drawn (BusinessTypeRow's keys).
    Q_PROPERTY(qorv::RecordListModelBase *rows READ rowsModel CONSTANT)
    /// The addition sheet's name, as typed, and its message.
    Q_PROPERTY(QString createName READ createName WRITE setCreateName NOTIFY createNameChanged)
    Q_PROPERTY(QString createNameError READ createNameError NOTIFY createNameChanged)
    /// The rename sheet's name and its message.
    Q_PROPERTY(QString editName READ editName WRITE setEditName NOTIFY editNameChanged)
    Q_PROPERTY(QString editNameError READ editNameError NOTIFY editNameChanged)
    /// An addition or a renaming is on its way (a second press does nothing).
    Q_PROPERTY(bool isSending READ isSending NOTIFY sendingChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    [[nodiscard]] RecordListModelBase *rowsModel() { return &m_rows; }
    [[nodiscard]] const QList<BusinessTypeRow> &rows() const { return m_rows.items(); }
    [[nodiscard]] QString createName() const { return m_createName; }
    void setCreateName(const QString &text);
    [[nodiscard]] QString createNameError() const { return m_createNameError; }
    [[nodiscard]] QString editName() const { return m_editName; }
    void setEditName(const QString &text);
    [[nodiscard]] QString editNameError() const { return m_editNameError; }
    [[nodiscard]] bool isSending() const { return m_sending; }

    /// The business types loaded last, as the back-end gave them.
    [[nodiscard]] virtual const QList<BusinessTypeModelResponse> &types() const = 0;
    /// The identity the radios show (nothing: no radio is filled).
    [[nodiscard]] virtual std::optional<qint64> chosenId() const = 0;
    /// The name check of both forms: "Tên phân loại không được để trống!" for a blank name.
    [[nodiscard]] QString checkName(const QString &name) const;

    virtual QCoro::Task<> getListBusinessType() = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> createBusinessType() = 0;
    virtual QCoro::Task<> editBusinessType() = 0;
    virtual QCoro::Task<> showAddition() = 0;
    virtual QCoro::Task<> showRenameList() = 0;
    virtual QCoro::Task<> showRename(int row) = 0;

    // What the sheets call.
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    Q_INVOKABLE void onRefresh() { refresh(); }
    /// The whole list comes in one request: nothing more to load.
    Q_INVOKABLE void onLoadMore() { loadMoreCompleted(true); }
    /// A radio: its type becomes the choice.
    Q_INVOKABLE virtual void selectBusinessType(int row) = 0;
    /// "Xác nhận": the picker closes with its choice.
    Q_INVOKABLE virtual void confirm() = 0;
    /// "+": the addition sheet over the picker.
    Q_INVOKABLE void openAddition() { showAddition(); }
    /// The addition sheet's "Tạo".
    Q_INVOKABLE void create() { createBusinessType(); }
    /// The pencil: the rename list over the picker.
    Q_INVOKABLE void openRenameList() { showRenameList(); }
    /// A row's pencil in the rename list: the rename sheet of that type.
    Q_INVOKABLE void openRename(int row) { showRename(row); }
    /// The rename sheet's "Xác nhận".
    Q_INVOKABLE void rename() { editBusinessType(); }

Q_SIGNALS:
    void createNameChanged();
    void editNameChanged();
    void sendingChanged();

protected:
    void setRows(QList<BusinessTypeRow> rows) { m_rows.setItems(std::move(rows)); }
    void replaceRow(int row, BusinessTypeRow value) { m_rows.replace(row, std::move(value)); }
    void setCreateNameError(const QString &text);
    void setEditNameError(const QString &text);
    void setSending(bool on);

private:
    RecordListModel<BusinessTypeRow> m_rows;
    QString m_createName;
    QString m_createNameError;
    QString m_editName;
    QString m_editNameError;
    bool m_sending = false;
};

} // namespace qorv::receiptpayment
