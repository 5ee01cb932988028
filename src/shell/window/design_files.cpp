#include "shell/window/design_files.h"

#include "calculators/kit/user_actions.h"
#include "designs/design_file.h"
#include "shell/services/dialogs.h"
#include "widgets/radio_group.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace tx {
namespace {

const QString kFilter = "Tellurix designs (*.tellurix)";

// Forwards every dialog to the service it replaced and counts those it shows, so an open can
// tell that the calculator refused a value: its handlers answer a refused value with a message.
class CountingDialogs final : public Dialogs {
public:
    void wrap(std::unique_ptr<Dialogs> inner) { inner_ = std::move(inner); }
    void showMessage(const QString& text) override {
        ++shown;
        inner_->showMessage(text);
    }
    int messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, QWidget* form) override {
        ++shown;
        return inner_->messageDlg(text, type, buttons, form);
    }
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override {
        ++shown;
        return inner_->inputQuery(caption, prompt, value);
    }
    void showError(const QString& text) override {
        ++shown;
        inner_->showError(text);
    }
    bool saveFileName(const QString& caption, const QString& filter, QString& path) override {
        return inner_->saveFileName(caption, filter, path);
    }
    bool openFileName(const QString& caption, const QString& filter, QString& path) override {
        return inner_->openFileName(caption, filter, path);
    }
    std::unique_ptr<Dialogs> release() { return std::move(inner_); }
    int shown = 0;

private:
    std::unique_ptr<Dialogs> inner_;
};

// Counts the messages shown while it lives.
class MessageCount {
public:
    MessageCount() {
        auto owned = std::make_unique<CountingDialogs>();
        counting_ = owned.get();
        counting_->wrap(installDialogs(std::move(owned)));
    }
    ~MessageCount() { static_cast<void>(installDialogs(counting_->release())); }
    MessageCount(const MessageCount&) = delete;
    MessageCount& operator=(const MessageCount&) = delete;
    int shown() const { return counting_->shown; }

private:
    CountingDialogs* counting_;
};

void showOpenFailure(const QString& path, const QString& reason) {
    dialogs().showError(QString("The design \"%1\" cannot be opened: %2").arg(QDir::toNativeSeparators(path), reason));
}

// The button Return presses in the last edit whose replayed text differs from the fresh
// frame's: the one a user would have pressed after typing the design.
QAbstractButton* computeButton(const Calculator& calculator, const InputValues& fresh, const InputValues& replayed) {
    const std::vector<ReturnKey> keys = calculator.returnKeys();
    QAbstractButton* button = nullptr;
    for (const InputValue& v : replayed) {
        const auto before =
            std::find_if(fresh.begin(), fresh.end(), [&](const InputValue& f) { return f.name == v.name; });
        if (before != fresh.end() && before->value == v.value) continue;
        const auto key =
            std::find_if(keys.begin(), keys.end(), [&](const ReturnKey& k) { return k.edit->objectName() == v.name; });
        if (key != keys.end()) button = key->button;
    }
    return button;
}

// A text of several lines is a report of the values (a memo, dated when it was written),
// not one of them. Each result is named by its caption in the report, or by its objectName
// where it shows none.
QString differences(const ResultTexts& saved, const Calculator& calculator) {
    const ResultTexts now = calculator.results();
    const QHash<QString, QString> captions = calculator.resultCaptions();
    const auto captionOf = [&](const QString& name) {
        QString caption = captions.value(name, name);
        return caption.endsWith(':') ? caption.chopped(1).trimmed() : caption;
    };
    QString lines;
    for (const ResultText& s : saved) {
        if (s.text.contains('\n')) continue;
        const auto match = std::find_if(now.begin(), now.end(), [&](const ResultText& n) { return n.name == s.name; });
        const QString current = match == now.end() ? QString() : match->text;
        if (current != s.text)
            lines += QString("\n%1: saved \"%2\", now \"%3\"").arg(captionOf(s.name), s.text, current);
    }
    return lines;
}

}  // namespace

