// Design files, recent designs and remembered inputs in the main window: every calculator's
// design reopens in a fresh program as it was saved; every bad file is told and changes
// nothing; remembered inputs outlive switching and a restart.
#include "app/command_line.h"
#include "calculators/catalogue.h"
#include "calculators/kit/unit_state.h"
#include "calculators/kit/user_actions.h"
#include "designs/design_file.h"
#include "gui/desktop_window_fixture.h"
#include "gui/worked_examples.h"
#include "shell/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>

namespace tx {

// GoogleTest looks for PrintTo through the namespace of the printed type, so these overloads stand
// in tx and not in the unnamed namespace below, where a failing EXPECT_EQ would not find them. An
// input holding the index 0 prints as "edFreq_unit=0".
void PrintTo(const InputValue& v, std::ostream* out) {
    *out << v.name.toStdString() << '=' << v.value.toString().toStdString();
}
void PrintTo(const ResultText& r, std::ostream* out) { *out << r.name.toStdString() << '=' << r.text.toStdString(); }
void PrintTo(const RecordedMessage& m, std::ostream* out) {
    *out << m.kind.toStdString() << ": " << m.text.toStdString();
}
// Both EXPECT_EQ on two message lists and std::find compare elements from inside library code,
// which finds this operator through the type's namespace. It must therefore stay outside the
// unnamed namespace.
bool operator==(const RecordedMessage& a, const RecordedMessage& b) { return a.kind == b.kind && a.text == b.text; }

namespace {

// The results without the memos, which are dated when they are written.
ResultTexts values(ResultTexts results) {
    // A line break is what tells a memo from a one-line result. The list is taken by value, so the
    // caller's results keep their memos.
    std::erase_if(results, [](const ResultText& r) { return r.text.contains('\n'); });
    return results;
}

// A file keeps no order of its values: by name.
template <typename Values>
Values byName(Values values) {
    // A calculator lists its values in its own order, while those read back from a file may come
    // in another. The test sorts the calculator's side by name before comparing it with the
    // design.
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return values;
}

// Each test drives a real main window over the data folder shared by the run, answers its file
// dialogs through dialogs_ and then checks the messages recorded there. Windows are built inside
// the tests, since several tests need a second one to stand for a restart.
class DesignFiles : public test::DesktopWindowTest {
protected:
    // What an earlier test of the same run kept in the shared data folder goes.
    void SetUp() override {
        // The paths are derived before the removal because dataFile builds its names on
        // paths.dataFolder. Removing a file that does not exist merely returns false, so the first
        // test of a run needs no special case.
        DesktopWindowTest::SetUp();
        derivePaths(app().paths);
        for (const char* kept : {"config.ini", "recent-designs.txt", "remembered-inputs.json"})
            QFile::remove(dataFile(kept));
    }
    static Config remembering() {
        Config c = config();
        c.rememberInputs = true;
        return c;
    }
    static void trigger(TMainForm& window, const char* action) { window.findChild<QAction*>(action)->trigger(); }
    void save(TMainForm& window, const QString& path) {
        // The answer has to be queued before the action is triggered: the save asks for its path
        // while trigger is still running.
        dialogs_->queueAnswer(path);
        trigger(window, "SaveDesign1");
    }
    // Works on the frame now shown, so the calculator must be selected first. The text is set and
    // the control is then left, as when a user types a value and moves on.
    static void type(TMainForm& window, const char* edit, const QString& text) {
        QWidget* control = window.currentFrame()->findChild<QLineEdit*>(edit);
        setControlText(control, text);
        leaveControl(control);
    }
    static QString text(const TMainForm& window, const char* edit) {
        return window.currentFrame()->findChild<QLineEdit*>(edit)->text();
    }
    // Keeps the order in which the messages were recorded, so a test can match the n-th error with
    // the n-th failing step.
    std::vector<RecordedMessage> messagesOf(const QString& kind) const {
        std::vector<RecordedMessage> found;
        for (const RecordedMessage& m : dialogs_->messages())
            if (m.kind == kind) found.push_back(m);
        return found;
    }
    // The name is appended with no separator between, so dataFolder must end in one.
    static QString dataFile(const char* name) { return app().paths.dataFolder + name; }
    // A file that cannot be opened gives the same empty array as an empty file. A test that
    // compares contents before and after must first make sure that it read something.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The L Network's worked example, computed and saved; its file.
    // The calculator's worked example, computed and saved.
    QString savedExample(TMainForm& window, const QString& calculator) {
        // The calculator's name is copied before the replacement, which edits in place: "Active
        // Filters" is saved as "Active_Filters.tellurix" while the caller's string keeps its
        // space.
        window.selectCalculator(calculator);
        test::workWithMouse(window.currentFrame(), test::examples().at(calculator));
        const QString path = folder_.filePath(QString(calculator).replace(' ', '_') + ".tellurix");
        save(window, path);
        return path;
    }
    QString savedLNetwork(TMainForm& window) { return savedExample(window, "L Network"); }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which
    // goes with its files when the fixture is destroyed. The failed-save test relies on this when
    // it lists the whole folder.
    QTemporaryDir folder_;
};

// Works in two passes: the first window computes and saves each example and checks the file
// against the live calculator, the second opens the files and compares inputs, results and
// messages with what the first recorded. The calculators' values are copied into `saved` because
// the first window is gone by then.
TEST_F(DesignFiles, EveryCalculatorsDesignReopensInAFreshProgramWithItsInputsAndResults) {
    struct Saved {
        QString path;
        InputValues inputs;
        ResultTexts results;
        std::vector<RecordedMessage> messages;  // the example's own (a network refusing R1 below R2)
    };
    std::map<QString, Saved> saved;
    {
        TMainForm window(config(), calculatorCatalogue());
        activate(&window);
        for (const auto& [calculator, example] : test::examples()) {
            window.selectCalculator(calculator);
            dialogs_->clear();
            test::workWithMouse(window.currentFrame(), example);
            // Copied before the save, so that nothing the save itself records is taken for one of
            // the example's own messages.
            const std::vector<RecordedMessage> messages = dialogs_->messages();
            const QString path = folder_.filePath(QString(calculator).replace(' ', '_') + ".tellurix");
            save(window, path);
            saved[calculator] = {path, window.currentCalculator()->inputs(), window.currentCalculator()->results(),
                                 messages};
            const Design design = readDesignFile(path);
            EXPECT_EQ(design.calculator, calculator);
            EXPECT_EQ(design.inputs, byName(saved[calculator].inputs)) << calculator.toStdString();
            EXPECT_EQ(design.results, byName(saved[calculator].results)) << calculator.toStdString();
        }
        window.close();
    }
    // Both windows live in one process, so destroying the first is not enough to stand for a
    // restart; the unit states are put back by hand.
    resetUnitStates();
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    for (const auto& [calculator, design] : saved) {
        SCOPED_TRACE(calculator.toStdString());
        dialogs_->clear();
        const bool opened = window.openDesignFile(design.path);
        if (calculator == "Opamps") {
            // The frame computes whichever of its four edits is empty; the design keeps all four
            // filled, so the reopened frame computes no gain, and the open says so.
            EXPECT_TRUE(dialogs_->messages().at(0).text.endsWith("\nCircuit Gain: saved \"11.000\", now \"\""));
            // The comparisons below would fail for this calculator, whose gain is now empty where
            // "11.000" was saved.
            continue;
        }
        // An example that computed without a message must also reopen without one and report
        // success. Where the example had messages of its own, the return value is left unchecked
        // and the loop below merely requires that no new message appears.
        if (design.messages.empty()) {
            EXPECT_TRUE(opened);
            EXPECT_EQ(dialogs_->messages(), design.messages);
        }
        for (const RecordedMessage& m : dialogs_->messages())  // the example's own, or none of them
            EXPECT_NE(std::find(design.messages.begin(), design.messages.end(), m), design.messages.end())
                << m.text.toStdString();
        ASSERT_NE(window.currentCalculator(), nullptr);
        EXPECT_EQ(window.findChild<QListWidget*>("ListBox1")->currentItem()->text(), calculator);
        EXPECT_EQ(window.currentCalculator()->inputs(), design.inputs);
        // Memos are dropped on both sides, as their dates may differ between saving and reopening.
        // The results that remain must match in order as well as in text.
        EXPECT_EQ(values(window.currentCalculator()->results()), values(design.results));
    }
}

// Each differing result is named by the caption the report gives it ("L"), or by its
// objectName where the report gives it none (the active filter's element values).
TEST_F(DesignFiles, AResultThisVersionComputesOtherwiseIsListedSavedAndNow) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    const QString network = savedLNetwork(window);
    // The quotes belong to the pattern, so a whole JSON string is exchanged and the file stays
    // valid. Were "1.97 uh" not in the file, nothing would change, the open would have no
    // difference to tell, and the count of one message below would fail.
    writeWholeFile(network, contents(network).replace("\"1.97 uh\"", "\"2.00 uh\""));
    const QString filter = savedExample(window, "Active Filters");
    writeWholeFile(filter, QString::fromUtf8(contents(filter))
                               .replace(QRegularExpression(R"("lblC11": "[^"]*")"), R"("lblC11": "9.99")")
                               .toUtf8());

    // The filter's line stops after `now "`, so the test does not fix the value computed for
    // lblC11, merely that it is told. The network's line gives both values.
    for (const auto& [path, line] : {std::pair{network, QString("\nL: saved \"2.00 uh\", now \"1.97 uh\"")},
                                     std::pair{filter, QString("\nlblC11: saved \"9.99\", now \"")}}) {
        SCOPED_TRACE(path.toStdString());
        // Leaving the calculator first makes each open switch frames, and clearing afterwards
        // leaves just the messages of the open itself.
        window.selectCalculator("SWR");
        dialogs_->clear();
        EXPECT_TRUE(window.openDesignFile(path));
        ASSERT_EQ(dialogs_->messages().size(), 1u);
        EXPECT_EQ(dialogs_->messages()[0].kind, "information");
        EXPECT_TRUE(dialogs_->messages()[0].text.contains(path));
        EXPECT_TRUE(dialogs_->messages()[0].text.contains(line)) << dialogs_->messages()[0].text.toStdString();
        // Each differing result adds one "saved", so a count of one shows that the untouched
        // results were found equal.
        EXPECT_EQ(dialogs_->messages()[0].text.count("saved"), 1);
    }
}

// Each bad file gets one error naming it, and the hosted calculator keeps its frame and values.
TEST_F(DesignFiles, EveryBadFileIsToldByNameAndChangesNothing) {
    // The head of a valid design, ending in a comma: a case appends its "inputs" and the closing
    // brace. What such a case gets wrong therefore lies after the calculator's name.
    const QByteArray good = R"({"format": "tellurix-design", "version": 1, "calculator": "L Network", )";
    struct Case {
        const char* what;
        QByteArray content;  // empty: `prepare` makes the file
        const char* message;
        std::function<void(const QString&)> prepare = {};
    };
    // Several cases carry a valid value beside the fault. The one with unknown inputs also sets
    // edln_r1 to "50", so a reader that applied values as it met them would overwrite the "75"
    // typed below. Its message lists "cboFlux" before "edSpin", the reverse of their order in the
    // file. The oversized case holds kDesignFileLimit filler bytes, so the text around them alone
    // takes it past the limit.
    const std::vector<Case> cases = {
        {"not JSON", "{\"format\": \"tellurix-design\",", "it is not JSON ("},
        {"a JSON list", "[1, 2]", "it is not a Tellurix design."},
        {"another format", R"({"format": "kicad-pcb", "version": 1})", "it is not a Tellurix design."},
        {"no calculator", R"({"format": "tellurix-design", "version": 1, "inputs": {}})",
         "its \"calculator\" is missing"},
        {"a newer format", R"({"format": "tellurix-design", "version": 2, "calculator": "L Network", "inputs": {}})",
         "version 2 of the design format; this program reads version 1 and older."},
        {"an unknown calculator",
         R"({"format": "tellurix-design", "version": 1, "calculator": "Flux Capacitor", "inputs": {}})",
         "a design of \"Flux Capacitor\", a calculator this program does not have."},
        {"unknown inputs beside known ones", good + R"("inputs": {"edln_r1": "50", "edSpin": "1", "cboFlux": 2}})",
         "it names inputs that \"L Network\" lacks: \"cboFlux\", \"edSpin\"."},
        {"a number for a text", good + R"("inputs": {"edln_r1": 50}})",
         "its input \"edln_r1\" holds a number where \"L Network\" takes a text."},
        {"a value no input takes", good + R"("inputs": {"edln_r1": [50]}})",
         "the input \"edln_r1\" holds a value no input takes"},
        {"results that are no texts", good + R"("inputs": {}, "results": {"lblln_l": 1}})",
         "the result \"lblln_l\" is not a text."},
        {"over 1 MiB", good + R"("inputs": {}, "x": ")" + QByteArray(kDesignFileLimit, 'x') + "\"}",
         "it is larger than 1 MiB"},
        {"a folder in its place", {}, "it is a folder.", [](const QString& p) { QDir().mkpath(p); }},
        {"a file that is gone", {}, "No such file or directory.", [](const QString&) {}},
    };
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    window.selectCalculator("L Network");
    // The value differs both from a fresh frame's empty edit and from the "50" in the bad files,
    // so a reset and a partly applied design would each show up in the comparison with `before`.
    type(window, "edln_r1", "75");
    // The pointer is compared after each open: an equal set of inputs in a rebuilt frame would not
    // pass.
    const QWidget* frame = window.currentFrame();
    const InputValues before = window.currentCalculator()->inputs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder_.filePath(QString(c.what).replace(' ', '_') + ".tellurix");
        // The case of the missing file has a `prepare` that does nothing. Without it the other
        // branch would write an empty file, and the open would fail for another reason.
        if (c.prepare)
            c.prepare(path);
        else
            writeWholeFile(path, c.content);
        dialogs_->clear();
        EXPECT_FALSE(window.openDesignFile(path));
        ASSERT_EQ(dialogs_->messages().size(), 1u);
        EXPECT_EQ(dialogs_->messages()[0].kind, "error");
        // The 13 extra characters are the 12 of `The design "` and the closing quote, so the
        // message has to begin with the full path of this very file.
        EXPECT_EQ(dialogs_->messages()[0].text.left(path.size() + 13), "The design \"" + path + "\"");
        EXPECT_TRUE(dialogs_->messages()[0].text.contains(c.message)) << dialogs_->messages()[0].text.toStdString();
        EXPECT_EQ(window.currentFrame(), frame);
        EXPECT_EQ(window.currentCalculator()->inputs(), before);
    }
    EXPECT_TRUE(window.findChild<QMenu*>("RecentDesigns1")->actions().isEmpty());
}

// The calculator's own message, as for a user who typed it, and the open ends there: no
// compute, no comparison, not among the recent designs.
TEST_F(DesignFiles, AValueTheCalculatorRefusesShowsItsOwnMessageAndEndsTheOpen) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    dialogs_->clear();  // the first start's
    const QString path = folder_.filePath("refused.tellurix");
    // R2, the frequency and the saved result are sound here, so the word "fifty" alone stops the
    // open. Had the open gone on to compute and compare, there would be a second message or a
    // filled lblln_l.
    writeWholeFile(path, R"({"format": "tellurix-design", "version": 1, "calculator": "L Network",
        "inputs": {"edln_r1": "fifty", "edln_r2": "200", "edln_freq": "7"}, "results": {"lblln_l": "1.97 uh"}})");
    EXPECT_FALSE(window.openDesignFile(path));
    ASSERT_EQ(dialogs_->messages().size(), 1u);
    EXPECT_EQ(dialogs_->messages()[0].text, "Impednace R1 is not a numerical value, try again");
    // The refused text stays in the edit, where the user can correct it.
    EXPECT_EQ(text(window, "edln_r1"), "fifty");
    EXPECT_EQ(window.currentFrame()->findChild<QLabel*>("lblln_l")->text(), "");
    EXPECT_TRUE(window.findChild<QMenu*>("RecentDesigns1")->actions().isEmpty());

    // An item the control does not offer (its handlers would index their tables with it) is
    // never selected: the open ends there with the file's name.
    const QString unoffered = folder_.filePath("unoffered.tellurix");
    writeWholeFile(unoffered, R"({"format": "tellurix-design", "version": 1, "calculator": "Coaxial Cable",
        "inputs": {"cboCoaxType": 9999}})");
    dialogs_->clear();
    EXPECT_FALSE(window.openDesignFile(unoffered));
    ASSERT_EQ(dialogs_->messages().size(), 1u);
    EXPECT_EQ(dialogs_->messages()[0].text, "The design \"" + unoffered +
                                                "\" cannot be opened: its input \"cboCoaxType\" holds 9999, which the "
                                                "calculator does not offer.");
    EXPECT_EQ(window.currentFrame()->findChild<QComboBox*>("cboCoaxType")->currentIndex(), -1);  // as it starts
}

