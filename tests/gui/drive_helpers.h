#pragma once
// Runs tellurix-drive scripts in-process from widget tests and reads their output.
#include "drive/drive_session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

namespace tx::test {

// Runs {"calculator": calculator, "locale": locale, "steps": steps} and returns the output.
inline QJsonObject drive(const QString& calculator, const QJsonArray& steps, const QString& locale = {}) {
    QJsonObject script{{"calculator", calculator}, {"steps", steps}};
    if (!locale.isEmpty()) script["locale"] = locale;
    return runDriveScript(script);
}

// Parses a script written as JSON text (handy for longer scripts).
inline QJsonObject driveJson(const char* json) { return runDriveScript(QJsonDocument::fromJson(json).object()); }

// Steps written as a JSON array text.
inline QJsonArray steps(const char* json) { return QJsonDocument::fromJson(json).array(); }

inline QString controlText(const QJsonObject& result, const QString& name) {
    return result["controls"].toObject()[name].toObject()["text"].toString();
}

inline QJsonObject control(const QJsonObject& result, const QString& name) {
    return result["controls"].toObject()[name].toObject();
}

// The texts of the recorded messages, in order.
inline QStringList messageTexts(const QJsonObject& result) {
    QStringList texts;
    for (const auto& m : result["messages"].toArray()) texts << m.toObject()["text"].toString();
    return texts;
}

// The texts of the named controls, in the order given.
inline QStringList texts(const QJsonObject& result, const QStringList& names) {
    QStringList list;
    for (const QString& name : names) list << controlText(result, name);
    return list;
}

inline QString focusName(const QJsonObject& result) { return result["focus"].toString(); }

// The controls whose state (text, choice, enabled, shown) differs between two outputs, with
// both states. Where they stand is left out: a frame driven on its own grows with its texts.
inline std::string changedControls(const QJsonObject& a, const QJsonObject& b) {
    const auto state = [](QJsonObject control) {
        control.remove("geometry");
        control.remove("fullyVisible");
        return QJsonDocument(control).toJson(QJsonDocument::Compact).toStdString();
    };
    std::string changed;
    const QJsonObject first = a["controls"].toObject(), second = b["controls"].toObject();
    for (auto it = first.begin(); it != first.end(); ++it)
        if (state(it.value().toObject()) != state(second[it.key()].toObject()))
            changed += it.key().toStdString() + ": " + state(it.value().toObject()) + " then " +
                       state(second[it.key()].toObject()) + "\n";
    return changed;
}

}  // namespace tx::test
