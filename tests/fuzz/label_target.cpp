// Fuzz target of the solar bulletin on its way to the screen: the summary read from any
// bulletin, shown in the status bar's label and painted. Markup in the bulletin stays text:
// the label shows the summary as it stands, and a tag naming a file (/dev/zero) reads nothing.
#include "core/net/bulletin.h"
#include "fuzz/fuzz_targets.h"
#include "shell/window/status_label.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <memory>

namespace tx::fuzz {
namespace {

// The target runs in programs that have no application of their own.
void ensureApplication() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bulletin_label_fuzzer";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

}  // namespace

void bulletinLabel(std::string_view input) {
    ensureApplication();
    // As the window reads the answer: UTF-8 text, then the summary.
    const std::string bulletin = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size())).toStdString();
    const QString status = QString::fromStdString(solarStatusText(bulletin));
    const std::unique_ptr<QLabel> label(makeStatusLabel("lblMSG", {}, nullptr));
    label->setText(status);
    label->resize(label->sizeHint());
    QImage canvas(label->size(), QImage::Format_ARGB32);
    label->render(&canvas);
    expect(label->textFormat() == Qt::PlainText, "the status label reads markup");
    expect(label->text() == status, "the label shows another text than the summary");
    expect(label->pixmap().isNull() && label->children().isEmpty(), "the label shows more than text");
}

}  // namespace tx::fuzz
