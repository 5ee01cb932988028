#pragma once
// An LTspice export button works only when the LTspice folder exists. While it is missing the
// button is disabled, its tooltip says why, and clicking it offers to create the folder; once
// created, the button is enabled with its own tooltip back.
class QAbstractButton;

namespace tx {

void watchLtspiceFolder(QAbstractButton* exportButton);

}  // namespace tx
