qt_target_qml_sources(qorv_feat_account
    QML_FILES
        qml/otp/OtpPage.qml
        qml/otp/OtpPageM.qml
        qml/otp/OtpPageW.qml
        qml/otp/OtpPageWidget.qml
        qml/otp/PinInput.qml
)
