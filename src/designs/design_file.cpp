#include "designs/design_file.h"

#include "core/system/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tx {
namespace {

constexpr const char* kFormatName = "tellurix-design";

[[noreturn]] void fail(const QString& reason) { throw DesignFileError(reason.toStdString()); }

}  // namespace

QByteArray jsonString(const QString& text) {
    const auto escaped = [](char16_t unit) {
        return QByteArray("\\u") + QByteArray::number(unit, 16).rightJustified(4, '0');
    };
    QByteArray out = "\"";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c.toLatin1();
        } else if (c.unicode() < 0x20) {
            out += escaped(c.unicode());
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text.mid(i++, 2).toUtf8();
        } else if (c.isSurrogate()) {
            out += escaped(c.unicode());  // a lone half of a pair, which UTF-8 cannot carry
        } else {
            out += QString(c).toUtf8();
        }
    }
    return out + '"';
}

namespace {

QByteArray valueText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? "true" : "false";
        case QMetaType::Int:
            return QByteArray::number(value.toInt());
        default:
            return jsonString(value.toString());
    }
}

QString kindName(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return "a check state";
        case QMetaType::Int:
            return "a number";
        default:
            return "a text";
    }
}

// An input's value as its control takes it: a text, a whole number, true or false.
QVariant inputValue(const QString& name, const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isBool()) return value.toBool();
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::fabs(number) <= INT_MAX) return static_cast<int>(number);
    }
    fail(QString("the input \"%1\" holds a value no input takes (a text, a whole number, true or false).").arg(name));
}

QString requiredText(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) fail(QString("it is not a Tellurix design (its \"%1\" is missing or not a text).").arg(key));
    return value.toString();
}

}  // namespace

QByteArray inputsText(const InputValues& inputs, int indent) {
    const QByteArray pad(indent, ' ');
    QByteArray out = "{";
    for (std::size_t i = 0; i < inputs.size(); ++i)
        out += (i ? ",\n" : "\n") + pad + "  " + jsonString(inputs[i].name) + ": " + valueText(inputs[i].value);
    return out + (inputs.empty() ? "}" : "\n" + pad + "}");
}

InputValues readInputs(const QJsonObject& object) {
    InputValues inputs;
    for (auto it = object.begin(); it != object.end(); ++it) inputs.push_back({it.key(), inputValue(it.key(), *it)});
    return inputs;
}

QByteArray designText(const Design& design) {
    QByteArray results = "{";
    for (std::size_t i = 0; i < design.results.size(); ++i)
        results +=
            (i ? ",\n    " : "\n    ") + jsonString(design.results[i].name) + ": " + jsonString(design.results[i].text);
    results += design.results.empty() ? "}" : "\n  }";
    return "{\n  \"format\": " + jsonString(kFormatName) +
           ",\n  \"version\": " + QByteArray::number(kDesignFormatVersion) +
           ",\n  \"calculator\": " + jsonString(design.calculator) + ",\n  \"program\": " + jsonString(design.program) +
           ",\n  \"saved\": " + jsonString(design.saved) + ",\n  \"inputs\": " + inputsText(design.inputs, 2) +
           ",\n  \"results\": " + results + "\n}\n";
}

Design parseDesign(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QString("it is not JSON (%1 at character %2).").arg(error.errorString()).arg(error.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value("format").toString() != kFormatName) fail("it is not a Tellurix design.");
    const QJsonValue version = root.value("version");
    const double number = version.toDouble();
    if (!version.isDouble() || std::trunc(number) != number || number < 1)
        fail("it is not a Tellurix design (its format version is not a whole number from 1).");
    if (number > kDesignFormatVersion)
        fail(QString("it was saved in version %1 of the design format; this program reads version %2 and older.")
                 .arg(number, 0, 'f', 0)
                 .arg(kDesignFormatVersion));
    Design design;
    design.calculator = requiredText(root, "calculator");
    design.program = root.value("program").toString();
    design.saved = root.value("saved").toString();
    if (!root.value("inputs").isObject()) fail("it is not a Tellurix design (its \"inputs\" are not an object).");
    design.inputs = readInputs(root.value("inputs").toObject());
    const QJsonValue results = root.value("results");
    if (!results.isUndefined() && !results.isObject())
        fail("it is not a Tellurix design (its \"results\" are not an object).");
    const QJsonObject shown = results.toObject();
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (!it->isString()) fail(QString("the result \"%1\" is not a text.").arg(it.key()));
        design.results.push_back({it.key(), it->toString()});
    }
    return design;
}

QByteArray readDesignBytes(const QString& path) {
    if (QFileInfo(path).isDir()) fail("it is a folder.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(file.errorString() + '.');
    // One byte past the limit tells a file over it from one just at it, whatever its size says.
    const QByteArray bytes = file.read(kDesignFileLimit + 1);
    if (file.error() != QFileDevice::NoError) fail(file.errorString() + '.');
    if (bytes.size() > kDesignFileLimit) fail("it is larger than 1 MiB, more than any design.");
    return bytes;
}

Design readDesignFile(const QString& path) { return parseDesign(readDesignBytes(path)); }

void writeDesignFile(const QString& path, const Design& design) { writeWholeFile(path, designText(design)); }

void writeWholeFile(const QString& path, const QByteArray& text) {
    if (QFileInfo(path).isDir()) fail("a folder of that name is in its place.");
    try {
        writeFileAtomically(QFile::encodeName(path).toStdString(), text.toStdString());
    } catch (const AtomicWriteError& error) {
        fail(QString::fromLocal8Bit(error.what()) + '.');
    }
}

QString inputsMismatch(const InputValues& own, const Design& design) {
    QStringList unknown;
    QString wrongKind;
    for (const InputValue& in : design.inputs) {
        const auto match = std::find_if(own.begin(), own.end(), [&](const InputValue& o) { return o.name == in.name; });
        if (match == own.end())
            unknown << '"' + in.name + '"';
        else if (wrongKind.isEmpty() && match->value.typeId() != in.value.typeId())
            wrongKind = QString("its input \"%1\" holds %2 where \"%3\" takes %4.")
                            .arg(in.name, kindName(in.value), design.calculator, kindName(match->value));
    }
    if (!unknown.isEmpty())
        return QString("it names input%1 that \"%2\" lacks: %3.")
            .arg(unknown.size() > 1 ? "s" : "", design.calculator, unknown.join(", "));
    return wrongKind;
}

InputValues orderedLike(const InputValues& own, const InputValues& given) {
    InputValues ordered;
    for (const InputValue& o : own) {
        const auto match =
            std::find_if(given.begin(), given.end(), [&](const InputValue& g) { return g.name == o.name; });
        if (match != given.end() && match->value.typeId() == o.value.typeId()) ordered.push_back(*match);
    }
    return ordered;
}

}  // namespace tx