QString unofferedValue(const Calculator& calculator, const InputValues& values) {
    for (const InputValue& v : values) {
        if (v.value.typeId() != QMetaType::Int) continue;
        const int index = v.value.toInt();
        QWidget* w = calculator.frame()->findChild<QWidget*>(v.name);
        bool offered = true;
        if (const auto* combo = qobject_cast<QComboBox*>(w))
            offered = index >= -1 && index < combo->count();
        else if (auto* box = qobject_cast<QGroupBox*>(w); box && box->findChild<QButtonGroup*>())
            offered = index == -1 || buttonsOf(box)->button(index);
        else if (const auto* slider = qobject_cast<QAbstractSlider*>(w))
            offered = index >= slider->minimum() && index <= slider->maximum();
        if (!offered)
            return QString("its input \"%1\" holds %2, which the calculator does not offer.").arg(v.name).arg(index);
    }
    return {};
}

QString saveDesign(const Calculator& calculator, const QString& listText, const QString& folder) {
    QString path = QDir(folder).filePath(QString(listText).replace('/', '-') + '.' + kDesignSuffix);
    if (!dialogs().saveFileName("Save Design", kFilter, path)) return {};
    if (QFileInfo(path).suffix() != kDesignSuffix) path += QString('.') + kDesignSuffix;
    const Design design{listText, TELLURIX_VERSION, QDateTime::currentDateTimeUtc().toString(Qt::ISODate),
                        calculator.inputs(), calculator.results()};
    try {
        writeDesignFile(path, design);
    } catch (const DesignFileError& error) {
        dialogs().showError(QString("The design cannot be saved to \"%1\": %2")
                                .arg(QDir::toNativeSeparators(path), QString::fromStdString(error.what())));
        return {};
    }
    return path;
}

QString chooseDesign(const QString& folder) {
    QString path = folder;
    return dialogs().openFileName("Open Design", kFilter, path) ? path : QString();
}

bool openDesign(const QString& path, const Catalogue& catalogue, const HostCalculator& host) {
    Design design;
    try {
        design = readDesignFile(path);
    } catch (const DesignFileError& error) {
        showOpenFailure(path, QString::fromStdString(error.what()));
        return false;
    }
    const CatalogueEntry* entry = findEntry(catalogue, design.calculator);
    if (!entry) {
        showOpenFailure(
            path, QString("it is a design of \"%1\", a calculator this program does not have.").arg(design.calculator));
        return false;
    }
    // Checked on a frame of its own, so that a design that does not fit leaves the hosted
    // calculator as it was; the frame is then hosted.
    std::unique_ptr<Calculator> built = entry->create(nullptr);
    const InputValues own = built->inputs();
    if (const QString mismatch = inputsMismatch(own, design); !mismatch.isEmpty()) {
        showOpenFailure(path, mismatch);
        return false;
    }
    const Calculator* calculator = host(design.calculator, std::move(built));
    if (!calculator) return false;
    const InputValues fresh = calculator->givenInputs();  // remembered inputs typed in, if any
    // First what a user gives, then the default button, then what the user typed over the
    // values the compute wrote (a toroid's frequency, a tuned part): each edit the frame writes
    // into keeps the file's text only where it differs from what computing shows. An item the
    // control does not offer yet waits for the compute (a list of the computed elements); one
    // it does not offer then ends the open.
    const MessageCount messages;
    InputValues replayed;
    for (const InputValue& value : orderedLike(fresh, design.inputs)) {
        if (!unofferedValue(*calculator, {value}).isEmpty()) continue;
        calculator->replay({value});
        replayed.push_back(value);
        if (messages.shown()) return false;
    }
    if (QAbstractButton* button = computeButton(*calculator, fresh, replayed)) pressButton(button);
    if (messages.shown()) return false;
    for (const InputValue& value : orderedLike(own, design.inputs)) {
        const InputValues now = calculator->inputs();
        if (std::find(replayed.begin(), replayed.end(), value) != replayed.end() ||
            std::find(now.begin(), now.end(), value) != now.end())
            continue;
        if (const QString unoffered = unofferedValue(*calculator, {value}); !unoffered.isEmpty()) {
            showOpenFailure(path, unoffered);
            return false;
        }
        calculator->replay({value});
        if (messages.shown()) return false;
    }
    if (const QString lines = differences(design.results, *calculator); !lines.isEmpty())
        CenteredMessageDlg(calculator->frame()->window(),
                           QString("This version of Tellurix computes the design \"%1\" otherwise:\n%2")
                               .arg(QDir::toNativeSeparators(path), lines),
                           MsgDlgType::Information, 0, MsgDlgButton::OK);
    return true;
}

QString designFileIn(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix() == kDesignSuffix) return url.toLocalFile();
    return {};
}

}  // namespace tx
