/*
 * Declares the record that QML fills in and a text field reads. Most settings are bound directly
 * to members, for which Qt's generated code writes the value and notifies on a change; text,
 * validator and the two paddings go through setters. The text has its own signal, while all other
 * settings, and the four values derived from them, share settingsChanged(). Objects and components
 * it refers to are watched, not owned.
 */
#pragma once

#include <QColor>
#include <QJSValue>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// The settings of one shared text field: hint, colours, keyboard, input code, validator and the
/// field's text (the caller owns the record and reads the text from it). The field reports through
/// its own signals (edited, submitted, nextRequested, tapped).
class QORVInputTextModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The text of the field (its controller).
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QUrl prefixIcon MEMBER m_prefixIcon NOTIFY settingsChanged)
    Q_PROPERTY(QString hintText MEMBER m_hintText NOTIFY settingsChanged)
    Q_PROPERTY(QObject *nextNode MEMBER m_nextNode NOTIFY settingsChanged)
    Q_PROPERTY(bool isPassword MEMBER m_isPassword NOTIFY settingsChanged)
    Q_PROPERTY(InputAction iconNextInputAction MEMBER m_iconNextInputAction NOTIFY settingsChanged)
    Q_PROPERTY(QJSValue validator READ validator WRITE setValidator NOTIFY settingsChanged)
    Q_PROPERTY(int inputFormatters MEMBER m_inputFormatters NOTIFY settingsChanged)
    Q_PROPERTY(KeyboardType textInputType MEMBER m_textInputType NOTIFY settingsChanged)
    Q_PROPERTY(int maxLength MEMBER m_maxLength NOTIFY settingsChanged)
    Q_PROPERTY(bool readOnly MEMBER m_readOnly NOTIFY settingsChanged)
    Q_PROPERTY(bool autofocus MEMBER m_autofocus NOTIFY settingsChanged)
    Q_PROPERTY(QColor fillColor MEMBER m_fillColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor hintColor MEMBER m_hintColor NOTIFY settingsChanged)
    Q_PROPERTY(double hintFontSize MEMBER m_hintFontSize NOTIFY settingsChanged)
    Q_PROPERTY(double fontSize MEMBER m_fontSize NOTIFY settingsChanged)
    Q_PROPERTY(QColor prefixIconColor MEMBER m_prefixIconColor NOTIFY settingsChanged)
    Q_PROPERTY(int maxLines MEMBER m_maxLines NOTIFY settingsChanged)
    Q_PROPERTY(QQmlComponent *trailing MEMBER m_trailing NOTIFY settingsChanged)
    Q_PROPERTY(int textAlign MEMBER m_textAlign NOTIFY settingsChanged)
    Q_PROPERTY(bool enable MEMBER m_enable NOTIFY settingsChanged)
    Q_PROPERTY(QVariant contentPadding READ contentPadding WRITE setContentPadding NOTIFY settingsChanged)
    Q_PROPERTY(QVariant textStyle MEMBER m_textStyle NOTIFY settingsChanged)
    Q_PROPERTY(QVariant border MEMBER m_border NOTIFY settingsChanged)
    Q_PROPERTY(QVariant showCursor MEMBER m_showCursor NOTIFY settingsChanged)
    Q_PROPERTY(bool showSuffixIcon MEMBER m_showSuffixIcon NOTIFY settingsChanged)
    Q_PROPERTY(QVariant labelStyle MEMBER m_labelStyle NOTIFY settingsChanged)
    Q_PROPERTY(QVariant padding READ padding WRITE setPadding NOTIFY settingsChanged)
    // Derived from the settings above.
    Q_PROPERTY(QVariantMap contentInsets READ contentInsets NOTIFY settingsChanged)
    Q_PROPERTY(QVariantMap outerInsets READ outerInsets NOTIFY settingsChanged)
    Q_PROPERTY(int inputMethodHints READ inputMethodHints NOTIFY settingsChanged)
    Q_PROPERTY(int enterKeyType READ enterKeyType NOTIFY settingsChanged)

