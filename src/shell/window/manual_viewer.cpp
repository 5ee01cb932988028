#include "shell/window/manual_viewer.h"

#include "shell/services/dialogs.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>

namespace tx {

QString manualAnchor(const QString& listText) {
    static const QRegularExpression others("[^a-z0-9]+");
    QString anchor = listText.toLower().replace(others, "-");
    while (anchor.startsWith('-')) anchor.remove(0, 1);
    while (anchor.endsWith('-')) anchor.chop(1);
    return anchor;
}

std::vector<ManualSection> manualSections(const QTextDocument& document) {
    std::vector<ManualSection> sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2) continue;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QStringList names = fragment.fragment().charFormat().anchorNames();
            if (names.isEmpty()) continue;
            sections.push_back({names.first(), block.text().trimmed()});
            break;
        }
    }
    return sections;
}

TManualViewer::TManualViewer(QWidget* parent, const QString& path) : QWidget(parent, Qt::Window) {
    setObjectName("ManualViewer");
    setWindowTitle("Tellurix Manual");
    resize(880, 620);
    auto* row = new QHBoxLayout(this);
    contents_ = new QListWidget(this);
    contents_->setObjectName("ManualContents");
    contents_->setFixedWidth(220);
    text_ = new QTextBrowser(this);
    text_->setObjectName("ManualText");
    text_->setOpenLinks(true);
    text_->setOpenExternalLinks(false);
    row->addWidget(contents_);
    row->addWidget(text_, 1);

    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) text_->setHtml(QString::fromUtf8(file.readAll()));
    sections_ = manualSections(*text_->document());
    for (const ManualSection& section : sections_) contents_->addItem(section.title);
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) scrollToSection(sections_[static_cast<size_t>(row)].anchor);
    });
}

bool TManualViewer::hasSection(const QString& anchor) const {
    return std::any_of(sections_.begin(), sections_.end(),
                       [&anchor](const ManualSection& section) { return section.anchor == anchor; });
}

// Room below the last section, so that every section can stand at the top of the text.
void TManualViewer::scrollToSection(const QString& anchor) {
    QTextFrameFormat root = text_->document()->rootFrame()->frameFormat();
    const int room = text_->viewport()->height();
    if (root.bottomMargin() != room) {
        root.setBottomMargin(room);
        text_->document()->rootFrame()->setFrameFormat(root);
    }
    text_->scrollToAnchor(anchor);
}

void TManualViewer::showAt(const QString& anchor) {
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);  // the keys scroll the text; the list picks no section
    layout()->activate();                   // the text's own size, before it scrolls
    const auto at = std::find_if(sections_.begin(), sections_.end(),
                                 [&anchor](const ManualSection& section) { return section.anchor == anchor; });
    if (at == sections_.end()) {
        const QSignalBlocker quiet(contents_);
        contents_->setCurrentRow(-1);
        text_->verticalScrollBar()->setValue(0);
        return;
    }
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentRow(static_cast<int>(at - sections_.begin()));
    scrollToSection(anchor);
}

void openManual(TManualViewer& viewer, const QString& listText, QWidget* form) {
    if (!viewer.hasManual()) {
        CenteredMessageDlg(form, "The manual could not be found.", MsgDlgType::Warning, 0, MsgDlgButton::OK);
        return;
    }
    const QString anchor = listText.isEmpty() ? QString() : manualAnchor(listText);
    if (!anchor.isEmpty() && !viewer.hasSection(anchor))
        CenteredMessageDlg(form, "The manual has no section on \"" + listText + "\"; it opens at its start.",
                           MsgDlgType::Information, 0, MsgDlgButton::OK);
    viewer.showAt(viewer.hasSection(anchor) ? anchor : QString());
}

}  // namespace tx
