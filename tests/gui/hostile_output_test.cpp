// Hostile input at the program's edges: markup in database fields and messages shows as text
// and opens nothing; every save and export under a failing write, a symbolic link and a
// folder in the file's place keeps the earlier file whole, leaves no temporary file and says
// "File Saved to:" only after the file is in place.
#include "calculators/catalogue.h"
#include "gui/component_database.h"
#include "gui/drive_helpers.h"
#include "shell/services/app_state.h"
#include "shell/services/qt_dialogs.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/services/shell_service.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>

namespace tx::test {
namespace {

// Notes every opening of one file (as rich text's <img src=...> would open it).
class OpenWatch {
public:
    explicit OpenWatch(const QString& file) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, QFile::encodeName(file).constData(), IN_OPEN);
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool opened() const {
        char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
};

// A file the markup points at, and the markup itself.
struct Bait {
    Bait() {
        QFile file(dir.filePath("bait.png"));
        file.open(QIODevice::WriteOnly);
        file.write("not an image");
    }
    QString markup() const { return "<img src=\"" + dir.filePath("bait.png") + "\"><b>bold</b>"; }
    QString file() const { return dir.filePath("bait.png"); }
    QTemporaryDir dir;
};

// --- Outside text is plain text -----------------------------------------------------

TEST(OutsideText, MessageBoxesShowMarkupLiterally) {
    const Bait bait;
    const OpenWatch watch(bait.file());
    QtDialogs real;
    const std::function<void()> shows[] = {
        [&] { real.showMessage(bait.markup()); },
        [&] { real.showError(bait.markup()); },
        [&] { real.messageDlg(bait.markup(), MsgDlgType::Warning, MsgDlgButton::OK, nullptr); },
    };
    for (const auto& show : shows) {
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            shown = label->text();
            format = label->textFormat();
            box->grab();  // painted, as on the screen
            box->accept();
        });
        show();
        EXPECT_EQ(shown, bait.markup());
        EXPECT_EQ(format, Qt::PlainText);
    }
    EXPECT_FALSE(watch.opened());
}

// Fields of the component database with markup, shown by the frames' labels.
TEST(OutsideText, DatabaseFieldsShowLiterallyInTheLabels) {
    const Bait bait;
    const QString m = bait.markup();
    QString sql = QString::fromStdString(oneRowComponentSql(
        "('M', 'M', 'PE', 'M', 'M', 'M', 'M', 'M', 'M', '')", "('M', 'M', 'M', 'M', 'M', 'M', 'M', 'M', 'M', 'M')",
        "('M', '50', '0.5', '12.7', '0.3', '7.7', '0.19', '4.83', 'M')"));
    sql.replace("'M'", "'" + m + "'");
    const OpenComponentDatabase database(sql.toStdString());
    const OpenWatch watch(bait.file());
    const Catalogue catalogue = calculatorCatalogue();
    for (const char* name : {"Coaxial Cable", "Wire AWG", "RF Toroids"}) {
        QWidget host;
        host.resize(884, 618);
        const std::unique_ptr<Calculator> calculator = findEntry(catalogue, name)->create(&host);
        QWidget* frame = calculator->frame();
        host.show();
        for (QComboBox* combo : frame->findChildren<QComboBox*>())
            if (combo->count() > 0 && combo->itemText(0) == m) {
                combo->setCurrentIndex(0);
                emit combo->activated(0);
            }
        host.grab();
        int literal = 0;
        for (const QLabel* label : frame->findChildren<QLabel*>()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << name << " " << label->objectName().toStdString();
            literal += label->text().contains(m);
        }
        EXPECT_GT(literal, 0) << name << ": no label shows the field";
    }
    EXPECT_FALSE(watch.opened());
}