public:
    /// The action key of the on-screen keyboard.
    enum class InputAction { Next, Done, Search, Go, Send, Previous, Unspecified };
    // Registers the names with Qt's meta-object system, which lets QML write them for
    // iconNextInputAction.
    Q_ENUM(InputAction)
    /// The kind of on-screen keyboard.
    enum class KeyboardType { Text, Number, DecimalNumber, Phone, Email, Url, Multiline, VisiblePassword };
    // inputMethodHints() switches over these values without a default branch, so a new one needs a
    // case there or it yields no hints.
    Q_ENUM(KeyboardType)

    static inline const QMarginsF kDefaultContentPadding{0, 20, 0, 0};
    // The order is left, top, right, bottom: 8 at each side, nothing above or below.
    static inline const QMarginsF kDefaultPadding{8, 0, 8, 0};
    // Written as alpha, red, green, blue; FF makes this grey opaque.
    static constexpr QRgb kDefaultHintColor = 0xFFD5D8DD;
    // Black with alpha 8A, which is 138 of 255 or about 54 percent.
    static constexpr QRgb kDefaultPrefixIconColor = 0x8A000000;

    explicit QORVInputTextModel(QObject *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    // Emits textChanged() only when the text differs.
    void setText(const QString &text);

    [[nodiscard]] QVariant contentPadding() const { return m_contentPadding; }
    // Takes what Insets::from() understands, a number or a map; an invalid value brings the
    // default back.
    void setContentPadding(const QVariant &v);
    [[nodiscard]] QVariant padding() const { return m_padding; }
    void setPadding(const QVariant &v);
    // Holds all four sides even when contentPadding names just one, so bindings need no checks for
    // missing keys.
    [[nodiscard]] QVariantMap contentInsets() const;
    [[nodiscard]] QVariantMap outerInsets() const;

    /// Qt::InputMethodHints for the keyboard type (and a password's hidden text).
    [[nodiscard]] int inputMethodHints() const;
    /// Qt::EnterKeyType for the action key.
    [[nodiscard]] int enterKeyType() const;

    // C++ name for the value that QML sets as `inputFormatters`.
    [[nodiscard]] int inputCode() const { return m_inputFormatters; }
    [[nodiscard]] int maxLength() const { return m_maxLength; }
    [[nodiscard]] bool readOnly() const { return m_readOnly; }
    [[nodiscard]] QJSValue validator() const { return m_validator; }
    void setValidator(const QJSValue &v);
    // C++ name for the value that QML sets as `iconNextInputAction`.
    [[nodiscard]] InputAction inputAction() const { return m_iconNextInputAction; }

Q_SIGNALS:
    // Kept apart from settingsChanged() so that typing does not make bindings on colours, insets
    // or keyboard hints run again.
    void textChanged();
    // One signal for many properties: changing any of them re-evaluates the bindings on all, the
    // derived ones included. A new setting that feeds a derived value must emit it too.
    void settingsChanged();

private:
    QString m_text;
    QUrl m_prefixIcon;
    QString m_hintText;
    // Becomes null by itself when the target is destroyed, so readers must expect null.
    QPointer<QObject> m_nextNode;
    // Also adds the hidden-text and sensitive-data hints in inputMethodHints().
    bool m_isPassword = false;
    InputAction m_iconNextInputAction = InputAction::Next;
    // Undefined until set, so C++ code has to test that it is callable before calling it.
    QJSValue m_validator;
    int m_inputFormatters = 0;
    KeyboardType m_textInputType = KeyboardType::Text;
    int m_maxLength = -1; ///< -1: no limit
    bool m_readOnly = false;
    bool m_autofocus = false;
    QColor m_fillColor = Qt::transparent;
    QColor m_textColor = Qt::black;
    QColor m_hintColor = QColor::fromRgba(kDefaultHintColor);
    // This and the next size are replaced by the constructor's values from AppDimens.
    double m_hintFontSize = 12;
    double m_fontSize = 14;
    // fromRgba() is needed to keep the transparency; QColor's constructor from a QRgb ignores
    // alpha.
    QColor m_prefixIconColor = QColor::fromRgba(kDefaultPrefixIconColor);
    int m_maxLines = 1;
    // Not owned: the component must be kept alive elsewhere, and this turns null when it goes.
    QPointer<QQmlComponent> m_trailing;
    // Kept as an int, the form in which QML passes alignment flags.
    int m_textAlign = Qt::AlignLeft;
    bool m_enable = true;
    // Invalid until set, which contentInsets() resolves to 20 above and 0 at the other sides.
    QVariant m_contentPadding;
    QVariant m_textStyle;
    QVariant m_border;
    // A variant, unlike the plain flags here, so that "not set" can be told from false.
    QVariant m_showCursor;
    bool m_showSuffixIcon = true;
    QVariant m_labelStyle;
    // Invalid until set; outerInsets() then gives 8 left and right.
    QVariant m_padding;
};

} // namespace qorv
