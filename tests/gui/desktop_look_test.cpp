// The look on a dark desktop: every calculator hosted in the main window under a dark palette
// keeps each visible text readable (WCAG contrast 4.5:1 against what is drawn behind it), its
// pictures drawn in ink that stands out from their paper and its charts' lines and labels
// readable on the chart.
#include "calculators/catalogue.h"
#include "gui/desktop_window_fixture.h"
#include "shell/look/application_look.h"
#include "shell/look/iceberg_palette.h"
#include "shell/net/file_download.h"
#include "shell/window/main_window.h"
#include "widgets/colour_contrast.h"
#include "widgets/schematic_view.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QChartView>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace tx {
namespace {

// A dark desktop theme of the kind Breeze Dark or Adwaita-dark hands to Qt.
QPalette darkDesktopPalette() {
    QPalette p(QColor("#31363b"), QColor("#232629"));
    p.setColor(QPalette::WindowText, QColor("#eff0f1"));
    p.setColor(QPalette::Text, QColor("#eff0f1"));
    p.setColor(QPalette::ButtonText, QColor("#eff0f1"));
    return p;
}

// The colour covering most of the area: what a text or a line is drawn on.
QColor mostCommonColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount) best = it.key(), bestCount = it.value();
    return QColor::fromRgb(best);
}

// Share of the pixels that stand out from `paper` by at least 3:1.
double inkShare(const QImage& image, const QColor& paper) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += contrastRatio(QColor::fromRgb(image.pixel(x, y)), paper) >= 3;
    return double(ink) / (image.width() * image.height());
}

class DarkLook : public test::DesktopWindowTest {
protected:
    void SetUp() override {
        DesktopWindowTest::SetUp();
        QApplication::setPalette(darkDesktopPalette());
        applyApplicationLook(*qApp);
    }
    void TearDown() override {
        QApplication::setPalette(icebergPalette(false));
        applyApplicationLook(*qApp);
        DesktopWindowTest::TearDown();
    }

    // What the window shows of `widget`, in the window's device pixels.
    QImage shownPart(const QImage& window, const QWidget* widget) const {
        const qreal ratio = window.devicePixelRatio();
        const QRect r(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
        return window.copy(QRect((r.topLeft() * ratio), r.size() * ratio));
    }

    // Every visible text of `top` against what is drawn behind it in `shot`.
    void expectReadableLabels(const QWidget& top, const QImage& shot, const QString& where) const {
        for (const QLabel* label : top.findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->isEnabled() || label->text().trimmed().isEmpty()) continue;
            const QColor ink = label->palette().color(label->foregroundRole());
            const QColor paper = mostCommonColour(shownPart(shot, label));
            EXPECT_GE(contrastRatio(ink, paper), 4.5)
                << where.toStdString() << ": " << label->objectName().toStdString() << " \""
                << label->text().left(40).toStdString() << "\" " << ink.name().toStdString() << " on "
                << paper.name().toStdString();
        }
    }
};

TEST_F(DarkLook, EveryCalculatorKeepsItsTextsPicturesAndChartsReadable) {
    ASSERT_TRUE(isDarkPalette(QApplication::palette()));
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    for (const QString& text : displayOrder(calculatorCatalogue())) {
        window.selectCalculator(text);
        ASSERT_NE(window.currentFrame(), nullptr) << text.toStdString();
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        expectReadableLabels(window, shot, text);
        for (const SchematicView* picture : window.findChildren<SchematicView*>()) {
            // A stack's other schematics are hidden pages with nothing on screen.
            if (!picture->isVisible()) continue;
            // Drawn on the frame's own background, in ink that stands out from it.
            const QImage drawn = shownPart(shot, picture);
            const QColor paper = mostCommonColour(drawn);
            EXPECT_LT(contrastRatio(paper, picture->palette().color(QPalette::Window)), 1.2) << text.toStdString();
            EXPECT_GE(inkShare(drawn, paper), 0.01) << text.toStdString() << ": a faint picture";
        }
        for (const QChartView* view : window.findChildren<QChartView*>()) {
            const QColor background = view->chart()->backgroundBrush().color();
            for (const QAbstractAxis* axis : view->chart()->axes())
                EXPECT_GE(contrastRatio(axis->labelsColor(), background), 4.5) << text.toStdString();
            for (const QAbstractSeries* series : view->chart()->series()) {
                if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
                    EXPECT_GE(contrastRatio(line->color(), background), 3.0)
                        << text.toStdString() << ": " << line->name().toStdString();
                }
            }
        }
    }
}

// The paper of an input, a result (read-only) and a disabled edit as the program's look draws
// them on the desktop's palette.
struct EditPapers {
    QColor input, result, disabled;
};
EditPapers editPapers() {
    QWidget panel;
    auto* column = new QVBoxLayout(&panel);
    QLineEdit* edits[3];
    for (QLineEdit*& edit : edits) column->addWidget(edit = new QLineEdit);
    edits[1]->setReadOnly(true);
    edits[2]->setEnabled(false);
    panel.show();
    QApplication::processEvents();
    const QImage shot = panel.grab().toImage();
    const auto paper = [&](const QLineEdit* e) {
        return mostCommonColour(shot.copy(QRect(e->pos(), e->size()).adjusted(3, 3, -3, -3)));
    };
    return {paper(edits[0]), paper(edits[1]), paper(edits[2])};
}

TEST_F(DarkLook, ResultsAndDisabledEditsLookApartFromInputsInTheLightAndDarkLooks) {
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkDesktopPalette() : icebergPalette(false));
        applyApplicationLook(*qApp);
        const EditPapers p = editPapers();
        EXPECT_NE(p.result, p.input) << (dark ? "dark" : "light");
        EXPECT_NE(p.disabled, p.input) << (dark ? "dark" : "light");
        EXPECT_EQ(p.result, QApplication::palette().color(QPalette::Window)) << (dark ? "dark" : "light");
    }
}

TEST_F(DarkLook, DownloadDialogKeepsItsTextsReadable) {
    TfrmFileDownload dialog(nullptr, "http://127.0.0.1:9/files/countries.zip", "countries.zip");
    dialog.show();
    QApplication::processEvents();
    expectReadableLabels(dialog, dialog.grab().toImage(), "File Downloader");
}

}  // namespace
}  // namespace tx
