#pragma once

#include "typereceiptpaymentctrl.h"

#include "businesstype/model/getlistbusinesstypemodel.h"
#include "businesstype/model/receiptpaymentargument.h"
#include "model/createreceiptpaymentmodel.h"
#include "repository/receiptpaymentrepository.h"

#include "controller/services.h"

#include <QUrl>

namespace qorv {
class AppInfor;
} // namespace qorv

namespace qorv::receiptpayment {

/// The business-type picker's controller. Only the answer of the latest load is applied; one
/// addition or renaming is sent at a time; each sheet opens once at a time.
class TypeReceiptPaymentCtrlImp : public TypeReceiptPaymentCtrl
{
    Q_OBJECT

public:
    explicit TypeReceiptPaymentCtrlImp(
        ReceiptPaymentArgument argument, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Opens the picker for `argument` in a sheet titled "Phân loại"; gives back the chosen type
    /// (its id, 0 when it has none, and its name, empty when it has none) when the user confirms
    /// with a type chosen, nothing when the sheet is dismissed or nothing is chosen.
    static QCoro::Task<std::optional<CreateReceiptPaymentModel>> pick(
        ReceiptPaymentArgument argument, const Services &services = Services::process());

    static QUrl pickerSheet();
    static QUrl createSheet();
    static QUrl renameListSheet();
    static QUrl renameSheet();

    /// The first load.
    void onInit() override;

    [[nodiscard]] const QList<BusinessTypeModelResponse> &types() const override { return m_types; }
    [[nodiscard]] std::optional<qint64> chosenId() const override { return m_chosenId; }
    [[nodiscard]] const ReceiptPaymentArgument &argument() const { return m_argument; }
    [[nodiscard]] const GetListBusinessTypeModel &query() const { return m_query; }
    /// What confirming gives back now.
    [[nodiscard]] std::optional<CreateReceiptPaymentModel> result() const;
    /// The argument's kind, 0 when absent.
    [[nodiscard]] int kind() const;

    QCoro::Task<> getListBusinessType() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> createBusinessType() override;
    QCoro::Task<> editBusinessType() override;
    QCoro::Task<> showAddition() override;
    QCoro::Task<> showRenameList() override;
    QCoro::Task<> showRename(int row) override;
    void functionSearch(const QString &text) override;
    void selectBusinessType(int row) override;
    void confirm() override;

Q_SIGNALS:
    /// The picker sheet closes (true: confirmed).
    void closeRequested(bool confirmed);

private:
    [[nodiscard]] qint64 currentStore() const;
    /// The rows from the loaded types and the choice.
    void rebuildRows();
    /// Opens a sheet over the picker with this controller; its id goes to `sheetId` while it is
    /// open; completes when it closes.
    QCoro::Task<QVariant> openSheet(QUrl component, QString title, quint64 &sheetId);
    /// A snack bar of an answer's first message, coloured by its status; none without a message.
    void showAnswer(const BaseResponsePos<> &answer);

    // Services, resolved once.
    AppInfor &m_appInfor;

    const ReceiptPaymentArgument m_argument;
    ReceiptPaymentRepository m_repository{this};
    GetListBusinessTypeModel m_query;
    QList<BusinessTypeModelResponse> m_types;
    /// The identity the radios show, and its name as last loaded or tapped.
    std::optional<qint64> m_chosenId;
    QString m_chosenName;
    /// The user tapped a radio (or added a type): loads no longer move the choice.
    bool m_userChose = false;
    /// The name of a type just added: the next load chooses it.
    std::optional<QString> m_addedName;
    /// The identity of the type being renamed.
    std::optional<qint64> m_editId;
    quint64 m_loadTicket = 0;
    quint64 m_createSheet = 0;
    quint64 m_renameListSheet = 0;
    quint64 m_renameSheet = 0;
    bool m_confirmed = false;
};

} // namespace qorv::receiptpayment
