// The main window: catalogue order, the hosting rule, the window chrome, the start-up and
// close steps that keep the window's place and the shared values, and its help and keys.
#include "shell/window/main_window.h"
#include "calculators/catalogue.h"
#include "shell/services/app_state.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/window/manual_viewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace tx {
namespace {

const QStringList kDisplayOrder = {"Active Filters",
                                   "Air Core Coil",
                                   "Antenna 1",
                                   "Antenna 2",
                                   "Attenuator",
                                   "Band Pass Filter",
                                   "Class E Amplifier",
                                   "Coaxial Cable",
                                   "Complex Numbers",
                                   "Countries",
                                   "Custom Transmission Lines",
                                   "dB Calculator",
                                   "Duplexer",
                                   "Elliptic Filter",
                                   "Hentenna",
                                   "Inverted L Network",
                                   "L Network",
                                   "LM317 Regulator",
                                   "Load Matching",
                                   "Low Pass Filter",
                                   "LPDA Design",
                                   "Mobile Antenna",
                                   "Moxon Antenna",
                                   "Opamps",
                                   "PCB Transmission Lines",
                                   "Pi Network",
                                   "Radio Horizion",
                                   "Reverse L Network",
                                   "RF Toroids",
                                   "Split Capicator",
                                   "Standard Values",
                                   "SWR",
                                   "Three Element Network",
                                   "Transmission Line Impedance",
                                   "Transmission Line Matching",
                                   "Tuned Circuit",
                                   "Wire AWG",
                                   "Yagi Antenna"};

// Each test gets its own data folder (through XDG_DATA_HOME) and scripted dialogs.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
        app() = AppState{};
    }
    void TearDown() override { app() = AppState{}; }

    QString configFile() const { return home_.path() + "/VantoroData/config.ini"; }
    QStringList errors() const {
        QStringList texts;
        for (const auto& m : dialogs_->messages())
            if (m.kind == "error") texts << m.text;
        return texts;
    }
    static Config loopbackConfig() {
        return {"http://127.0.0.1:9", "http://127.0.0.1:9/wwv.txt", "127.0.0.1:9", "", ""};
    }

    QTemporaryDir home_;
    ScopedScriptedDialogs dialogs_;
};

TEST_F(MainWindowTest, ListsTheCatalogueCaseInsensitively) {
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    const auto* list = window.findChild<QListWidget*>("ListBox1");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    EXPECT_EQ(shown, kDisplayOrder);
    EXPECT_EQ(displayOrder(calculatorCatalogue()), kDisplayOrder);
}

TEST_F(MainWindowTest, StartsWithItsChromeAndAnEmptyPanel) {
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tellurix");
    EXPECT_EQ(window.centralWidget()->size(), QSize(1093, 684));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());  // cannot be resized
    EXPECT_FALSE(window.findChild<QLabel*>("StaticText1")->isVisible());
    for (const char* name : {"lblDate", "lblTimeUTC", "lblTimeLCL"})
        EXPECT_EQ(window.findChild<QLabel*>(name)->text(), "000");
    EXPECT_EQ(window.findChild<QLabel*>("lblMSG")->text(), "Solar Data Not available, try again later");
    EXPECT_FALSE(window.findChild<QAction*>("CheckforUpdate1")->isVisible());
    EXPECT_TRUE(window.findChild<QAction*>("About1")->isVisible());
    EXPECT_TRUE(window.findChild<QAction*>("SolarUpdate1")->isVisible());
    EXPECT_EQ(window.currentFrame(), nullptr);
}

TEST_F(MainWindowTest, HostsOneFreshFrameAtATime) {
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    window.show();
    auto* panel = window.findChild<QWidget*>("Panel2");
    const auto framesInPanel = [&] {
        return panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
    };

    window.selectCalculator("L Network");
    QPointer<QWidget> first = window.currentFrame();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "TUserLNetwork");
    window.selectCalculator("L Network");
    EXPECT_TRUE(first.isNull());  // the old instance is destroyed, a new one hosted
    ASSERT_NE(window.currentFrame(), nullptr);
    for (const char* text : {"Yagi Antenna", "Reverse L Network", "Countries", "Inverted L Network"}) {
        window.selectCalculator(text);
        EXPECT_EQ(framesInPanel(), 1) << text;
    }
    EXPECT_EQ(window.currentFrame()->objectName(), "TUserInvertedL");
}