// A save that cannot be written is told by the file's name and leaves the earlier file whole.
TEST_F(DesignFiles, AFailedSaveIsToldAndLeavesTheEarlierFileWhole) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    const QString path = savedLNetwork(window);
    const QByteArray whole = contents(path);
    ASSERT_FALSE(whole.isEmpty());
    // Long enough that the new file must pass the 100 bytes allowed below, and different from the
    // saved value, so a file that was replaced after all would not equal `whole`.
    type(window, "edln_r1", QString(4000, '7'));

    // A disk that fills up under the write: files may grow to 100 bytes only.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with EFBIG instead, and that is the "File too large" expected
    // below.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    // The hard limit is left as it was, because a process without privileges may raise its soft
    // limit again but not a lowered hard one.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    dialogs_->clear();
    save(window, path);
    // The limit is restored before the signal's handling, so no write in between can meet the
    // small limit with the default action back in force.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    // Two more ways to fail, with the limit lifted: a folder already bears the chosen name, and
    // the folder meant to hold the file does not exist.
    QDir().mkpath(folder_.filePath("folder.tellurix"));
    save(window, folder_.filePath("folder.tellurix"));
    save(window, folder_.filePath("no such folder/l.tellurix"));
    const auto errors = messagesOf("error");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].text, "The design cannot be saved to \"" + path + "\": File too large.");
    EXPECT_TRUE(errors[1].text.endsWith("folder.tellurix\": a folder of that name is in its place."));
    EXPECT_TRUE(errors[2].text.endsWith("/no such folder/l.tellurix\": No such file or directory."));
    EXPECT_EQ(contents(path), whole);
    // Hidden files are listed too, so a temporary file left behind by a failed save would be seen.
    // The folder made above does not count, as QDir::Files leaves directories out.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

