// Runs the tests that need Qt, without a display.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    const QGuiApplication qt(argc, argv);

    // A broken binding or a missing picture is only a warning to Qt.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && text.contains("qrc:"))
            ADD_FAILURE() << text.toStdString();
    });
    return RUN_ALL_TESTS();
}
