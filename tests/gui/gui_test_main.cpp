// Entry point of the widget tests: one QApplication on the offscreen platform for the run,
// with a private home and data folder so no test touches the user's files. Every test
// starts with every calculator's unit-level values reset, as in a fresh program.
#include "calculators/kit/unit_state.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class UnitStateReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { tx::resetUnitStates(); }
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tellurix");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnitStateReset);
    return RUN_ALL_TESTS();
}
