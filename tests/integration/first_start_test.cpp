// A fresh build's first start: the main window provisions the countries database from the
// local site mirror that the build fills, so it works with no network, and lists every country.
#include "calculators/catalogue.h"
#include "data/data_module.h"
#include "shell/net/provisioning.h"
#include "shell/services/active_config.h"
#include "shell/services/app_state.h"
#include "shell/services/config.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/window/main_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace tx {
namespace {

TEST(FirstStart, ProvisionsFromTheLocalMirrorAndListsEveryCountry) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    app() = AppState{};
    ScopedScriptedDialogs dialogs;
    {
        Config config = buildConfig();
        config.archivePauseMs = 0;
        TMainForm window(config, calculatorCatalogue());
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.requestsPending(); }, 20000));
        ASSERT_FALSE(dialogs->messages().empty());
        EXPECT_EQ(dialogs->messages().front().text, kFirstRunMessage);
        for (const auto& m : dialogs->messages()) EXPECT_NE(m.kind, "error") << m.text.toStdString();
        EXPECT_TRUE(QFile::exists(countriesDatabasePath(app().paths)));

        const QStringList& names = app().countryNames;
        EXPECT_EQ(names.size(), 250);
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        EXPECT_TRUE(names.contains("Côte d'Ivoire"));

        window.selectCalculator("Countries");
        const auto* countries = window.findChild<QComboBox*>("cboMiscCountry");
        ASSERT_NE(countries, nullptr);
        EXPECT_EQ(countries->count(), names.size());
        window.close();
    }
    EXPECT_FALSE(DataModule1().countriesDatabase.connected());
    EXPECT_FALSE(DataModule1().componentDatabase.connected());
    app() = AppState{};
}

// Without network the first start says so once (after the first-run message) and the window
// works: no second box from the version check, the component database open.
TEST(FirstStart, WithoutNetworkTellsOnceAndStarts) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    app() = AppState{};
    ScopedScriptedDialogs dialogs;
    {
        Config config = buildConfig();
        config.siteUrl = "http://127.0.0.1:9";  // nothing answers there
        TMainForm window(config, calculatorCatalogue());
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.requestsPending(); }, 20000));
        QStringList shown;
        for (const auto& m : dialogs->messages()) shown << m.kind + ": " + m.text;
        ASSERT_EQ(shown.size(), 2) << shown.join('\n').toStdString();
        EXPECT_EQ(shown[0], QString("message: ") + kFirstRunMessage);
        EXPECT_TRUE(shown[1].startsWith("error: The countries data file could not be downloaded"))
            << shown[1].toStdString();
        EXPECT_TRUE(DataModule1().componentDatabase.connected());

        // Countries says why its lists are empty; "Download now" fetches the data once the
        // site answers again (here the build's local mirror) and fills them.
        window.selectCalculator("Countries");
        auto* download = window.findChild<QPushButton*>("btnCountriesDownload");
        ASSERT_NE(download, nullptr);
        EXPECT_TRUE(download->isVisible());
        EXPECT_TRUE(window.findChild<QLabel*>("lblCountriesMissing")->isVisible());
        auto* countries = window.findChild<QComboBox*>("cboMiscCountry");
        EXPECT_EQ(countries->count(), 0);
        Config mirror = activeConfig();
        mirror.siteUrl = buildConfig().siteUrl;
        mirror.archivePauseMs = 0;
        setActiveConfig(mirror);
        download->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return countries->count() > 0; }, 20000));
        EXPECT_EQ(countries->count(), 250);
        EXPECT_FALSE(download->isVisible());
        EXPECT_EQ(dialogs->messages().size(), 2u);  // nothing more was shown
        window.close();
    }
    app() = AppState{};
}

}  // namespace
}  // namespace tx
