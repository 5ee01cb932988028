#include "calculators/filters/ltspice_export.h"

#include "calculators/kit/number_io.h"
#include "core/filters/ltspice_template.h"
#include "core/system/atomic_file.h"
#include "shell/services/app_state.h"
#include "shell/services/dialogs.h"
#include "shell/services/shell_service.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tx {
namespace {

[[noreturn]] void fileError(const QString& what, const QString& file, const QString& reason) {
    throw std::runtime_error((what + " \"" + QFileInfo(file).absoluteFilePath() + "\". " + reason).toStdString());
}

bool nameLeavesFolder(const QString& name) { return name.contains('/') || name.contains('\\') || name.contains(".."); }

// Control characters (NUL, line ends, tabs ...), line and paragraph separators, and the marks
// that reorder text so that a name shows other than it is.
bool isControlCharacter(QChar c) {
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
    }
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// A file name holds at most 255 bytes in the file system's encoding; ".asc" and ".plt" are as long.
constexpr qsizetype kLongestFileName = 255;

// Why the name cannot be used, or nothing. Every class of refused character is named, so the
// user need not guess which one the name holds.
std::optional<QString> nameRefusal(const QString& name) {
    if (nameLeavesFolder(name) || std::any_of(name.begin(), name.end(), isControlCharacter))
        return QString(
            "The name must not contain \"/\", \"\\\" or \"..\", nor control characters (such as tabs "
            "and line ends), line or paragraph separators, or marks that change the direction of text, "
            "try again");
    if (QFile::encodeName(name + ".asc").size() > kLongestFileName)
        return QString("The name is too long: with \".asc\" it must fit in %1 bytes, try again").arg(kLongestFileName);
    return std::nullopt;
}

// The template as text in its own encoding (by its byte-order mark, otherwise the system's).
struct TemplateText {
    QString text;
    QStringConverter::Encoding encoding = QStringConverter::System;
    bool byteOrderMark = false;
};

TemplateText readTemplate(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) fileError("Cannot open file", file, in.errorString());
    const QByteArray bytes = in.readAll();
    TemplateText t;
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        t.encoding = *encoding;
        t.byteOrderMark = true;
    }
    QStringDecoder decode(t.encoding);
    t.text = decode(bytes);
    return t;
}

// Lines joined with CR LF, as a list of lines holds them.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Replaces the file whole; an earlier file of that name stays as it was when this fails.
void replaceFile(const QString& file, const QByteArray& bytes) {
    try {
        writeFileAtomically(QFile::encodeName(file).toStdString(), std::string_view(bytes.constData(), bytes.size()));
    } catch (const AtomicWriteError& e) {
        fileError("Cannot write file", file, QString::fromStdString(e.what()));
    }
}

QByteArray schematicBytes(const QString& text, const TemplateText& source) {
    QStringEncoder encode(source.encoding,
                          source.byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    QString content;
    for (const QString& line : linesOf(text)) content += line + "\r\n";
    return encode(content);
}

QByteArray plotBytes(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) fileError("Cannot copy file", file, source.errorString());
    return source.readAll();
}

}  // namespace

void exportLtspice(const QString& templateFile, const QString& plotFile, const FilterCircuit& circuit) {
    if (const auto refusal = exportRefusal(circuit)) {
        ShowMessage(qs(*refusal));
        return;
    }
    exportLtspice(templateFile, plotFile, ltspiceReplacements(circuit), "Enter a unique name for this filter");
}

void exportLtspice(const QString& templateFile, const QString& plotFile, const TemplateReplacements& replacements,
                   const QString& prompt) {
    QString name;
    if (!dialogs().inputQuery("LTSpice Filename", prompt, name) || name.isEmpty()) return;
    if (const auto refusal = nameRefusal(name)) {
        ShowMessage(*refusal);
        return;
    }
    const QString folder = app().paths.ltspiceFolder;
    const QString schematic = folder + name + ".asc";
    const QString plot = folder + name + ".plt";

    const TemplateText source = readTemplate(templateFile);
    const std::string filled = fillTemplate(linesOf(source.text).join("\r\n").toStdString(), replacements);
    replaceFile(schematic, schematicBytes(QString::fromStdString(filled), source));
    replaceFile(plot, plotBytes(plotFile));
    shell().open(schematic);
}

}  // namespace tx
