#include "drive/drive_session.h"

#include "calculators/catalogue.h"
#include "calculators/kit/user_actions.h"
#include "core/numbers/format_settings.h"
#include "drive/control_snapshot.h"
#include "shell/look/application_look.h"
#include "shell/services/active_config.h"
#include "shell/services/app_state.h"
#include "shell/services/config.h"
#include "shell/services/guard.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/services/shell_service.h"
#include "shell/window/keyboard_access.h"
#include "shell/window/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tx {
namespace {

// What a script runs against: a single calculator frame in a panel-sized host, or the
// main window.
class DriveTarget {
public:
    virtual ~DriveTarget() = default;
    virtual QWidget* root() = 0;
    virtual HostedFrame hosted() = 0;
    virtual void recreate() { throw ScriptError("\"new\" applies to a calculator script"); }
    virtual bool selectSpecial(const QString&, const QJsonValue&) { return false; }
    virtual bool requestsPending() const { return false; }
};

class CalculatorTarget final : public DriveTarget {
public:
    explicit CalculatorTarget(const CatalogueEntry& entry) : entry_(entry) {
        host_.setObjectName("DriveHost");
        host_.resize(884, 618);
        new QVBoxLayout(&host_);
        host_.layout()->setContentsMargins(0, 0, 0, 0);
        create();
        host_.show();
    }
    QWidget* root() override { return &host_; }
    HostedFrame hosted() override {
        const QWidget* frame = calculator_ ? calculator_->frame() : nullptr;
        return {frame, frame};
    }
    void recreate() override {
        calculator_.reset();
        create();
    }

private:
    // As in the main window, a frame that fails to build is reported and leaves the host empty.
    void create() {
        guarded([this] {
            calculator_ = entry_.create(&host_);
            host_.layout()->addWidget(calculator_->frame());
            calculator_->frame()->show();
            arrangeKeyboardAccess(*calculator_);
        });
    }
    CatalogueEntry entry_;
    QWidget host_;
    std::unique_ptr<Calculator> calculator_;  // after the host: it deletes its frame first
};

class MainWindowTarget final : public DriveTarget {
public:
    MainWindowTarget(Config config, Catalogue catalogue) : window_(std::move(config), std::move(catalogue)) {
        window_.show();
    }
    QWidget* root() override { return &window_; }
    HostedFrame hosted() override {
        const QWidget* frame = window_.currentFrame();
        return {frame, frame ? frame->parentWidget() : nullptr};
    }
    bool selectSpecial(const QString& name, const QJsonValue& value) override {
        if (name != "ListBox1" || !value.isString()) return false;
        window_.selectCalculator(value.toString());
        return true;
    }
    bool requestsPending() const override { return window_.requestsPending(); }

private:
    TMainForm window_;
};

// Prints without a dialog: every job is recorded and, when the script names a "printTo"
// file, rendered into that PDF; opening files and addresses still goes to the desktop.
class DriveShell final : public Shell {
public:
    DriveShell(QString pdfPath, Shell& desktop) : pdfPath_(std::move(pdfPath)), desktop_(desktop) {}
    void open(const QString& fileOrAddress) override { desktop_.open(fileOrAddress); }
    void print(const PrintJob& job) override {
        printed.append(
            QJsonObject{{"title", job.title},
                        {"orientation", job.orientation == QPageLayout::Landscape ? "landscape" : "portrait"}});
        if (!pdfPath_.isEmpty()) printToPdf(job, pdfPath_);
    }
    QJsonArray printed;

private:
    QString pdfPath_;
    Shell& desktop_;
};

// Installs a DriveShell for the run of one script and puts the previous shell back.
class ScopedDriveShell {
public:
    explicit ScopedDriveShell(const QString& pdfPath) {
        auto owned = std::make_unique<DriveShell>(pdfPath, shell());
        drive_ = owned.get();
        previous_ = installShell(std::move(owned));
    }
    ~ScopedDriveShell() { installShell(std::move(previous_)); }
    ScopedDriveShell(const ScopedDriveShell&) = delete;
    ScopedDriveShell& operator=(const ScopedDriveShell&) = delete;
    const DriveShell& operator*() const { return *drive_; }

private:
    DriveShell* drive_;
    std::unique_ptr<Shell> previous_;
};

Config configFrom(const QJsonObject& script) {
    Config config = buildConfig();
    const QJsonObject overrides = script.value("config").toObject();
    const auto take = [&](const char* key, QString& field) {
        if (overrides.contains(key)) field = overrides.value(key).toString();
    };
    take("siteUrl", config.siteUrl);
    take("bulletinUrl", config.bulletinUrl);
    take("probeHost", config.probeHost);
    take("mapKey", config.mapKey);
    take("updatePublicKey", config.updatePublicKey);
    config.rememberInputs = overrides.value("rememberInputs").toBool(false);
    return config;
}

QWidget* findControl(QWidget* root, const QString& name) {
    if (root->objectName() == name) return root;
    if (auto* widget = root->findChild<QWidget*>(name)) return widget;
    throw ScriptError("unknown control: " + name.toStdString());
}

void activate(QWidget* root) {
    QWidget* window = root->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

void click(QWidget* root, const QString& name) {
    if (auto* action = root->findChild<QAction*>(name)) {
        action->trigger();
        return;
    }
    QWidget* control = findControl(root, name);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        pressButton(button);
        return;
    }
    control->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::mouseClick(control, Qt::LeftButton);
}

void runAction(DriveTarget& target, ScriptedDialogs& scripted, const QJsonObject& step, QWidget* root) {
    if (step.contains("set")) {
        const QJsonObject values = step.value("set").toObject();
        for (auto it = values.begin(); it != values.end(); ++it)
            setControlText(findControl(root, it.key()), it.value().toString());
    } else if (step.contains("type")) {
        const QJsonObject values = step.value("type").toObject();
        for (auto it = values.begin(); it != values.end(); ++it)
            typeControlText(findControl(root, it.key()), it.value().toString());
    } else if (step.contains("select")) {
        const QJsonObject values = step.value("select").toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (target.selectSpecial(it.key(), it.value())) continue;
            selectControlIndex(findControl(root, it.key()), it.value().toInt());
        }
    } else if (step.contains("click")) {
        click(root, step.value("click").toString());
    } else if (step.contains("leave")) {
        leaveControl(findControl(root, step.value("leave").toString()));
    } else if (step.contains("answer")) {
        const QJsonValue answer = step.value("answer");
        scripted.queueAnswer(answer.isNull() ? std::nullopt : std::optional<QString>(answer.toString()));
    } else if (step.contains("reply")) {
        static const QMap<QString, int> replies{{"Yes", mrYes}, {"No", mrNo}, {"OK", mrOk}, {"Cancel", mrCancel}};
        const QString reply = step.value("reply").toString();
        if (!replies.contains(reply)) throw ScriptError("unknown reply: " + reply.toStdString());
        scripted.queueReply(replies.value(reply));
    } else if (step.contains("new")) {
        target.recreate();
    } else if (step.contains("wait")) {
        QTest::qWait(step.value("wait").toInt());
    } else if (step.contains("settle")) {
        // Until the window's requests have answered (or failed), at most the given time.
        static_cast<void>(QTest::qWaitFor([&] { return !target.requestsPending(); }, step.value("settle").toInt()));
    } else if (step.contains("shot")) {
        // The window itself, or one of its own windows named by "of" (the manual viewer).
        QWidget* shown = step.contains("of") ? findControl(root, step.value("of").toString()) : root;
        shown->grab().save(step.value("shot").toString());
    } else {
        throw ScriptError("unknown step: " + QJsonDocument(step).toJson(QJsonDocument::Compact).toStdString());
    }
}