// What the user types, or the settings file holds, reaches labels of any calculator: all of
// them are plain text.
TEST(OutsideText, EveryCalculatorsLabelsArePlainText) {
    const OpenComponentDatabase database(
        "CREATE TABLE CoaxTables (Type); CREATE TABLE WireTables (AWG); "
        "CREATE TABLE cores (PartNumber);");
    int checked = 0;
    for (const CatalogueEntry& entry : calculatorCatalogue()) {
        QWidget host;
        std::unique_ptr<Calculator> calculator;
        try {
            calculator = entry.create(&host);
        } catch (const std::exception&) {
            continue;  // the countries database is not open here
        }
        ++checked;
        for (const QLabel* label : calculator->frame()->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << entry.listText.toStdString() << " " << label->objectName().toStdString();
    }
    EXPECT_GE(checked, 32);
}

// --- Saves under hostile file systems ----------------------------------------------

// Every save and export: the script that writes the file, and where the file goes.
struct Save {
    const char* name;
    std::function<QJsonObject()> run;
    std::function<QString()> file;
};

QJsonObject driveSteps(const char* calculator, const char* json) { return drive(calculator, steps(json)); }

const Save kSaves[] = {
    {"Moxon NEC",
     [] {
         return driveSteps("Moxon Antenna", R"([{"set": {"edFreq": "14.15", "edDiameter": "2"}},
            {"select": {"rgUnits": 1}}, {"click": "Button1"}, {"click": "btnMoxonNec"}])");
     },
     [] { return app().paths.documentsFolder + "/myMoxon.nec"; }},
    {"Hentenna NEC",
     [] {
         return driveSteps("Hentenna", R"([{"type": {"edFreq": "14.2"}}, {"click": "btnCompute"},
            {"click": "btnHentennaNec"}])");
     },
     [] { return app().paths.documentsFolder + "/myHentenna.nec"; }},
    {"Yagi NEC",
     [] {
         return driveSteps("Yagi Antenna",
                           R"([{"set": {"edFreq": "14"}}, {"click": "Button1"}, {"click": "btnYagiNec"}])");
     },
     [] { return app().paths.documentsFolder + "/myYagi.nec"; }},
    {"Antenna 1 RTF",
     [] {
         return driveSteps("Antenna 1", R"([{"select": {"rgbMeasure": 3}}, {"select": {"rgbWaveLenght": 0}},
            {"click": "btnAnt1Save"}])");
     },
     [] { return app().paths.documentsFolder + "/myVerticalAntenna.rtf"; }},
    {"Antenna 2 RTF",
     [] {
         return driveSteps("Antenna 2", R"([{"select": {"rgAnt2Type": 2}}, {"select": {"gbAnt2UOM": 3}},
            {"set": {"edAnt2Lower": "7", "edAnt2Upper": "7.3", "edAnt2Increment": "0.1"}},
            {"click": "btnAnt2Compute"}, {"click": "btnAnt2Save"}])");
     },
     [] { return app().paths.documentsFolder + "/myAntennas.rtf"; }},
    {"LTspice export",
     [] {
         return driveSteps("Low Pass Filter", R"([{"select": {"gbFilter": 1}}, {"set": {"edFreq": "14"}},
            {"answer": "lp"}, {"click": "btnExport"}])");
     },
     [] { return app().paths.ltspiceFolder + "lp.asc"; }},
    {"chart data",
     [] {
         return driveSteps("Active Filters",
                           R"([{"select": {"rgft": 1}}, {"set": {"edfreq": "1000"}}, {"click": "btnlp_calculate"}])");
     },
     [] { return app().paths.dataFolder + "chartdata.csv"; }},
    {"PDF",
     [] {
         const PrintJob job{"Report", QPageLayout::Portrait, [](QPagedPaintDevice& device) {
                                QPainter painter(&device);
                                painter.drawText(QPointF(100, 100), QString(2000, 'x'));
                            }};
         printToPdf(job, app().paths.documentsFolder + "/report.pdf");
         return QJsonObject();
     },
     [] { return app().paths.documentsFolder + "/report.pdf"; }},
};

// The places the program writes to (under the test's private home), made for one case and
// emptied of what the case wrote after it.
class SavePlaces {
public:
    SavePlaces() {
        derivePaths(app().paths);
        for (const QString& folder : {app().paths.ltspiceFolder, app().paths.dataFolder}) QDir().mkpath(folder);
    }
    ~SavePlaces() {
        for (const Save& save : kSaves) {
            const QString file = save.file();
            if (QFileInfo(file).isDir() && !QFileInfo(file).isSymLink())
                QDir(file).removeRecursively();
            else
                QFile::remove(file);
        }
    }
    SavePlaces(const SavePlaces&) = delete;
    SavePlaces& operator=(const SavePlaces&) = delete;
    QString outside() const { return dir_.filePath("outside.txt"); }

private:
    QTemporaryDir dir_;
};

// Writes fail with "File too large" past `bytes`, as on a full disk (for root too).
class WriteLimit {
public:
    explicit WriteLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &kept_);
        rlimit limit = kept_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~WriteLimit() {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit kept_{};
    void (*previousSignal_)(int);
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The error box's text, whether the drive recorded it or the call threw it.
QString outcome(const Save& save) {
    try {
        QStringList shown;
        for (const auto& m : save.run()["messages"].toArray())
            if (m.toObject()["kind"].toString() != "input") shown << m.toObject()["text"].toString();
        return shown.join("\n");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QStringList leftovers(const QString& file) {
    return QDir(QFileInfo(file).path()).entryList({".tellurix-*"}, QDir::Files | QDir::Hidden);
}

TEST(HostileSaves, AFailingWriteKeepsTheEarlierFileAndSaysWhy) {
    for (const Save& save : kSaves) {
        const SavePlaces folders;
        const QString file = save.file();
        writeFile(file, "earlier");
        QString shown;
        {
            const WriteLimit full(16);
            shown = outcome(save);
        }
        EXPECT_EQ(fileBytes(file), "earlier") << save.name;
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(file)) && shown.contains("File too large"))
            << save.name << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains("File Saved to:")) << save.name;
        EXPECT_EQ(leftovers(file), QStringList()) << save.name;
    }
}

