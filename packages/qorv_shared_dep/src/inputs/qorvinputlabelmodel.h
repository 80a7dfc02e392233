#pragma once

#include <QMarginsF>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// The label line of a labelled field: the label (a translation key or a text), whether the field
/// is required (a red star, and the empty check), the label's style and its padding.
class QORVInputLabelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER m_label NOTIFY settingsChanged)
    Q_PROPERTY(bool isValidate MEMBER m_isValidate NOTIFY settingsChanged)
    Q_PROPERTY(QVariant style MEMBER m_style NOTIFY settingsChanged)
    Q_PROPERTY(QVariant paddingLabel READ paddingLabel WRITE setPaddingLabel NOTIFY settingsChanged)
    Q_PROPERTY(QVariantMap labelInsets READ labelInsets NOTIFY settingsChanged)

public:
    static inline const QMarginsF kDefaultPadding{8, 0, 8, 0};

    using QObject::QObject;

    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] bool isValidate() const { return m_isValidate; }
    [[nodiscard]] QVariant paddingLabel() const { return m_paddingLabel; }
    void setPaddingLabel(const QVariant &v);
    [[nodiscard]] QVariantMap labelInsets() const;

Q_SIGNALS:
    void settingsChanged();

private:
    QString m_label;
    bool m_isValidate = false;
    QVariant m_style;
    QVariant m_paddingLabel;
};

} // namespace qorv
