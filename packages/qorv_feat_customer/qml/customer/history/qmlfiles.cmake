# The card history tab of the customer detail: its two lists and their rows.
qt_target_qml_sources(qorv_feat_customer
    QML_FILES
        qml/customer/history/TransactionHistory.qml
        qml/customer/history/HistoryRow.qml
)
