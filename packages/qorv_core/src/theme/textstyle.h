#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>

namespace qorv {

/// One text style of the theme: size in logical pixels, weight and colour, in the theme's family.
class TextStyle
{
    Q_GADGET
    Q_PROPERTY(int size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)

public:
    int size = 14;
    int weight = QFont::Normal;
    QColor color;
    QString family;

    [[nodiscard]] QFont font() const
    {
        QFont f(family);
        f.setPixelSize(size);
        f.setWeight(QFont::Weight(weight));
        return f;
    }
    friend bool operator==(const TextStyle &a, const TextStyle &b)
    {
        return a.size == b.size && a.weight == b.weight && a.color == b.color && a.family == b.family;
    }
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::TextStyle)
