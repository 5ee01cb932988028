// The main window's live parts against a loopback server: the update banner and check, the
// solar bulletin in the status bar, the clock, and the verified installer download.
#include "gui/drive_helpers.h"
#include "integration/ed25519_keys.h"
#include "integration/live_shell_fixture.h"
#include "shell/net/update_check.h"
#include "shell/services/clock.h"
#include "shell/services/shell_service.h"
#include "shell/window/about_box.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

#include <functional>
#include <utility>

namespace tx::test {
namespace {

// Runs `first` at the first paint of the widget it filters.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void()> first) : first_(std::move(first)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && first_) std::exchange(first_, nullptr)();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> first_;
};

TEST_F(LiveShellTest, RunningProgramCarriesTheProjectVersion) {
    EXPECT_EQ(runningVersion(), TELLURIX_PROJECT_VERSION);
    EXPECT_EQ(QString(runningVersion()), "4.1.5.19");  // the published versions below are set against it
}

TEST_F(LiveShellTest, BannerShownOnlyForANewerPublishedVersion) {
    struct Case {
        QByteArray published;
        bool banner;
    };
    const Case cases[] = {{"4.1.6.0", true}, {"4.1.6.0\r\n", true}, {"4.1.5.19", false}, {"4.0.9.0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.published.toStdString());
        servePublishedVersion(c.published);
        start();
        EXPECT_EQ(bannerVisible(), c.banner);
        EXPECT_TRUE(scripted->messages().empty());
        TearDown();
    }
}

TEST_F(LiveShellTest, BadVersionFileShowsTheErrorAndNoBanner) {
    const std::pair<Route, const char*> cases[] = {
        {ok("4.1.5"), "does not have four parts"},
        {ok("4.1.x.0"), "'x' is not a valid integer value"},
        {status(404), "404"},
        {ok("4.1.6.0" + QByteArray(64 * 1024, ' ')), "is larger than 65536 bytes"},
        {Route{200, "4.1.6.0" + QByteArray(30, ' '), {}, Route::Mode::Drip, 50},
         "No complete answer within 0.6 seconds"},
    };
    for (const auto& [route, messagePart] : cases) {
        SCOPED_TRACE(messagePart);
        scripted->clear();
        networkTimeouts().totalMs = 600;
        server.serve("/files/meridan.version", route);
        start();
        EXPECT_FALSE(bannerVisible());
        ASSERT_EQ(messages("error").size(), 1);
        EXPECT_TRUE(messages("error")[0].contains(messagePart)) << messages("error")[0].toStdString();
        TearDown();
    }
}

TEST_F(LiveShellTest, UpdateCheckTellsCurrentOrOffersTheDownload) {
    start();
    trigger("CheckforUpdate1");
    EXPECT_EQ(messages("information"), QStringList{"You have the current version"});

    scripted->clear();
    servePublishedVersion("4.1.6.0");
    scripted->queueReply(mrNo);
    trigger("CheckforUpdate1");
    EXPECT_EQ(messages("information"),
              QStringList{"A new version exists.  Would you like to download and install it?"});
    EXPECT_EQ(server.requests("/files/" + updateFileName("4.1.6.0")), 0);
    EXPECT_FALSE(bannerVisible());  // the check from the menu leaves the banner alone
}

TEST_F(LiveShellTest, SolarUpdateShowsTheBulletinSummaryEachTime) {
    server.serve("/text/wwv.txt", ok(kSampleBulletin));
    start();
    trigger("SolarUpdate1");
    EXPECT_EQ(text("lblMSG"), kSampleStatus);

    QByteArray decimalK = kSampleBulletin;
    decimalK.replace("was 1.", "was 1.33.");
    server.serve("/text/wwv.txt", ok(decimalK));
    trigger("SolarUpdate1");
    EXPECT_EQ(text("lblMSG"), "SFI:150    A-Index:5   K-Index:1.33    2024 Jan 01 1205 UTC");
    EXPECT_EQ(server.requests("/text/wwv.txt"), 2);
    EXPECT_TRUE(scripted->messages().empty());
}

TEST_F(LiveShellTest, ShortOrCutBulletinShowsTheFailureText) {
    for (const QByteArray& body :
         {QByteArray("14 characters."), kSampleBulletin.left(kSampleBulletin.indexOf("K-index"))}) {
        server.serve("/text/wwv.txt", ok(kSampleBulletin));
        start();
        trigger("SolarUpdate1");
        server.serve("/text/wwv.txt", ok(body));
        trigger("SolarUpdate1");
        EXPECT_EQ(text("lblMSG"), kNotAvailable);
        EXPECT_TRUE(scripted->messages().empty());
        TearDown();
    }
}

// A failed request shows the error box and leaves the last summary in place.
TEST_F(LiveShellTest, FailedBulletinRequestKeepsTheLastSummary) {
    networkTimeouts().requestMs = 300;
    server.serve("/text/wwv-loop", redirect("/text/wwv-loop"));
    const std::pair<Route, const char*> cases[] = {
        {status(500), "500"},
        {status(404), "404"},
        {redirect("/text/wwv-loop"), "redirect"},
        {Route{200, kSampleBulletin, {}, Route::Mode::Silent, 0}, "No answer within"},
        {ok(kSampleBulletin + QByteArray(64 * 1024, ' ')), "is larger than 65536 bytes"},
        // A byte every 50 ms never lets the read time-out run out; the deadline ends it.
        {Route{200, kSampleBulletin, {}, Route::Mode::Drip, 50}, "No complete answer within 0.6 seconds"},
    };
    networkTimeouts().totalMs = 600;
    server.serve("/text/wwv.txt", ok(kSampleBulletin));
    start();
    trigger("SolarUpdate1");
    for (const auto& [route, messagePart] : cases) {
        SCOPED_TRACE(messagePart);
        scripted->clear();
        server.serve("/text/wwv.txt", route);
        trigger("SolarUpdate1");
        EXPECT_EQ(text("lblMSG"), kSampleStatus);
        ASSERT_EQ(messages("error").size(), 1);
        EXPECT_TRUE(messages("error")[0].contains(messagePart)) << messages("error")[0].toStdString();
    }
}

// A site that accepts and never answers, one that sends a byte now and then, one that refuses:
// the window is painted before the version is asked for, reopens the last calculator at once,
// answers a click while the request waits, and shows the failure over it when it ends.
TEST_F(LiveShellTest, StartNeverWaitsOnTheNetwork) {
    {
        TMainForm& previous = start();
        previous.selectCalculator("SWR");  // kept as the calculator to reopen
        TearDown();
    }
    networkTimeouts().requestMs = 300;
    networkTimeouts().totalMs = 600;
    const struct {
        const char* name;
        Route version;
        bool refused;
        const char* messagePart;
    } cases[] = {
        {"silent", Route{200, "4.1.6.0", {}, Route::Mode::Silent, 0}, false, "No answer within 0.3 seconds"},
        {"dripping", Route{200, "4.1.6.0" + QByteArray(30, ' '), {}, Route::Mode::Drip, 50}, false,
         "No complete answer within 0.6 seconds"},
        {"refusing", ok("4.1.6.0"), true, "Connection refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clear();
        server.serve("/files/meridan.version", c.version);
        Config site = config();
        if (c.refused) site.siteUrl = "http://" + closedPort();
        const int before = server.requests("/files/meridan.version");
        int requestsAtFirstPaint = -1;
        PaintWatch watch([&] { requestsAtFirstPaint = server.requests("/files/meridan.version") - before; });
        TMainForm& window = show(site);
        window.installEventFilter(&watch);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentFrame() != nullptr; }, 2000));
        EXPECT_EQ(window.currentFrame()->objectName(), "TUserSWR");
        if (!c.refused) {
            EXPECT_TRUE(window.requestsPending());
            window.selectCalculator("L Network");  // a click while the request waits
            EXPECT_EQ(window.currentFrame()->objectName(), "TUserLNetwork");
            EXPECT_TRUE(scripted->messages().empty());
        }
        settle();
        EXPECT_EQ(requestsAtFirstPaint, 0);
        EXPECT_FALSE(bannerVisible());
        ASSERT_EQ(messages("error").size(), 1);
        EXPECT_TRUE(messages("error")[0].contains(c.messagePart)) << messages("error")[0].toStdString();
        window.selectCalculator("SWR");  // again the one to reopen
        TearDown();
        networkTimeouts().requestMs = 300;
        networkTimeouts().totalMs = 600;
    }
}