TEST_F(DesignFiles, TheCommandLineAndADropOpenADesign) {
    // The name says swr while the content is an L Network design: the calculator is chosen by what
    // the file holds.
    const QString path = folder_.filePath("swr.tellurix");
    writeWholeFile(path, R"({"format": "tellurix-design", "version": 1, "calculator": "L Network",
        "inputs": {"edln_r1": "50", "edln_r2": "200", "edln_freq": "7"}})");
    // A relative path must come back absolute. The program's name and an option such as --verbose
    // are passed over, and with no file given the result is empty.
    const QString relative = QDir::current().relativeFilePath(path);
    EXPECT_EQ(designFileArgument({"tellurix", "--verbose", relative}), path);
    EXPECT_EQ(designFileArgument({"tellurix", relative}), path);
    EXPECT_EQ(designFileArgument({"tellurix"}), "");
    {
        TMainForm window(config(), calculatorCatalogue());
        // Asked for before the window is activated, as at a start from the command line; the
        // checks follow once it is up.
        window.openDesignAtStart(path);
        activate(&window);
        ASSERT_NE(window.currentCalculator(), nullptr);
        EXPECT_EQ(text(window, "edln_r1"), "50");
        EXPECT_EQ(window.currentFrame()->findChild<QLabel*>("lblln_l")->text(), "1.97 uh");  // computed
    }
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    window.selectCalculator("SWR");
    // Sends the two events of a drag by hand. As Qt does, it delivers the drop only if the window
    // accepted the drag on entering, and it returns that acceptance. The events just point to the
    // QMimeData, which must outlive both calls.
    const auto drop = [&](const QString& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QDropEvent event(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        if (enter.isAccepted()) QApplication::sendEvent(&window, &event);
        return enter.isAccepted();
    };
    // No such file is written: the refusal comes when the drag enters, and the calculator shown
    // stays SWR.
    EXPECT_FALSE(drop(folder_.filePath("notes.txt")));
    EXPECT_EQ(window.findChild<QListWidget*>("ListBox1")->currentItem()->text(), "SWR");
    EXPECT_TRUE(drop(path));
    EXPECT_EQ(window.findChild<QListWidget*>("ListBox1")->currentItem()->text(), "L Network");
    EXPECT_EQ(text(window, "edln_freq"), "7");
}