TEST_F(MainWindowTest, ListClicksHostAlsoTheSelectedEntry) {
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    window.show();
    auto* list = window.findChild<QListWidget*>("ListBox1");
    list->setCurrentRow(kDisplayOrder.indexOf("L Network"));  // keyboard selection
    QPointer<QWidget> first = window.currentFrame();
    ASSERT_TRUE(first);
    const QPoint onItem = list->visualItemRect(list->currentItem()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onItem);  // a click on the selected entry
    EXPECT_TRUE(first.isNull());
    QPointer<QWidget> second = window.currentFrame();
    const int other = kDisplayOrder.indexOf("Reverse L Network");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(other)).center());
    EXPECT_TRUE(second.isNull());  // a click on another entry hosts it once
    EXPECT_EQ(window.currentFrame()->objectName(), "TUserReverseLNetwork");
    EXPECT_NE(window.currentFrame(), nullptr);
}

// Focus entering the list makes its first row current without selecting it: nothing is
// hosted, and nothing is kept as the calculator to reopen, until the user selects.
TEST_F(MainWindowTest, ActivationHostsNoCalculatorUntilTheUserSelects) {
    const auto focusList = [](TMainForm& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        auto* list = window.findChild<QListWidget*>("ListBox1");
        list->setFocus(Qt::TabFocusReason);
        QTest::qWait(50);  // and the first show's steps
        return list;
    };
    {
        TMainForm window(loopbackConfig(), calculatorCatalogue());
        ASSERT_EQ(focusList(window)->currentRow(), 0);  // the list's own doing on focus
        EXPECT_EQ(window.currentFrame(), nullptr);
        window.close();
    }
    EXPECT_EQ(TSettings(configFile().toStdString()).GetSetting(TMainForm::kLastCalculatorKey, "none"), "none");
    app() = AppState{};
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    QTest::keyClick(focusList(window), Qt::Key_Space);  // the keyboard's selection of the current row
    ASSERT_NE(window.currentFrame(), nullptr);
    EXPECT_EQ(window.currentFrame()->objectName(), "TUserActiveFilter");
}