// One bulletin fetch at a time: Solar Update pressed again, and the start's timer, while a
// fetch drips in add no request; the window answers meanwhile; the deadline ends the fetch.
TEST_F(LiveShellTest, BulletinFetchUnderWayIsNotStartedTwice) {
    networkTimeouts().requestMs = 300;
    networkTimeouts().totalMs = 1500;
    server.serve("/text/wwv.txt", Route{200, kSampleBulletin, {}, Route::Mode::Drip, 50});
    Config c = config();
    c.bulletinDelayMs = kBulletinDelayMs;
    TMainForm& window = start(c);
    auto* solarUpdate = window.findChild<QAction*>("SolarUpdate1");
    solarUpdate->trigger();
    QTest::qWait(2 * kBulletinDelayMs);  // the timer's tick falls inside the fetch
    solarUpdate->trigger();
    window.selectCalculator("SWR");
    EXPECT_EQ(window.currentFrame()->objectName(), "TUserSWR");
    EXPECT_TRUE(window.requestsPending());
    settle();
    EXPECT_EQ(server.requests("/text/wwv.txt"), 1);
    EXPECT_EQ(text("lblMSG"), kNotAvailable);
    EXPECT_EQ(messages("error"),
              QStringList{"No complete answer within 1.5 seconds from " + server.url("/text/wwv.txt") + "."});
}

