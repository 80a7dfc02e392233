/*
 * Keeps the picker's choice and decides whether it is a fixed row or a typed rate. Setting the
 * opening rate selects the row or enters typed mode and fills the typed text; later row taps and
 * text edits change only their own part and leave the opening rate alone. The text is turned into
 * a number only when typedValue is asked for.
 */
#include "vatsheetstate.h"

#include "models/vatmodel.h"
#include "platform/tr/tr.h"

#include <QRegularExpression>

namespace qorv {

VatSheetState::VatSheetState(QObject *parent)
    : QObject(parent)
{
}

// Must hold the same values as the rows built in rows(): setVatRate takes a rate that is missing
// here for a typed one.
QList<int> VatSheetState::rowValues()
{
    return {0, 5, 8, 10, VatModel::NotSubjectToVat, VatModel::VatNotCalculated};
}

QVariantList VatSheetState::rows()
{
    // Built at first use and kept for the run: the percent rows' texts are fixed then.
    static const QVariantList list = [] {
        QVariantList out;
        for (int rate : {0, 5, 8, 10}) {
            const QString percent = QString::number(rate) + QLatin1Char('%');
            out.append(QVariantMap{{QStringLiteral("value"), rate}, {QStringLiteral("shortLabel"), percent},
                {QStringLiteral("text"), tr_(QStringLiteral("productDetail_vat")) + QLatin1Char(' ') + percent}});
        }
        out.append(QVariantMap{{QStringLiteral("value"), VatModel::NotSubjectToVat},
            {QStringLiteral("shortLabel"), QStringLiteral("productDetail_noApplyTax")},
            {QStringLiteral("text"), QStringLiteral("productDetail_noApplyTaxDetail")}});
        out.append(QVariantMap{{QStringLiteral("value"), VatModel::VatNotCalculated},
            {QStringLiteral("shortLabel"), QStringLiteral("productDetail_noCalcTax")},
            {QStringLiteral("text"), QStringLiteral("productDetail_noCalcTaxDetail")}});
        return out;
    }();
    return list;
}

void VatSheetState::setVatRate(int rate)
{
    m_vatRate = rate;
    const bool known = rowValues().contains(rate) || rate == VatModel::NoRateChosen;
    const int current = known ? rate : VatModel::TypedRate;
    // Set before any signal goes out, so a handler of currentValueChanged already reads the
    // matching text. Rate 8 is a row and leaves the text empty; rate 7 is none, so the text
    // becomes "7" and the current value TypedRate.
    m_typedText = known ? QString() : QString::number(rate);
    if (current != m_current) {
        m_current = current;
        Q_EMIT currentValueChanged();
    }
    Q_EMIT typedTextChanged();
    Q_EMIT vatRateChanged();
}

bool VatSheetState::typedMode() const
{
    return m_current == VatModel::TypedRate;
}

void VatSheetState::setTypedText(const QString &text)
{
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]"));
    QString digits = text;
    digits.remove(nonDigits);
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok);
    // "12a" has become "12" and stays; "150" turns into "100". The length test also catches digit
    // runs too long for toLongLong, where ok is false. Empty text fails both tests and stays
    // empty.
    if ((ok && n > 99) || digits.size() > 3)
        digits = QStringLiteral("100");
    if (digits == m_typedText)
        return;
    m_typedText = digits;
    Q_EMIT typedTextChanged();
}

bool VatSheetState::select(int value)
{
    if (value != m_current) {
        m_current = value;
        Q_EMIT currentValueChanged();
    }
    return value != VatModel::TypedRate;
}

int VatSheetState::typedValue() const
{
    bool ok = false;
    const int n = m_typedText.toInt(&ok);
    return ok ? n : 0;
}

} // namespace qorv
