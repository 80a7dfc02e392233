/*
 * Implements the parts of the field record that need more than a plain member: setters with their
 * own notify rules, and values derived on read. Padding is kept raw and resolved through Insets,
 * while keyboard settings are translated to Qt's own flags. Derived values are not cached, so they
 * match the current settings whenever they are read.
 */
#include "qorvinputtextmodel.h"

#include "insets.h"
#include "utils/appdimens.h"

namespace qorv {

// These initialisers take the place of the 12 and 14 in the class body. The sizes are read once,
// at construction.
QORVInputTextModel::QORVInputTextModel(QObject *parent)
    : QObject(parent)
    , m_hintFontSize(AppDimens::fontSmallest())
    , m_fontSize(AppDimens::fontSmall())
{
}

void QORVInputTextModel::setText(const QString &text)
{
    // Stopping on equal text keeps a field and its record, each updating the other, from notifying
    // in a circle.
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void QORVInputTextModel::setValidator(const QJSValue &v)
{
    // This compares as JavaScript's === does, so assigning the same function again notifies
    // nobody.
    if (v.strictlyEquals(m_validator))
        return;
    m_validator = v;
    Q_EMIT settingsChanged();
}

void QORVInputTextModel::setContentPadding(const QVariant &v)
{
    // The raw variant is stored without a comparison, so each assignment notifies.
    m_contentPadding = v;
    Q_EMIT settingsChanged();
}

void QORVInputTextModel::setPadding(const QVariant &v)
{
    m_padding = v;
    Q_EMIT settingsChanged();
}

QVariantMap QORVInputTextModel::contentInsets() const
{
    return Insets::toMap(Insets::from(m_contentPadding, kDefaultContentPadding));
}

QVariantMap QORVInputTextModel::outerInsets() const
{
    return Insets::toMap(Insets::from(m_padding, kDefaultPadding));
}

int QORVInputTextModel::inputMethodHints() const
{
    Qt::InputMethodHints hints = Qt::ImhNone;
    switch (m_textInputType) {
    case KeyboardType::Number: hints = Qt::ImhDigitsOnly; break;
    case KeyboardType::DecimalNumber: hints = Qt::ImhFormattedNumbersOnly; break;
    case KeyboardType::Phone: hints = Qt::ImhDialableCharactersOnly; break;
    case KeyboardType::Email: hints = Qt::ImhEmailCharactersOnly; break;
    case KeyboardType::Url: hints = Qt::ImhUrlCharactersOnly; break;
    case KeyboardType::Multiline: hints = Qt::ImhMultiLine; break;
    // The text stays readable here; prediction and automatic capitals are switched off because
    // they would alter a password.
    case KeyboardType::VisiblePassword: hints = Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase; break;
    case KeyboardType::Text: break;
    }
    // Added to the keyboard's hints instead of replacing them, so a numeric password keeps the
    // digit keyboard and is hidden too.
    if (m_isPassword)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    return int(hints);
}

int QORVInputTextModel::enterKeyType() const
{
    switch (m_iconNextInputAction) {
    case InputAction::Next: return Qt::EnterKeyNext;
    case InputAction::Done: return Qt::EnterKeyDone;
    case InputAction::Search: return Qt::EnterKeySearch;
    case InputAction::Go: return Qt::EnterKeyGo;
    case InputAction::Send: return Qt::EnterKeySend;
    case InputAction::Previous: return Qt::EnterKeyPrevious;
    case InputAction::Unspecified: break;
    }
    // Reached for Unspecified, which leaves the choice of key to the platform.
    return Qt::EnterKeyDefault;
}

} // namespace qorv
