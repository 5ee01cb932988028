#pragma once
// The main window started as at a real start, for tests over the whole catalogue: a data
// folder of the suite's own (the first start unpacks the countries database into it from the
// build's site mirror), loopback network settings and scripted dialogs.
#include "shell/services/app_state.h"
#include "shell/services/config.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/window/main_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tx::test {

class DesktopWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { home_ = std::make_unique<QTemporaryDir>(); }
    static void TearDownTestSuite() { home_.reset(); }
    void SetUp() override {
        qputenv("XDG_DATA_HOME", home_->path().toUtf8());
        app() = AppState{};
    }
    void TearDown() override { app() = AppState{}; }

    static Config config() {
        const QString mirror = QUrl::fromLocalFile(QApplication::applicationDirPath() + "/site").toString();
        Config c{mirror, "http://127.0.0.1:9/wwv.txt", "127.0.0.1:9", "", ""};
        c.archivePauseMs = 0;
        return c;
    }

    // Shows the window and, for the main window, waits for the first show's steps (provisioning
    // in its dialog, databases, the last calculator, the version check), then activates it.
    static void activate(QWidget* window) {
        window->show();
        if (const auto* main = qobject_cast<const TMainForm*>(window)) {
            ASSERT_TRUE(QTest::qWaitFor([main] { return !main->requestsPending(); }, 20000));
        }
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }

    static inline std::unique_ptr<QTemporaryDir> home_;
    ScopedScriptedDialogs dialogs_;
};

}  // namespace tx::test