TEST_F(MainWindowTest, AFrameThatFailsToBuildLeavesThePanelEmpty) {
    Catalogue catalogue = calculatorCatalogue();
    catalogue.push_back(
        {"Broken", [](QWidget*) -> std::unique_ptr<Calculator> { throw std::runtime_error("no such table: cores"); }});
    TMainForm window(loopbackConfig(), catalogue);
    window.show();
    window.selectCalculator("L Network");
    window.selectCalculator("Broken");
    EXPECT_EQ(window.currentFrame(), nullptr);
    EXPECT_TRUE(
        window.findChild<QWidget*>("Panel2")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    ASSERT_FALSE(errors().isEmpty());
    EXPECT_EQ(errors().last(), "no such table: cores.");
    window.selectCalculator("L Network");
    EXPECT_NE(window.currentFrame(), nullptr);
}

TEST_F(MainWindowTest, KeepsItsPlaceAcrossStarts) {
    {
        TMainForm window(loopbackConfig(), calculatorCatalogue());
        EXPECT_FALSE(QFile::exists(configFile()));  // nothing written before the close
        EXPECT_EQ(window.pos(), QPoint(TMainForm::kDesignLeft, TMainForm::kDesignTop));
        window.show();
        window.move(321, 234);
        window.findChild<QAction*>("Exit1")->trigger();
    }
    TSettings stored(configFile().toStdString());
    EXPECT_EQ(stored.GetSetting("Left", 0), 321);
    EXPECT_EQ(stored.GetSetting("Top", 0), 234);
    {
        TMainForm window(loopbackConfig(), calculatorCatalogue());
        EXPECT_EQ(window.pos(), QPoint(321, 234));
        window.show();
        window.move(50, 60);
        window.close();  // the title-bar close box
    }
    EXPECT_EQ(stored.GetSetting("Left", 0), 50);

    stored.SaveSetting("Left", std::string("abc"));
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    EXPECT_EQ(window.pos(), QPoint(TMainForm::kDesignLeft, 60));
}

// A place stored on another desktop (a screen since removed, a hand-edited file) must not open
// the window where no screen shows it, and values beyond int must not wrap around.
TEST_F(MainWindowTest, OpensAtTheDesignPlaceWhenTheStoredPlaceIsOnNoScreen) {
    const struct {
        const char *left, *top;
    } offScreen[] = {{"100000", "120"}, {"2147483647", "2147483647"}, {"-2147483648", "0"}, {"-5000", "-5000"}};
    QDir().mkpath(home_.path() + "/VantoroData");
    for (const auto& place : offScreen) {
        {
            TSettings stored(configFile().toStdString());
            stored.SaveSetting("Left", std::string(place.left));
            stored.SaveSetting("Top", std::string(place.top));
        }
        {
            TMainForm window(loopbackConfig(), calculatorCatalogue());
            EXPECT_EQ(window.pos(), QPoint(TMainForm::kDesignLeft, TMainForm::kDesignTop)) << place.left;
            window.close();
        }
        TSettings stored(configFile().toStdString());
        EXPECT_EQ(stored.GetSetting("Left", 0), TMainForm::kDesignLeft) << place.left;
        app() = AppState{};
    }
    // Partly on a screen is on it.
    TSettings(configFile().toStdString()).SaveSetting("Left", -400);
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    EXPECT_EQ(window.pos().x(), -400);
}

TEST_F(MainWindowTest, LoadsTheStandardCapacitorValues) {
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    const auto& values = app().standardCapacitorValues;
    ASSERT_EQ(values.size(), 96u);
    EXPECT_DOUBLE_EQ(static_cast<double>(values.front()), 1.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(values[24]), 10.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(values.back()), 9100.0);
    EXPECT_TRUE(errors().isEmpty());
}

// Runs the window's creation in a working folder holding the given scv.csv (or none).
class StartupFolder {
public:
    explicit StartupFolder(const QByteArray* scv) : previous_(QDir::currentPath()) {
        if (scv) {
            QFile file(folder_.filePath("scv.csv"));
            file.open(QIODevice::WriteOnly);
            file.write(*scv);
        }
        QDir::setCurrent(folder_.path());
    }
    ~StartupFolder() { QDir::setCurrent(previous_); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(MainWindowTest, ReportsAMissingOrBadValuesFileAndKeepsRunning) {
    {
        StartupFolder folder(nullptr);
        TMainForm window(loopbackConfig(), calculatorCatalogue());
        ASSERT_EQ(errors().size(), 1);
        EXPECT_TRUE(errors()[0].startsWith("Cannot open file \"" + folder.path() + "/scv.csv\"."))
            << errors()[0].toStdString();
        EXPECT_NE(app().settings, nullptr);  // the earlier steps took effect
    }
    dialogs_->clear();
    const QByteArray bad = "1.0\n2.2\nten\n4.7\n";
    StartupFolder folder(&bad);
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    EXPECT_EQ(errors(), QStringList{"'ten' is not a valid floating point value."});
    EXPECT_EQ(app().standardCapacitorValues.size(), 2u);  // the values before the bad line stay
    window.selectCalculator("L Network");
    EXPECT_NE(window.currentFrame(), nullptr);
}

TEST_F(MainWindowTest, AnUncreatableDataFolderStopsTheStartupSteps) {
    QFile blocker(home_.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());  // a file where the folder should go
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    EXPECT_EQ(errors(), QStringList{"The drive cannot be found."});
    EXPECT_EQ(app().settings, nullptr);
    EXPECT_TRUE(app().standardCapacitorValues.empty());  // later steps are skipped
}

// The heading of the section at the top of the manual viewer's text.
QString manualTopHeading(const TMainForm& window) {
    const auto* viewer = window.findChild<TManualViewer*>("ManualViewer");
    if (!viewer || !viewer->isVisible()) return "(no manual shown)";
    const auto* text = viewer->findChild<QTextBrowser*>("ManualText");
    for (QTextBlock block = text->cursorForPosition(QPoint(4, 4)).block(); block.isValid(); block = block.previous())
        if (block.blockFormat().headingLevel() > 0) return block.text();
    return {};
}

// Activations are asynchronous: the manual's own is done before the window is made active.
void activateWindow(QWidget& window) {
    window.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

TEST_F(MainWindowTest, TheManualHasASectionForEveryCalculator) {
    TManualViewer viewer;
    QFile file(kManualPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    std::map<QString, QString> titles;  // anchor -> heading
    for (const ManualSection& section : manualSections(document)) {
        EXPECT_TRUE(titles.emplace(section.anchor, section.title).second)
            << "two sections " << section.anchor.toStdString();
    }
    for (const CatalogueEntry& entry : calculatorCatalogue()) {
        const std::string name = entry.listText.toStdString();
        const QString anchor = manualAnchor(entry.listText);
        EXPECT_TRUE(viewer.hasSection(anchor)) << name;
        EXPECT_EQ(titles[anchor], entry.listText) << name;
    }
}

// F1 from an input of the hosted calculator and Help > Manual open the manual at that
// calculator's section; with none hosted, at the manual's start.
TEST_F(MainWindowTest, F1AndHelpManualOpenTheHostedCalculatorsSection) {
    TMainForm window(loopbackConfig(), calculatorCatalogue());
    window.findChild<QAction*>("Manual1")->trigger();  // before the list, taking the focus, hosts its first entry
    EXPECT_EQ(manualTopHeading(window), "Tellurix Manual");

    for (const char* calculator : {"Mobile Antenna", "Elliptic Filter", "Yagi Antenna"}) {
        window.selectCalculator(calculator);
        activateWindow(window);
        auto* input = window.currentFrame()->findChild<QLineEdit*>();
        ASSERT_NE(input, nullptr) << calculator;
        input->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(input, Qt::Key_F1);
        EXPECT_EQ(manualTopHeading(window), calculator) << "F1";
        window.findChild<TManualViewer*>("ManualViewer")->hide();
        window.findChild<QAction*>("Manual1")->trigger();
        EXPECT_EQ(manualTopHeading(window), calculator) << "Help > Manual";
    }
    for (const RecordedMessage& m : dialogs_->messages())  // every section was found
        EXPECT_FALSE(m.text.contains("manual")) << m.text.toStdString();
}

TEST_F(MainWindowTest, AMissingSectionOrManualIsSaidNeverShownBlank) {
    Catalogue catalogue = calculatorCatalogue();
    catalogue.push_back({"Unlisted", [](QWidget* parent) {
                             static const form::Description nothing{};
                             return std::make_unique<Calculator>(new QWidget(parent), nothing);
                         }});
    TMainForm window(loopbackConfig(), catalogue);
    activateWindow(window);
    window.selectCalculator("Unlisted");
    dialogs_->clear();
    window.findChild<QAction*>("Manual1")->trigger();
    ASSERT_EQ(dialogs_->messages().size(), 1u);
    EXPECT_EQ(dialogs_->messages()[0].text, "The manual has no section on \"Unlisted\"; it opens at its start.");
    EXPECT_EQ(manualTopHeading(window), "Tellurix Manual");

    dialogs_->clear();
    TManualViewer missing(nullptr, "/nonexistent/manual.html");
    EXPECT_FALSE(missing.hasManual());
    openManual(missing, "L Network", nullptr);
    ASSERT_EQ(dialogs_->messages().size(), 1u);
    EXPECT_EQ(dialogs_->messages()[0].kind, "warning");
    EXPECT_EQ(dialogs_->messages()[0].text, "The manual could not be found.");
    EXPECT_FALSE(missing.isVisible());
}

// Every menu and item opens with Alt and its own letter, and Ctrl+Q quits through the same
// close that keeps the window's place.
TEST_F(MainWindowTest, MenusHaveMnemonicsAndCtrlQQuitsKeepingThePlace) {
    {
        TMainForm window(loopbackConfig(), calculatorCatalogue());
        const auto letter = [](const QAction* action) {
            return QKeySequence::mnemonic(action->text()).toString().toStdString();
        };
        std::set<std::string> menuLetters;
        for (const QAction* menu : window.menuBar()->actions()) {
            EXPECT_TRUE(menuLetters.insert(letter(menu)).second) << menu->text().toStdString();
            std::set<std::string> itemLetters;
            for (const QAction* item : menu->menu()->actions()) {
                if (item->isSeparator()) continue;
                EXPECT_FALSE(letter(item).empty()) << item->text().toStdString();
                EXPECT_TRUE(itemLetters.insert(letter(item)).second) << item->text().toStdString();
            }
        }
        EXPECT_EQ(menuLetters, (std::set<std::string>{"Alt+F", "Alt+E", "Alt+T", "Alt+H"}));

        activateWindow(window);
        window.move(321, 234);
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(window.isVisible());
    }
    TSettings stored(configFile().toStdString());
    EXPECT_EQ(stored.GetSetting("Left", 0), 321);
    EXPECT_EQ(stored.GetSetting("Top", 0), 234);
}

}  // namespace
}  // namespace tx
