import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The phone login page: the login column in the white frame, with a picture and the contact
// buttons at the bottom.
Item {
    id: root
    objectName: "loginPageM"
    required property LoginCtrl controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        BackgroundImage {
            anchors.fill: parent
            LoginWiget {
                anchors.fill: parent
                controller: root.controller
                bottomPart: Component {
                    Column {
                        spacing: 12
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            // Decoded off the GUI thread, after the page's first frame.
                            asynchronous: true
                            width: 260
                            height: 73
                            source: "../images/bottom_picture.svg"
                            sourceSize: Qt.size(width, height)
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 24
                            SocialCircle {
                                objectName: "loginSocialGroup"
                                icon: Qt.resolvedUrl("../images/ic_group.svg")
                                label: "login_facebook"
                                link: "login_fbLink"
                            }
                            SocialCircle {
                                objectName: "loginSocialChat"
                                icon: Qt.resolvedUrl("../images/ic_chat.svg")
                                label: "login_zalo"
                                link: "login_zaloLink"
                            }
                            SocialCircle {
                                objectName: "loginSocialHotline"
                                icon: Qt.resolvedUrl("../images/ic_phone.svg")
                                label: "login_hotline"
                                link: "login_hotlineLink"
                            }
                        }
                    }
                }
            }
        }
    }
}
