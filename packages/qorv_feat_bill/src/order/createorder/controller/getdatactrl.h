#pragma once

#include "controller/basegetxcontroller.h"
#include "data/offlinefromberepository.h"
#include "data/offlinerepository.h"
#include "response/baserequestlist.h"

#include <QCoroTask>

#include <memory>

namespace qorv {

class AppConfig;
class Box;
class BoxDataHiveImp;
class CreateOrderCtrlImp;
class CreateOrderOffCtrImp;

/// Keeps the offline copy of the store's catalogue and customers: online it pulls the three lists
/// into the offline boxes, offline it reads them back into the create-order screen (the grid, the
/// group tabs, the default products and the walk-in customer). An owner-less controller (the
/// order list's) only pulls; its read-back has no screen to fill.
class GetDataCtrl : public BaseGetxController
{
    Q_OBJECT

public:
    explicit GetDataCtrl(
        CreateOrderOffCtrImp *owner, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The base start, then offline the read-back, online the pull (not waited for).
    void onInit() override;

    /// Products, then groups, then customers, each waited for; stops at the first pull that got no
    /// answer or once the boxes were purged meanwhile (logout, change of store).
    QCoro::Task<> getAllFromBE();
    /// One pull each: false when it got no answer or was overtaken by a purge.
    QCoro::Task<bool> getProductOffFromBE();
    QCoro::Task<bool> getProductGroupOffFromBE();
    QCoro::Task<bool> getCustomerOffFromBE();

    /// The read-back, in order: products, groups, the default products, the note product, the
    /// walk-in customer.
    void getAllFromHive();
    /// The products of `requestOffline` (default products left out) merged into the grid; a failed
    /// read shows its message.
    void getListProductFromHive();
    void getListProductGroupFromHive();
    /// The voucher carrier "SP1" and the order-discount carrier "SPCK".
    void getProductDefaultFromHive();
    /// The tax-reduction note "SPGC".
    void getProductNoteFromHive();
    /// "Khách lẻ" with the stored walk-in id; before any pull stored one, the store's "KH1" of the
    /// customer box, else id 0.
    void getCustomerDefaultFromHive();

    /// The offline product query (the search text and group tab write it): page 0, size 10.
    [[nodiscard]] BaseRequestWithItem &requestOffline() { return m_requestOffline; }
    [[nodiscard]] OfflineRepository &offlineRepository() { return m_offlineRepository; }
    [[nodiscard]] bool isPulling() const { return m_pulling; }
    /// The owner goes: the read-back has no screen to fill from now on.
    void forgetOwner() { m_owner = nullptr; }

Q_SIGNALS:
    /// getAllFromBE ended (whether or not every pull got an answer).
    void pullFinished();

private:
    [[nodiscard]] CreateOrderCtrlImp *createOrderCtrl() const;
    /// Whether the pull that began in `generation` for `comId` may still write.
    [[nodiscard]] bool stillCurrent(quint64 generation, std::optional<qint64> comId) const;
    template<class T, class Key> bool putAll(const std::shared_ptr<Box> &box, const QList<T> &records, Key keyOf);

    CreateOrderOffCtrImp *m_owner = nullptr;
    AppConfig &m_appConfig;
    std::shared_ptr<BoxDataHiveImp> m_hive;
    std::shared_ptr<Box> m_appBox;
    OfflineFromBERepository m_offlineFromBERepository{this};
    OfflineRepository m_offlineRepository;
    BaseRequestWithItem m_requestOffline;
    bool m_pulling = false;
};

} // namespace qorv
