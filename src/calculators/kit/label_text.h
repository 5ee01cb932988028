#pragma once
// What a label shows its reader: the text of its markup where it draws markup, and a caption's
// mnemonic without the '&' that underlines its letter.
#include <QString>

class QLabel;

namespace tx {

QString shownText(const QLabel* label);

}  // namespace tx
