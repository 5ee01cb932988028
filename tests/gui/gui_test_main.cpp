// Entry point of the widget tests: one QApplication on the offscreen platform for the run,
// with a private home and data folder so no test touches the user's files.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tellurix");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
