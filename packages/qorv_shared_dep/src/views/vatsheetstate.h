#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace qorv {

/// The state of the VAT-rate picker while it is open: its six rows (built once for the run),
/// the current value, and the typed-rate mode entered when the sheet opens with a rate that is
/// none of the rows (and not "none chosen").
class VatSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The rate the sheet opens with (VatModel sentinels allowed).
    Q_PROPERTY(int vatRate READ vatRate WRITE setVatRate NOTIFY vatRateChanged)
    Q_PROPERTY(int currentValue READ currentValue NOTIFY currentValueChanged)
    /// Each row: {value, shortLabel, text} (texts may be keys: translate them when drawn).
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(bool typedMode READ typedMode NOTIFY currentValueChanged)
    Q_PROPERTY(QString typedText READ typedText WRITE setTypedText NOTIFY typedTextChanged)

public:
    explicit VatSheetState(QObject *parent = nullptr);

    [[nodiscard]] int vatRate() const { return m_vatRate; }
    void setVatRate(int rate);
    [[nodiscard]] int currentValue() const { return m_current; }
    [[nodiscard]] static QVariantList rows();
    [[nodiscard]] static QList<int> rowValues();
    [[nodiscard]] bool typedMode() const;
    [[nodiscard]] QString typedText() const { return m_typedText; }
    /// Keeps digits only; a number over 99 becomes "100".
    void setTypedText(const QString &text);

    /// A row tap: the current value becomes `value`. True when the sheet closes after it (every
    /// row but a typed-rate one).
    Q_INVOKABLE bool select(int value);
    /// The typed rate as a whole number (0 when it is not one).
    Q_INVOKABLE int typedValue() const;

Q_SIGNALS:
    void vatRateChanged();
    void currentValueChanged();
    void typedTextChanged();

private:
    int m_vatRate = -4;
    int m_current = -4;
    QString m_typedText;
};

} // namespace qorv
