#include "calculators/kit/label_text.h"

#include <QLabel>
#include <QTextDocumentFragment>

namespace tx {
namespace {

// "&&" stands for '&'; any other '&' only marks the letter after it.
QString withoutMnemonic(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

}  // namespace

QString shownText(const QLabel* label) {
    const QString text = label->text();
    const bool markup =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (markup) return QTextDocumentFragment::fromHtml(text).toPlainText().trimmed();
    return (label->buddy() ? withoutMnemonic(text) : text).trimmed();
}

}  // namespace tx