// The bulletin's fields are text: tags show as they stand, and nothing they name is opened
// (a rich-text label reads /dev/zero until memory runs out).
TEST_F(LiveShellTest, BulletinMarkupShowsLiterallyAndOpensNothing) {
    // A file whose name fits the issue time's 20 characters, watched for any opening.
    const QString watched = QString("/tmp/t%1").arg(QCoreApplication::applicationPid() % 10000, 4, 10, QChar('0'));
    {
        QFile file(watched);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("GIF89a");
    }
    const int events = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(events, 0);
    ASSERT_GE(inotify_add_watch(events, QFile::encodeName(watched).constData(), IN_OPEN), 0);
    const struct {
        QByteArray issued, flux;
        QString shown;
    } cases[] = {
        {"<img src=" + watched.toUtf8() + ">", "<i>1</i>",
         "SFI:<i>1</i>    A-Index:5   K-Index:1    <img src=" + watched + ">"},
        {"<img src=/dev/zero>", "<b>150</b>", "SFI:<b>150</b>    A-Index:5   K-Index:1    <img src=/dev/zero>"},
    };
    TMainForm& window = start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        QByteArray bulletin = kSampleBulletin;
        bulletin.replace("2024 Jan 01 1205 UTC", c.issued).replace("Solar flux 150", "Solar flux " + c.flux);
        server.serve("/text/wwv.txt", ok(bulletin));
        trigger("SolarUpdate1");
        EXPECT_EQ(text("lblMSG"), c.shown);
        // Stops before a rich-text label would read /dev/zero.
        ASSERT_EQ(label("lblMSG")->textFormat(), Qt::PlainText);
        window.grab();  // lays the label out and paints it
        char buffer[4096];
        ASSERT_LT(read(events, buffer, sizeof buffer), 0) << "the label opened " << watched.toStdString();
    }
    close(events);
    QFile::remove(watched);
    EXPECT_TRUE(scripted->messages().empty());
}

TEST_F(LiveShellTest, UnreachableProbeShowsTheFailureTextWithoutARequest) {
    server.serve("/text/wwv.txt", ok(kSampleBulletin));
    Config c = config();
    c.probeHost = closedPort();
    start(c);
    trigger("SolarUpdate1");
    EXPECT_EQ(text("lblMSG"), kNotAvailable);
    EXPECT_EQ(server.requests("/text/wwv.txt"), 0);
    EXPECT_TRUE(scripted->messages().empty());
}

