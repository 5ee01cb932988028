#pragma once
// A design file: one calculator's inputs (as its Calculator interface gives them) and the
// results it showed, as UTF-8 JSON with the extension .tellurix. Reading checks everything a
// file may get wrong, so that nothing is applied from a file that is not whole and right;
// nothing in a file is ever executed.
#include "designs/input_value.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <stdexcept>

namespace tx {

inline constexpr int kDesignFormatVersion = 1;
inline constexpr qint64 kDesignFileLimit = 1 << 20;  // bytes; a design is a few KiB
inline constexpr const char* kDesignSuffix = "tellurix";

struct Design {
    QString calculator;  // the list text
    QString program;     // the version that saved it
    QString saved;       // ISO-8601 UTC
    InputValues inputs;
    ResultTexts results;
    bool operator==(const Design&) const = default;
};

// Why a file cannot be read or written, as a sentence without the file's name.
class DesignFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's text: the fields in a fixed order, the inputs and results in the given order.
QByteArray designText(const Design& design);
// Throws DesignFileError for a text that is not JSON, not a design, of a newer format
// version, or holding a value of a kind no input takes.
Design parseDesign(const QByteArray& text);

// Reads at most kDesignFileLimit bytes; throws DesignFileError naming the system's reason.
QByteArray readDesignBytes(const QString& path);
Design readDesignFile(const QString& path);
// Replaces the file whole (the atomic writer): on failure the earlier file stays as it was.
void writeDesignFile(const QString& path, const Design& design);
void writeWholeFile(const QString& path, const QByteArray& text);

// What keeps a design's inputs from replaying into a calculator whose inputs are `own`: the
// names it lacks, then the first value of the wrong kind; empty when none.
QString inputsMismatch(const InputValues& own, const Design& design);

// The values of `given` that `own` takes (same name, same kind), in the order of `own`: the
// order a calculator replays its inputs in.
InputValues orderedLike(const InputValues& own, const InputValues& given);

// A JSON string: quotes, backslashes and control characters escaped, the rest as UTF-8.
QByteArray jsonString(const QString& text);
// The inputs as a JSON object's members, and back (remembered inputs use the same form);
// readInputs throws DesignFileError for a value of a kind no input takes.
QByteArray inputsText(const InputValues& inputs, int indent);
InputValues readInputs(const QJsonObject& object);

}  // namespace tx
