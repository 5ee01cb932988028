#include "shell/window/remembered_inputs.h"

#include "designs/design_file.h"
#include "shell/services/dialogs.h"
#include "shell/window/design_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tx {
namespace {

constexpr const char* kFormatName = "tellurix-inputs";

std::map<QString, InputValues> parseKept(const QByteArray& text) {
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(text, &error).object();
    const QJsonValue calculators = root.value("calculators");
    if (error.error != QJsonParseError::NoError || root.value("format").toString() != kFormatName ||
        !calculators.isObject())
        throw DesignFileError("not a file of remembered inputs");
    std::map<QString, InputValues> kept;
    const QJsonObject all = calculators.toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (!it->isObject()) throw DesignFileError("a calculator's inputs are not an object");
        kept[it.key()] = readInputs(it->toObject());
    }
    return kept;
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

RememberedInputs::RememberedInputs(QString file)
    : file_(std::move(file)), writer_(QFile::encodeName(file_).toStdString()) {
    if (!QFileInfo::exists(file_)) return;
    try {
        kept_ = parseKept(readDesignBytes(file_));
    } catch (const DesignFileError&) {
        const QString aside = file_ + ".damaged";
        QFile::remove(aside);
        QFile::rename(file_, aside);
        dialogs().showError(QString("The remembered inputs in \"%1\" cannot be read; the file was set aside as "
                                    "\"%2\" and every calculator starts with fresh inputs.")
                                .arg(native(file_), native(aside)));
    }
}

void RememberedInputs::leave(const QString& listText, const Calculator& calculator) {
    InputValues values = calculator.givenInputs();
    InputValues& kept = kept_[listText];
    if (kept == values) return;
    kept = std::move(values);
    write();
    tellFailure();
}

void RememberedInputs::flush() {
    writer_.flush();
    tellFailure();
}

void RememberedInputs::tellFailure() {
    const std::string failure = writer_.takeFailure();
    if (failure.empty() || writeFailureShown_) return;
    writeFailureShown_ = true;
    dialogs().showError(QString("The inputs cannot be remembered in \"%1\": %2.")
                            .arg(native(file_), QString::fromLocal8Bit(failure.c_str())));
}

void RememberedInputs::restore(const QString& listText, const Calculator& calculator) const {
    const auto kept = kept_.find(listText);
    if (kept == kept_.end()) return;
    // What differs from the fresh frame, up to an item this version no longer offers (a
    // damaged file's item 99).
    const InputValues fresh = calculator.givenInputs();
    for (const InputValue& value : orderedLike(fresh, kept->second)) {
        if (std::find(fresh.begin(), fresh.end(), value) != fresh.end()) continue;
        if (!unofferedValue(calculator, {value}).isEmpty()) return;
        calculator.replay({value});
    }
}

void RememberedInputs::write() {
    QByteArray text = QByteArray("{\n  \"format\": \"") + kFormatName + "\",\n  \"version\": 1,\n  \"calculators\": {";
    bool first = true;
    for (const auto& [listText, values] : kept_) {
        text += (first ? "\n    " : ",\n    ") + jsonString(listText) + ": " + inputsText(values, 4);
        first = false;
    }
    text += first ? "}\n}\n" : "\n  }\n}\n";
    writer_.write(text.toStdString());
}

}  // namespace tx