// The eight newest, newest first, across a restart; a file that is gone leaves with a message.
TEST_F(DesignFiles, RecentDesignsKeepTheEightNewestAndDropAFileThatIsGone) {
    QStringList paths;
    {
        TMainForm window(config(), calculatorCatalogue());
        activate(&window);
        window.selectCalculator("L Network");
        for (int i = 1; i <= 9; ++i) {
            paths.prepend(folder_.filePath(QString("design %1.tellurix").arg(i)));
            save(window, paths.first());
        }
        // The nine saves leave paths as designs 9, 8, 7 and so on down to 1, so index 3 is design
        // 6. Moving it to the front gives 6, 9, 8, 7, 5, 4, 3, 2, 1, and removing the last drops
        // design 1, the one beyond eight.
        window.openDesignFile(paths[3]);  // opened again: first once more
        paths.move(3, 0);
        paths.removeLast();
    }
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    // Asks the menu anew at each call, since opening or removing a design changes its actions.
    const auto recent = [&] { return window.findChild<QMenu*>("RecentDesigns1")->actions(); };
    ASSERT_EQ(recent().size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(recent()[i]->toolTip(), paths[i]);
        EXPECT_EQ(recent()[i]->text(), QFileInfo(paths[i]).fileName());
    }
    // Index 2 is design 8. Once its entry is gone design 7, at paths[3], moves up to index 2.
    QFile::remove(paths[2]);
    dialogs_->clear();
    recent()[2]->trigger();
    ASSERT_EQ(dialogs_->messages().size(), 1u);
    EXPECT_EQ(dialogs_->messages()[0].text,
              "The design \"" + paths[2] + "\" no longer exists; it was removed from Recent Designs.");
    ASSERT_EQ(recent().size(), 7);
    EXPECT_EQ(recent()[2]->toolTip(), paths[3]);
    // The messages were not cleared after the removal, so a count still at one shows that this
    // design opened silently.
    recent()[0]->trigger();
    EXPECT_EQ(dialogs_->messages().size(), 1u);
    EXPECT_EQ(window.findChild<QListWidget*>("ListBox1")->currentItem()->text(), "L Network");
}

