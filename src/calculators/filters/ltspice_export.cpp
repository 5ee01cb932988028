#include "calculators/filters/ltspice_export.h"

#include "shell/app_state.h"
#include "shell/dialogs.h"
#include "shell/shell_service.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>

#include <stdexcept>

namespace tx {
namespace {

[[noreturn]] void fileError(const QString& what, const QString& file, const QString& reason) {
    throw std::runtime_error((what + " \"" + QFileInfo(file).absoluteFilePath() + "\". " + reason).toStdString());
}

bool nameLeavesFolder(const QString& name) { return name.contains('/') || name.contains('\\') || name.contains(".."); }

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

// Deletes an earlier file of that name, as the export replaces it.
void removeExisting(const QString& file) {
    QFile existing(file);
    if (existing.exists() && !existing.remove()) fileError("Cannot delete file", file, existing.errorString());
}

void writeSchematic(const QString& file, const QString& text, const TemplateText& source) {
    removeExisting(file);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) fileError("Cannot create file", file, out.errorString());
    QStringEncoder encode(source.encoding,
                          source.byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    QString content;
    for (const QString& line : linesOf(text)) content += line + "\r\n";
    const QByteArray bytes = encode(content);
    if (out.write(bytes) != bytes.size() || !out.flush()) fileError("Cannot write file", file, out.errorString());
}

void copyPlotFile(const QString& from, const QString& to) {
    removeExisting(to);
    QFile source(from);
    if (!source.copy(to)) fileError("Cannot copy file", from, source.errorString());
}

}  // namespace

void exportLtspice(const QString& templateFile, const QString& plotFile, const TemplateReplacements& replacements) {
    QString name;
    if (!dialogs().inputQuery("LTSpice Filename", "Enter a unique name for this filter", name) || name.isEmpty())
        return;
    if (nameLeavesFolder(name)) {
        ShowMessage("The name must not contain \"/\", \"\\\" or \"..\", try again");
        return;
    }
    const QString folder = app().paths.ltspiceFolder;
    const QString schematic = folder + name + ".asc";
    const QString plot = folder + name + ".plt";

    const TemplateText source = readTemplate(templateFile);
    const std::string filled = fillTemplate(linesOf(source.text).join("\r\n").toStdString(), replacements);
    writeSchematic(schematic, QString::fromStdString(filled), source);
    copyPlotFile(plotFile, plot);
    shell().open(schematic);
}

}  // namespace tx