void runStep(DriveTarget& target, ScriptedDialogs& scripted, const QJsonObject& step) {
    QWidget* root = target.root();
    try {
        runAction(target, scripted, step, root);
    } catch (const UserActionError& error) {
        throw ScriptError(error.what());
    }
    QApplication::processEvents();
}

QJsonObject describeResult(DriveTarget& target, const ScriptedDialogs& scripted, const DriveShell& printer) {
    QJsonArray messages;
    for (const RecordedMessage& m : scripted.messages())
        messages.append(QJsonObject{{"kind", m.kind}, {"text", m.text}});
    const QWidget* focus = QApplication::focusWidget();
    return {{"controls", snapshotControls(target.root(), target.hosted())},
            {"messages", messages},
            {"focus", focus && !focus->objectName().isEmpty() ? QJsonValue(focus->objectName()) : QJsonValue()},
            {"printed", printer.printed}};
}

std::unique_ptr<DriveTarget> makeTarget(const QJsonObject& script) {
    const Catalogue catalogue = calculatorCatalogue();
    if (script.value("window").toString() == "main")
        return std::make_unique<MainWindowTarget>(configFrom(script), catalogue);
    const QString name = script.value("calculator").toString();
    const CatalogueEntry* entry = findEntry(catalogue, name);
    if (!entry) throw ScriptError("unknown calculator: " + name.toStdString());
    setUpSharedState();
    setActiveConfig(configFrom(script));
    return std::make_unique<CalculatorTarget>(*entry);
}

}  // namespace

QJsonObject runDriveScript(const QJsonObject& script) {
    const FormatSettings previousFormat = formatSettings();
    installFormatSettings(script.contains("locale") ? QLocale(script.value("locale").toString()) : QLocale::system());
    ScopedScriptedDialogs scripted;
    ScopedDriveShell printer(script.value("printTo").toString());
    QJsonObject result;
    {
        std::unique_ptr<DriveTarget> target = makeTarget(script);
        activate(target->root());
        for (const QJsonValue& step : script.value("steps").toArray()) {
            if (!step.isObject()) throw ScriptError("a step must be an object");
            runStep(*target, *scripted, step.toObject());
        }
        result = describeResult(*target, *scripted, *printer);
        target->root()->close();
    }
    setFormatSettings(previousFormat);
    return result;
}

}  // namespace tx