// Typed values come back when the calculator is chosen again and at the next start, replayed
// as typed (no button pressed); off, every frame starts fresh and nothing is kept.
TEST_F(DesignFiles, RememberedInputsOutliveSwitchingAndARestart) {
    {
        TMainForm window(config(), calculatorCatalogue());
        activate(&window);
        dialogs_->clear();  // the first start's
        EXPECT_FALSE(window.findChild<QAction*>("RememberInputs1")->isChecked());
        window.selectCalculator("L Network");
        type(window, "edln_r1", "75");
        window.selectCalculator("SWR");
        window.selectCalculator("L Network");
        EXPECT_EQ(text(window, "edln_r1"), "");
        window.close();
        EXPECT_FALSE(QFileInfo::exists(dataFile("remembered-inputs.json")));
    }
    {
        TMainForm window(remembering(), calculatorCatalogue());
        activate(&window);
        EXPECT_TRUE(window.findChild<QAction*>("RememberInputs1")->isChecked());
        window.selectCalculator("L Network");
        type(window, "edln_r1", "75");
        type(window, "edln_r2", "200");
        window.selectCalculator("Radio Horizion");
        type(window, "edHeight", "12");
        window.selectCalculator("L Network");
        EXPECT_EQ(text(window, "edln_r1"), "75");
        EXPECT_EQ(text(window, "edln_r2"), "200");
        EXPECT_EQ(window.currentFrame()->findChild<QLabel*>("lblln_l")->text(), "");  // nothing computed
        // No switch of calculator follows this entry, so its return after the restart depends on
        // what closing the window keeps.
        type(window, "edln_freq", "7");
        window.close();  // kept on close as well
    }
    // As in the reopening test, the restart takes place within one process and the unit states
    // have to be reset for it.
    resetUnitStates();
    TMainForm window(remembering(), calculatorCatalogue());
    activate(&window);
    ASSERT_NE(window.currentCalculator(), nullptr);  // the last calculator, reopened
    EXPECT_EQ(text(window, "edln_r1"), "75");
    EXPECT_EQ(text(window, "edln_freq"), "7");
    window.selectCalculator("Radio Horizion");
    EXPECT_EQ(text(window, "edHeight"), "12");
    // Turned off by the user, it stays off at the next start.
    trigger(window, "RememberInputs1");
    // Radio Horizion is on show here, so this builds a new L Network frame, which must come up
    // empty although "75" was remembered for it.
    window.selectCalculator("L Network");
    EXPECT_EQ(text(window, "edln_r1"), "");
    window.close();
    // The configuration passed in still asks for remembering, so the unchecked action shows that
    // the user's own choice outranks it.
    TMainForm again(remembering(), calculatorCatalogue());
    EXPECT_FALSE(again.findChild<QAction*>("RememberInputs1")->isChecked());
    // The messages were last cleared during the first window, so neither remembering, restarting
    // nor turning the option off may have told the user anything.
    EXPECT_TRUE(dialogs_->messages().empty());
}

