#pragma once
// Long texts on pages: rows of a caption column and a value column (or values alone), set one
// row at a time so that the work grows with the length of the text, never faster. A job that
// takes more than a second shows its progress with a Cancel button.
#include <QFont>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace tx {

struct PagedRow {
    enum class Look { Body, Heading, Title };
    QString caption;  // empty for a value alone
    QString value;    // one line; wrapped at the page's (or the column's) edge
    Look look = Look::Body;
};

// Paints the rows from the top of the device's current page on, starting new pages as needed
// (a row is never split). Captions take a column as wide as the widest one, at most 40 % of
// the page. Returns where the text ends on the last page, in device units. Throws
// PrintCancelled when the user cancels the progress dialog.
double paintRows(QPainter& painter, QPagedPaintDevice& device, const std::vector<PagedRow>& rows, const QFont& font,
                 const QString& title);

}  // namespace tx
