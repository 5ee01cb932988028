#pragma once
// Runs a drive script (JSON) against one calculator frame or the whole main window on the
// current QApplication, with scripted dialogs, and describes the result as JSON.
#include <QJsonObject>
#include <QString>

#include <stdexcept>

namespace tx {

// A script that names an unknown calculator or control, or a step that makes no sense.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the script and returns {"controls": ..., "messages": ..., "focus": ...}.
// Throws ScriptError for a malformed script.
QJsonObject runDriveScript(const QJsonObject& script);

}  // namespace tx