TEST(HostileSaves, ASymbolicLinkIsReplacedNeverFollowed) {
    for (const Save& save : kSaves) {
        const SavePlaces folders;
        const QString file = save.file();
        writeFile(folders.outside(), "outside");
        ASSERT_TRUE(QFile::link(folders.outside(), file));
        const QString shown = outcome(save);
        EXPECT_EQ(fileBytes(folders.outside()), "outside") << save.name;
        EXPECT_FALSE(QFileInfo(file).isSymLink()) << save.name;
        EXPECT_GT(fileBytes(file).size(), 16) << save.name;
        EXPECT_FALSE(shown.contains("Cannot")) << save.name << ": " << shown.toStdString();
    }
}

TEST(HostileSaves, AFolderInTheFilesPlaceIsReportedAndLeftAlone) {
    for (const Save& save : kSaves) {
        const SavePlaces folders;
        const QString file = save.file();
        ASSERT_TRUE(QDir().mkpath(file + "/inside"));
        const QString shown = outcome(save);
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(file)) && shown.contains("Is a directory"))
            << save.name << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains("File Saved to:")) << save.name;
        EXPECT_TRUE(QFileInfo(file + "/inside").isDir()) << save.name;
        EXPECT_EQ(leftovers(file), QStringList()) << save.name;
    }
}

}  // namespace
}  // namespace tx::test

namespace tx::test {
namespace {

// Messages that behave as a modal box on the desktop does: while open it has the focus (the
// window's focus widget loses it for another window), and when closed the window gives the
// focus back to the control that had it. Stops a runaway after 20 messages.
class ModalLikeDialogs final : public Dialogs {
public:
    void showMessage(const QString& text) override {
        shown << text;
        if (shown.size() >= 20 && endRunaway) return endRunaway();
        QWidget* had = QApplication::focusWidget();
        if (had) had->clearFocus();  // as the box's window takes it: not an exit
        if (had) had->setFocus(Qt::ActiveWindowFocusReason);
    }
    int messageDlg(const QString& text, MsgDlgType, MsgDlgButtons, QWidget*) override {
        showMessage(text);
        return mrOk;
    }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    void showError(const QString& text) override { showMessage(text); }
    bool saveFileName(const QString&, const QString&, QString&) override { return false; }
    bool openFileName(const QString&, const QString&, QString&) override { return false; }
    QStringList shown;
    std::function<void()> endRunaway;
};

// Two LPDA edits whose exit checks both fail: the second check waits until the first has
// passed, instead of the two handing the focus back and forth until the stack overflows.
TEST(ExitChecks, OneAtATimeWhileAMessageIsOpen) {
    auto* dialogs = new ModalLikeDialogs;
    std::unique_ptr<Dialogs> previous = installDialogs(std::unique_ptr<Dialogs>(dialogs));
    QWidget window;
    const std::unique_ptr<Calculator> calculator = findEntry(calculatorCatalogue(), "LPDA Design")->create(&window);
    QWidget* frame = calculator->frame();
    window.show();
    QApplication::setActiveWindow(&window);
    auto* lowest = frame->findChild<QLineEdit*>("edF1");
    auto* highest = frame->findChild<QLineEdit*>("edFN");
    lowest->setText("x");
    highest->setText("y");
    dialogs->endRunaway = [&] {
        lowest->setText("1");
        highest->setText("2");
    };
    lowest->setFocus();
    highest->setFocus();  // the lowest frequency's exit
    const QStringList first = dialogs->shown;
    QWidget* focusAfterFirst = QApplication::focusWidget();
    // Once the lowest frequency passes, the highest one's check comes.
    lowest->setText("14");
    frame->findChild<QLineEdit*>("edZO")->setFocus();
    const QStringList second = dialogs->shown;
    QWidget* focusAfterSecond = QApplication::focusWidget();
    installDialogs(std::move(previous));
    EXPECT_EQ(first, QStringList{"Lowest frequency is not a numerical value, try again"});
    EXPECT_EQ(focusAfterFirst, lowest);
    EXPECT_EQ(second, QStringList({"Lowest frequency is not a numerical value, try again",
                                   "Highest frequency is not a numerical value, try again"}));
    EXPECT_EQ(focusAfterSecond, highest);
}

}  // namespace
}  // namespace tx::test

