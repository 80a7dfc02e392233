pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The one-time code page: where the code went, the six boxes (the sixth digit sends the check),
// the resend area, Verify, and the warning not to share the code.
QQC2.ScrollView {
    id: root
    objectName: "otpPageWidget"
    required property OtpController controller

    contentWidth: availableWidth
    clip: true

    Column {
        x: (root.availableWidth - width) / 2
        width: Math.min(root.availableWidth - 32, 420)
        bottomPadding: 24
        spacing: 16

        BuildBackButton {}
        // The destination's icon in two circles.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            height: 112
            radius: 56
            color: Theme.surfaceAccentSoft
            Rectangle {
                anchors.centerIn: parent
                width: 76
                height: 76
                radius: 38
                color: Theme.appPrimaryColor
                QORVIcon {
                    objectName: "otpDestinationIcon"
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl(root.controller.isPhone ? "../images/ic_phone.svg" : "../images/ic_email.svg")
                    color: "white"
                    size: 36
                }
            }
        }
        Text {
            objectName: "otpDestination"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t(root.controller.isPhone ? "account_otpSentToPhoneNumber" : "account_otpSentToEmail") + ": \n"
                  + root.controller.maskedUserName
            color: Theme.textBody
            font.family: Theme.fontFamily
            font.pixelSize: 15
            lineHeight: 1.2
        }
        PinInput {
            objectName: "otpPin"
            anchors.horizontalCenter: parent.horizontalCenter
            length: 6
            text: root.controller.otp
            onEdited: (code) => root.controller.otp = code
            onCompleted: (code) => {
                root.controller.otp = code
                root.controller.verifyPressed()
            }
        }
        // The resend area follows the countdown, the resend counter and the 30-minute window.
        Item {
            objectName: "otpResendArea"
            width: parent.width
            height: 32
            Row {
                objectName: "otpCountdown"
                visible: root.controller.resendState === OtpController.Counting
                anchors.centerIn: parent
                Text {
                    text: Tr.t("account_otpResend")
                    color: Theme.textBody
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Text {
                    objectName: "otpCountdownText"
                    text: root.controller.countdown.text + Tr.t("account_seconds")
                    color: Theme.appPrimaryColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
            }
            Text {
                objectName: "otpTooManyTimes"
                visible: root.controller.resendState === OtpController.Limited
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: Tr.t("login_otpTooManyTimes")
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            QQC2.Button {
                objectName: "otpResend"
                visible: root.controller.resendState === OtpController.MayResend
                anchors.centerIn: parent
                flat: true
                text: Tr.t("account_resendOtp")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                onClicked: if (TapGuard.accept(root.controller)) root.controller.resendPressed()
            }
        }
        QORVElevatedButton {
            objectName: "otpVerify"
            x: 8 // in line with the fields, whose frames sit 8 inside
            width: parent.width - 16
            height: 48
            text: "account_verify"
            isLoading: root.controller.isLoading
            onPressed: root.controller.verifyPressed()
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("account_pleaseNotShareOtp")
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
}
