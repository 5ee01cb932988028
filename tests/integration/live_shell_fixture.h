#pragma once
// The main window started as at a real start, against a loopback site and bulletin server.
#include "calculators/catalogue.h"
#include "data/fixture_db.h"
#include "integration/loopback_server.h"
#include "shell/net/network.h"
#include "shell/services/app_state.h"
#include "shell/services/config.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/services/version_info.h"
#include "shell/window/main_window.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tx::test {

// The bulletin as the service publishes it.
inline const QByteArray kSampleBulletin =
    ":Product: Geophysical Alert Message wwv.txt\n"
    ":Issued: 2024 Jan 01 1205 UTC\n"
    "# Prepared by the US Dept. of Commerce, NOAA, Space Weather Prediction Center\n"
    "#\n"
    "#          Geophysical Alert Message\n"
    "#\n"
    "Solar-terrestrial indices for 31 December follow.\n"
    "Solar flux 150 and estimated planetary A-index 5.\n"
    "The estimated planetary K-index at 1200 UTC on 01 January was 1.\n"
    "\n"
    "Space weather for the past 24 hours has been minor.\n";
inline const QString kSampleStatus = "SFI:150    A-Index:5   K-Index:1    2024 Jan 01 1205 UTC";
inline const QString kNotAvailable = "Solar Data Not available, try again later";
// The shell's timings in these tests: a short clock tick, and no bulletin fetch of its own
// except where a test asks for it with a short delay; no test waits seconds for them.
inline constexpr int kBulletinDelayMs = 300;
inline constexpr int kNoBulletinFetchMs = 3600 * 1000;
inline constexpr int kClockTickMs = 100;

// A loopback port with nothing listening.
inline QString closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString address = QString("127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    return address;
}

class LiveShellTest : public ::testing::Test {
protected:
    // The site publishes the running version; the bulletin is there for the timer's fetch.
    LiveShellTest() {
        servePublishedVersion(runningVersion());
        server.serve("/text/wwv.txt", ok(kSampleBulletin));
    }
    static QByteArray runningVersion() {
        return QByteArray::fromStdString(GetEXEVersionData(runningExecutable()).FileVersion);
    }

    // The start-up's databases: a small countries database in the private data folder, so
    // that the first show skips the first-run download.
    static void SetUpTestSuite() {
        AppPaths paths;
        derivePaths(paths);
        QDir().mkpath(paths.dataFolder);
        makeDatabase((paths.dataFolder + "countries.db").toStdString(),
                     "create table iso3166 (name text); "
                     "insert into iso3166 values ('Albania');");
    }
    void TearDown() override {
        if (window_) window_->close();
        window_.reset();
        networkTimeouts() = NetworkTimeouts{};
    }

    Config config() const {
        Config c;
        c.siteUrl = server.url("");
        c.bulletinUrl = server.url("/text/wwv.txt");
        c.probeHost = server.hostAndPort();
        c.bulletinDelayMs = kNoBulletinFetchMs;
        c.clockTickMs = kClockTickMs;
        return c;
    }
    void servePublishedVersion(const QByteArray& version) { server.serve("/files/meridan.version", ok(version)); }

    // Shows the window; start() waits for the first show's steps and the version check too.
    TMainForm& show(const Config& c) {
        window_ = std::make_unique<TMainForm>(c, calculatorCatalogue());
        window_->show();
        return *window_;
    }
    TMainForm& start(const Config& c) {
        show(c);
        settle();
        return *window_;
    }
    // Waits until the window's requests have answered.
    void settle() const {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window_->requestsPending(); }, 10000));
    }
    TMainForm& start() { return start(config()); }
    QLabel* label(const char* name) const { return window_->findChild<QLabel*>(name); }
    QString text(const char* name) const { return label(name)->text(); }
    bool bannerVisible() const { return label("StaticText1")->isVisible(); }
    void trigger(const char* action) {
        window_->findChild<QAction*>(action)->trigger();
        settle();
    }
    QStringList messages(const QString& kind) const {
        QStringList texts;
        for (const RecordedMessage& m : scripted->messages())
            if (m.kind == kind) texts << m.text;
        return texts;
    }

    LoopbackServer server;
    ScopedScriptedDialogs scripted;

private:
    std::unique_ptr<TMainForm> window_;
};

}  // namespace tx::test
