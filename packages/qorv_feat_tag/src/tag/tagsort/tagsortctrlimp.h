#pragma once

#include "tagsortctrl.h"

#include "repository/tagrepository.h"

#include "controller/services.h"

#include <QUrl>

namespace qorv::tag {

/// The ordering controller: loads every kind when it starts, and sends the order once at a time.
/// In the ordering sheet a successful save closes the sheet (`saved`); on its own route it goes
/// back.
class TagSortCtrlImp : public TagSortCtrl
{
    Q_OBJECT

public:
    enum class Place { Sheet, Route };

    explicit TagSortCtrlImp(
        Place place = Place::Sheet, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's controller: the one registered under TagSortCtrl, else a new one registered
    /// for the route's life.
    static TagSortCtrl *obtain(const Services &services = Services::process());

    /// The ordering sheet, full size, titled "Sắp xếp thẻ", with a new controller registered
    /// under TagSortCtrl while it is open (so it shows the back-end's order each time). Completes
    /// when the sheet closes, saved or dismissed; the kind list reloads then.
    static QCoro::Task<> showSortSheet(const Services &services = Services::process());
    static QUrl sortSheet();

    void onInit() override;
    QCoro::Task<> getAllTag() override;
    QCoro::Task<> sendOrder() override;
    void saveOrder() override;

private:
    Router &m_router;
    const Place m_place;
    TagRepository m_repository{this};
};

} // namespace qorv::tag
