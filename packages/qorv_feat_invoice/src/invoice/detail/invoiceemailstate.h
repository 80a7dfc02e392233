#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace qorv::invoice {

/// What the e-mail sheet keeps for the whole run, shared by every invoice: the addresses chosen
/// so far, the address being typed and whether a send is on its way. Closing the sheet, a send
/// that worked, another invoice: none of them clears it; the sheet opens again as it was left.
class InvoiceEmailState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the invoice routes hand it over")
    Q_PROPERTY(QStringList listResult READ listResult NOTIFY listResultChanged)
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY emailTextChanged)
    Q_PROPERTY(bool isLoadingEmail READ isLoadingEmail NOTIFY isLoadingEmailChanged)

public:
    using QObject::QObject;

    [[nodiscard]] const QStringList &listResult() const { return m_listResult; }
    [[nodiscard]] QString emailText() const { return m_emailText; }
    void setEmailText(const QString &text);
    [[nodiscard]] bool isLoadingEmail() const { return m_isLoadingEmail; }
    void setLoadingEmail(bool on);

    void append(const QString &address);
    /// Takes out the chip at `row` (nothing for a row that is not there).
    Q_INVOKABLE void removeAt(int row);

Q_SIGNALS:
    void listResultChanged();
    void emailTextChanged();
    void isLoadingEmailChanged();

private:
    QStringList m_listResult;
    QString m_emailText;
    bool m_isLoadingEmail = false;
};

} // namespace qorv::invoice
