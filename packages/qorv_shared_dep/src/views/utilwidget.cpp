#include "utilwidget.h"

#include "utils/currencyutils.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QObject>
#include <QQuickItem>

namespace qorv {

namespace {

// The item that holds the text and the cursor: a QORVInputText keeps it as `editor`.
QObject *editorOf(QObject *field)
{
    if (!field)
        return nullptr;
    if (auto *editor = field->property("editor").value<QObject *>())
        return editor;
    return field;
}

bool hasSetEdit(const QObject *field)
{
    return field->metaObject()->indexOfMethod("setEdit(QString,int)") >= 0;
}

} // namespace

const QRegularExpression &UtilWidget::emojiRegExp()
{
    // One element of a sequence: an emoji (not a bare digit, "#", "*" or regional indicator,
    // which are emoji only inside keycaps and flags), then its presentation selector or skin tone.
    static const QString element
        = QStringLiteral("(?:(?![0-9#*\\x{1F1E6}-\\x{1F1FF}])\\p{Emoji}(?:\\x{FE0F}|\\p{Emoji_Modifier})?)");
    static const QRegularExpression re(
        QStringLiteral("\\x{1F3F4}[\\x{E0020}-\\x{E007E}]+\\x{E007F}" // subdivision flags
                       "|[\\x{1F1E6}-\\x{1F1FF}]{2}"                  // country flags
                       "|[0-9#*]\\x{FE0F}?\\x{20E3}"                  // keycaps
                       "|%1(?:\\x{200D}%1)*")                         // joined sequences and singles
            .arg(element));
    return re;
}

QString UtilWidget::removeEmoji(const QString &text)
{
    QString out = text;
    out.remove(emojiRegExp());
    return out;
}

QString UtilWidget::textOf(const QObject *field)
{
    if (!field)
        return {};
    if (const auto *editor = const_cast<QObject *>(field)->property("editor").value<QObject *>())
        return editor->property("text").toString();
    return field->property("text").toString();
}

void UtilWidget::writeText(QObject *field, const QString &text)
{
    QObject *editor = editorOf(field);
    if (!editor)
        return;
    // A word still being composed would be written again over the new text: end it first.
    if (auto *item = qobject_cast<QQuickItem *>(editor); item && item->hasActiveFocus())
        QGuiApplication::inputMethod()->reset();
    if (hasSetEdit(field)) {
        // A QORVInputText: its text record follows the edit.
        QMetaObject::invokeMethod(field, "setEdit", Q_ARG(QString, text), Q_ARG(int, int(text.size())));
        return;
    }
    if (editor->property("text").toString() != text)
        editor->setProperty("text", text);
    editor->setProperty("cursorPosition", int(text.size()));
}

void UtilWidget::buildInputDefault(
    QObject *field, const QVariant &value, std::optional<int> lastDecimal, std::optional<double> customMaxValue)
{
    writeText(field, CurrencyUtils::formatCurrencyForeign(value, lastDecimal, customMaxValue));
}

void UtilWidget::setPointerAfterText(QObject *field)
{
    if (QObject *editor = editorOf(field))
        editor->setProperty("cursorPosition", int(editor->property("text").toString().size()));
}

void UtilWidget::selectTextInForm(QObject *field)
{
    if (QObject *editor = editorOf(field))
        QMetaObject::invokeMethod(
            editor, "select", Q_ARG(int, 0), Q_ARG(int, int(editor->property("text").toString().size())));
}

void UtilWidget::buildInputWithoutEmoji(QObject *field)
{
    writeText(field, removeEmoji(textOf(field)));
}

} // namespace qorv
