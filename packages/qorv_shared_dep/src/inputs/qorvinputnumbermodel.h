#pragma once

#include "keypad/numerickeyboard.h"
#include "qorvinputtextmodel.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qorv {

/// The settings of a labelled number or money field edited by the keypad: its label, the keypad
/// logic that holds its text (`notifier`), the text record it takes its colours, read-only flag,
/// validator and style from, whether it is required, and its bound and decimals.
class QORVInputNumberModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER m_label NOTIFY settingsChanged)
    Q_PROPERTY(qorv::NumericKeyboard *notifier MEMBER m_notifier NOTIFY settingsChanged)
    Q_PROPERTY(qorv::QORVInputTextModel *textModel MEMBER m_textModel NOTIFY settingsChanged)
    Q_PROPERTY(bool isValidate MEMBER m_isValidate NOTIFY settingsChanged)
    Q_PROPERTY(QString hintText MEMBER m_hintText NOTIFY settingsChanged)
    Q_PROPERTY(bool autofocus MEMBER m_autofocus NOTIFY settingsChanged)
    /// A number, or undefined for the money cap of 10^12.
    Q_PROPERTY(QVariant customMaxValue MEMBER m_customMaxValue NOTIFY settingsChanged)
    /// -1: decimals allowed, up to 6; 0: whole numbers (rounded half away from zero); n: up to n.
    Q_PROPERTY(int lastDecimal MEMBER m_lastDecimal NOTIFY settingsChanged)
    /// Input code of the inner field: 1 (digits) at 0 decimals, else 6 (decimal number).
    Q_PROPERTY(int inputCode READ inputCode NOTIFY settingsChanged)

public:
    using QObject::QObject;

    [[nodiscard]] int inputCode() const { return m_lastDecimal == 0 ? 1 : 6; }
    [[nodiscard]] std::optional<int> decimals() const
    {
        return m_lastDecimal < 0 ? std::nullopt : std::optional<int>(m_lastDecimal);
    }
    [[nodiscard]] std::optional<double> cap() const;

Q_SIGNALS:
    void settingsChanged();

private:
    QString m_label;
    QPointer<NumericKeyboard> m_notifier;
    QPointer<QORVInputTextModel> m_textModel;
    bool m_isValidate = false;
    QString m_hintText;
    bool m_autofocus = false;
    QVariant m_customMaxValue;
    int m_lastDecimal = -1;
};

} // namespace qorv
