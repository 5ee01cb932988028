#pragma once
// The program-wide look and regional settings, applied once at start by the program and
// by tellurix-drive alike.
class QApplication;
class QLocale;

namespace tx {

// FormatSettings taken from a Qt locale (decimal and thousands separators, month names).
void installFormatSettings(const QLocale& locale);

// The "Iceberg Classico" style sheet and Segoe UI 9 pt (a close sans-serif where it is not
// installed), in the look's light or dark colours as the application's current palette (the
// desktop's, at start) is light or dark. If the style cannot be applied, an error box says so
// and the default look stays.
void applyApplicationLook(QApplication& application);

}  // namespace tx