TEST_F(LiveShellTest, SolarBulletinIsFetchedOnceTheDelayAfterStart) {
    EXPECT_EQ(buildConfig().bulletinDelayMs, 3000);  // what users wait; the tests shorten it
    server.serve("/text/wwv.txt", ok(kSampleBulletin));
    Config c = config();
    c.bulletinDelayMs = kBulletinDelayMs;
    QElapsedTimer sinceStart;
    sinceStart.start();
    TMainForm& window = start(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests("/text/wwv.txt") > 0; }, 8000));
    EXPECT_GE(sinceStart.elapsed(), kBulletinDelayMs * 95 / 100);  // coarse timers may fire up to 5 % early
    settle();
    EXPECT_EQ(text("lblMSG"), kSampleStatus);
    EXPECT_FALSE(window.findChild<QTimer*>("SolarTimer")->isActive());
    QTest::qWait(2 * kBulletinDelayMs);
    EXPECT_EQ(server.requests("/text/wwv.txt"), 1);
}

TEST_F(LiveShellTest, ClockShowsTheUtcDateNearLocalMidnight) {
    const QByteArray previousZone = qgetenv("TZ");
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    tzset();
    // 23:30:15 on 1 January in New York is already 2 January in UTC.
    const UtcClock previous = installUtcClock([] { return encodeDateTime({2024, 1, 2, 4, 30, 15, 0}); });
    start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("lblDate") != "000"; }, 5000));  // the first tick
    EXPECT_EQ(text("lblDate"), "January 02 2024");
    EXPECT_EQ(text("lblTimeUTC"), "04:30:15 UTC");
    EXPECT_EQ(text("lblTimeLCL"), "23:30:15 LCL");
    installUtcClock(previous);
    if (previousZone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", previousZone);
    tzset();
}

TEST_F(LiveShellTest, AboutShowsTheSameTextsEachTime) {
    start();
    for (int opening = 0; opening < 2; ++opening) {
        trigger("About1");
        const auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->findChild<QLabel*>("Version")->text(), "Versiom: " TELLURIX_PROJECT_VERSION);
        EXPECT_EQ(box->findChild<QLabel*>("ProductName")->text(), "Tellurix 4.1");
        const_cast<TAboutBox*>(box)->accept();
    }
}

// tellurix-drive's main-window mode shows the status bar, the banner and the update check.
TEST_F(LiveShellTest, DriveScriptSeesTheStatusBarBannerAndUpdateMessages) {
    servePublishedVersion("4.1.6.0");
    server.serve("/text/wwv.txt", ok(kSampleBulletin));
    const QJsonObject result = runDriveScript(
        QJsonObject{{"window", "main"},
                    {"config", QJsonObject{{"siteUrl", server.url("")},
                                           {"bulletinUrl", server.url("/text/wwv.txt")},
                                           {"probeHost", server.hostAndPort()}}},
                    {"steps", QJsonArray{QJsonObject{{"settle", 5000}}, QJsonObject{{"click", "SolarUpdate1"}},
                                         QJsonObject{{"settle", 5000}}, QJsonObject{{"reply", "No"}},
                                         QJsonObject{{"click", "CheckforUpdate1"}}, QJsonObject{{"settle", 5000}},
                                         QJsonObject{{"wait", 1100}}}}});  // the clock's first tick
    EXPECT_EQ(controlText(result, "lblMSG"), kSampleStatus);
    EXPECT_TRUE(control(result, "StaticText1")["visible"].toBool());
    EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]+ \\d\\d \\d{4}$").match(controlText(result, "lblDate")).hasMatch())
        << controlText(result, "lblDate").toStdString();
    EXPECT_TRUE(controlText(result, "lblTimeUTC").endsWith(" UTC"));
    EXPECT_TRUE(controlText(result, "lblTimeLCL").endsWith(" LCL"));
    EXPECT_EQ(messageTexts(result), QStringList{"A new version exists.  Would you like to download and install it?"});
    EXPECT_EQ(server.requests("/files/" + updateFileName("4.1.6.0")), 0);
}