TEST_F(DesignFiles, ADamagedRememberedInputsFileIsSetAsideWithOneMessage) {
    // The damaged file is written before a window exists, so the folder has to be made here.
    createDataFolder(app().paths.dataFolder);
    // One file breaks off in the middle of the JSON; the other is well-formed but holds an object
    // where an input's value belongs. Both must be set aside whole, not read in part.
    for (const QByteArray& damaged : {QByteArray("{\"format\": \"tellurix-inputs\", \"calc"),
                                      QByteArray(R"({"format": "tellurix-inputs", "version": 1,
                                          "calculators": {"L Network": {"edln_r1": {"run": "rm -rf ~"}}}})")}) {
        writeWholeFile(dataFile("remembered-inputs.json"), damaged);
        dialogs_->clear();
        {
            TMainForm window(remembering(), calculatorCatalogue());
            activate(&window);
            window.selectCalculator("L Network");
            EXPECT_EQ(text(window, "edln_r1"), "");
            // Choosing a calculator after the start must not tell of the file a second time.
            ASSERT_EQ(messagesOf("error").size(), 1u);
            EXPECT_EQ(messagesOf("error")[0].text, "The remembered inputs in \"" + dataFile("remembered-inputs.json") +
                                                       "\" cannot be read; the file was set aside as \"" +
                                                       dataFile("remembered-inputs.json.damaged") +
                                                       "\" and every calculator starts with fresh inputs.");
            // In the second round a set-aside file from the first is already there, so this also
            // checks that the newer one takes its place.
            EXPECT_EQ(contents(dataFile("remembered-inputs.json.damaged")), damaged);
            type(window, "edln_r1", "75");
            window.close();
        }
        // A fresh file in its place, with what was typed.
        const QJsonObject kept = QJsonDocument::fromJson(contents(dataFile("remembered-inputs.json")))
                                     .object()
                                     .value("calculators")
                                     .toObject();
        // The value was typed after the damaged file had been set aside, so finding it here shows
        // that remembering goes on in the same run.
        EXPECT_EQ(kept.value("L Network").toObject().value("edln_r1"), "75");
    }
}

}  // namespace
}  // namespace tx
