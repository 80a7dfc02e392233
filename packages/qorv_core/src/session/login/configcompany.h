#pragma once

#include "repository/storeconfig/storeconfigrepository.h"

#include <QCoroTask>

#include <memory>

namespace qorv {

class BaseGetxController;

/// The store settings a feature package started by itself needs: the invoice part of the store
/// configuration, then the owner information. One instance.
class ConfigCompany
{
public:
    static ConfigCompany &configCompany();

    /// getDataInvoiceSplash, then getDataOrderSplash; false as soon as one fails.
    QCoro::Task<bool> getDataSplash();
    /// The invoice pattern, type, discount type, method and over-stock rule into the store record.
    QCoro::Task<bool> getDataInvoiceSplash();
    /// The owner information into the store record.
    QCoro::Task<bool> getDataOrderSplash();

private:
    ConfigCompany();

    std::unique_ptr<BaseGetxController> m_controller;
    std::unique_ptr<StoreConfigRepository> m_repository;
};

} // namespace qorv