class InstallerDownloadTest : public LiveShellTest {
protected:
    InstallerDownloadTest() {
        servePublishedVersion("4.1.6.0");
        server.serve(packagePath(), ok(installer));
    }
    void SetUp() override {
        QFile::remove(installerFile());
        QFile::remove(ranMarker());
    }
    Config signedConfig() const {
        Config c = config();
        c.updatePublicKey = key.publicKeyHex();
        return c;
    }
    static QString downloads() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }
    // The published release of this platform (the Debian package here), and where it lands.
    static QString packagePath() { return "/files/" + updateFileName("4.1.6.0"); }
    static QString installerFile() { return downloads() + "/" + updateFileName("4.1.6.0"); }
    static QString ranMarker() { return downloads() + "/installer-ran"; }
    void clickBanner() {
        QTest::mouseClick(label("StaticText1"), Qt::LeftButton);
        settle();
    }

    const QByteArray installer = "#!/bin/sh\necho ran > \"$(dirname \"$0\")/installer-ran\"\n";
    Ed25519KeyPair key;
};

// On Linux the verified package goes to the desktop's package installer; the program never
// runs what it downloaded, even a file that would run.
TEST_F(InstallerDownloadTest, SignedPackageIsHandedToThePackageInstallerAndTheProgramCloses) {
    server.serve(packagePath() + ".sig", ok(key.sign(installer)));
    auto recording = std::make_unique<RecordingShell>();
    RecordingShell* opened = recording.get();
    auto previous = installShell(std::move(recording));
    TMainForm& window = start(signedConfig());
    ASSERT_TRUE(bannerVisible());
    clickBanner();
    EXPECT_EQ(messages("confirmation"),
              QStringList{"Download is complete, Click ok to begin installation. Program will close automatically"});
    EXPECT_EQ(opened->opened, QStringList{installerFile()});
    EXPECT_EQ(updateFileName("4.1.6.0"), "tellurix_4.1.6.0_amd64.deb");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(messages("warning").isEmpty());
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(ranMarker()));
    EXPECT_FALSE(QFileInfo(installerFile()).isExecutable());
    installShell(std::move(previous));
}

// A version file that names more than a version names no other file to fetch or write.
TEST_F(InstallerDownloadTest, ThePackageNameIsBuiltFromTheVersionNumbersAlone) {
    servePublishedVersion("4.1.6.0.9/../../evil");
    server.serve(packagePath() + ".sig", ok(key.sign(installer)));
    auto previous = installShell(std::make_unique<RecordingShell>());
    start(signedConfig());
    ASSERT_TRUE(bannerVisible());
    clickBanner();
    EXPECT_EQ(server.requests(packagePath()), 1);
    installShell(std::move(previous));
}

TEST_F(InstallerDownloadTest, UnverifiedInstallerIsDeletedAndNotStarted) {
    const Ed25519KeyPair otherKey;
    QByteArray tampered = installer;
    tampered.append("rm -rf \"$HOME\"\n");
    struct Case {
        const char* name;
        Route signature;
        bool keyConfigured;
    };
    const Case cases[] = {
        {"signed by another key", ok(otherKey.sign(installer)), true},
        {"signature of other content", ok(key.sign(tampered)), true},
        {"signature cut short", ok(key.sign(installer).left(40)), true},
        {"no signature", status(404), true},
        {"no key in the build", ok(key.sign(installer)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clear();
        server.serve(packagePath() + ".sig", c.signature);
        TMainForm& window = start(c.keyConfigured ? signedConfig() : config());
        clickBanner();
        ASSERT_EQ(messages("warning").size(), 1);
        EXPECT_TRUE(messages("warning")[0].startsWith("The installer was not started"))
            << messages("warning")[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(installerFile()));
        EXPECT_TRUE(window.isVisible());
        TearDown();
    }
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(ranMarker()));
}

TEST_F(InstallerDownloadTest, FailedDownloadEndsTheInstall) {
    server.serve(packagePath(), status(404));
    TMainForm& window = start(signedConfig());
    clickBanner();
    ASSERT_EQ(messages("error").size(), 1);
    EXPECT_TRUE(messages("error")[0].contains("404"));
    EXPECT_TRUE(messages("confirmation").isEmpty());
    EXPECT_EQ(server.requests(packagePath() + ".sig"), 0);
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace tx::test
