#pragma once

#include <QObject>
#include <QQmlEngine>

/// The product management page of the gallery over the café on the gallery's stand-in: the
/// controller of the window's present size (a phone's tabs, a desktop's panes), made in a
/// registry scope of its own as the page's route makes it, with a section chosen.
class ProductManageGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The page's controller with the section of `type` chosen (0 products, 1 product groups,
    /// 2 topping groups); on a desktop `fillForm` also puts the first row of its list into the
    /// form beside it.
    Q_INVOKABLE static QObject *open(int type, bool fillForm);
    /// The page's controllers go with it.
    Q_INVOKABLE static void release();
};