namespace tx::test {
namespace {

// NEC exports of designs no NEC engine computes: refused with the reason, nothing written.
TEST(NecExports, RefuseWhatAnEngineCannotCompute) {
    const SavePlaces places;
    const QString frequency =
        "A NEC engine cannot compute this design: its frequency must lie between 1 kHz and 300 GHz";
    const QString radius = "A NEC engine cannot compute this design: the wire radius of ";
    const struct {
        const char* calculator;
        const char* steps;
        QString refusal;
        const char* file;
    } cases[] = {
        {"Yagi Antenna", R"([{"set": {"edFreq": "1e100"}}, {"click": "Button1"}, {"click": "btnYagiNec"}])", frequency,
         "myYagi.nec"},
        {"Yagi Antenna", R"([{"set": {"edFreq": "1e308"}}, {"click": "Button1"}, {"click": "btnYagiNec"}])", frequency,
         "myYagi.nec"},
        {"Yagi Antenna", R"([{"set": {"edFreq": "0.0001"}}, {"click": "Button1"}, {"click": "btnYagiNec"}])", frequency,
         "myYagi.nec"},
        {"Yagi Antenna", R"([{"set": {"edFreq": "3000"}}, {"click": "Button1"}, {"click": "btnYagiNec"}])", radius,
         "myYagi.nec"},
        {"Hentenna", R"([{"type": {"edFreq": "1e100"}}, {"click": "btnCompute"}, {"click": "btnHentennaNec"}])",
         frequency, "myHentenna.nec"},
        {"Hentenna", R"([{"type": {"edFreq": "5000"}}, {"click": "btnCompute"}, {"click": "btnHentennaNec"}])", radius,
         "myHentenna.nec"},
    };
    for (const auto& c : cases) {
        const QStringList shown = messageTexts(drive(c.calculator, steps(c.steps)));
        ASSERT_EQ(shown.size(), 1) << c.steps;
        EXPECT_TRUE(shown[0].startsWith(c.refusal)) << shown[0].toStdString();
        EXPECT_FALSE(QFile::exists(app().paths.documentsFolder + "/" + c.file)) << c.steps;
    }
}

// The Moxon's export button is disabled while the design cannot be exported, and its tooltip
// says why.
TEST(NecExports, TheMoxonButtonTellsWhyItIsDisabled) {
    QWidget window;
    const std::unique_ptr<Calculator> calculator = findEntry(calculatorCatalogue(), "Moxon Antenna")->create(&window);
    QWidget* frame = calculator->frame();
    auto* button = frame->findChild<QPushButton*>("btnMoxonNec");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "There is no design to export yet");
    const ScopedScriptedDialogs dialogs;
    const struct {
        const char *frequency, *diameter;
        QString tooltip;  // its start; empty: enabled
    } cases[] = {
        {"14.15", "400", "A NEC engine cannot compute this design: the wire radius of 200.000 mm"},
        {"0.0001", "2", "A NEC engine cannot compute this design: its frequency must lie between"},
        {"14.15", "2", ""},
        {"14.15", "0", "The wire diameter must be greater than 0"},
    };
    frame->findChild<QGroupBox*>("rgUnits")->findChildren<QRadioButton*>()[1]->click();  // millimetres
    for (const auto& c : cases) {
        frame->findChild<QLineEdit*>("edFreq")->setText(c.frequency);
        frame->findChild<QLineEdit*>("edDiameter")->setText(c.diameter);
        frame->findChild<QPushButton*>("Button1")->click();
        EXPECT_EQ(button->isEnabled(), c.tooltip.isEmpty()) << c.diameter;
        if (c.tooltip.isEmpty())
            EXPECT_EQ(button->toolTip(), "");
        else
            EXPECT_TRUE(button->toolTip().startsWith(c.tooltip)) << button->toolTip().toStdString();
    }
}

// Under a decimal-comma locale the LPDA shows its defaults as "0,0" and takes them.
TEST(LocaleDefaults, TheLpdaTakesItsOwnDefaults) {
    const QJsonObject r =
        drive("LPDA Design", steps(R"([{"leave": "edF1"}, {"leave": "edFN"}, {"click": "btnMake"}])"), "de_DE");
    EXPECT_EQ(texts(r, {"edF1", "edFN"}), QStringList({"0,0", "0,0"}));
    EXPECT_EQ(messageTexts(r), QStringList{"Frequency values must be greater than 0, try again"});
}

}  // namespace
}  // namespace tx::test
