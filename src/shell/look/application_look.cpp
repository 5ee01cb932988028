#include "shell/look/application_look.h"

#include "core/numbers/format_settings.h"
#include "shell/look/iceberg_palette.h"
#include "shell/services/dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>

namespace tx {

void installFormatSettings(const QLocale& locale) {
    FormatSettings settings;
    const auto firstChar = [](const QString& text, char fallback) {
        return text.size() == 1 && text[0].unicode() < 128 ? static_cast<char>(text[0].unicode()) : fallback;
    };
    settings.decimalSeparator = firstChar(locale.decimalPoint(), '.');
    settings.thousandSeparator = firstChar(locale.groupSeparator(), settings.decimalSeparator == ',' ? '.' : ',');
    for (int month = 1; month <= 12; ++month)
        settings.longMonthNames[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdString();
    setFormatSettings(settings);
}

void applyApplicationLook(QApplication& application) {
    QFont font(QFontDatabase::hasFamily("Segoe UI") ? "Segoe UI" : "DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(9);
    application.setFont(font);

    // The desktop's palette decides between the look's light and dark colours.
    application.setPalette(icebergPalette(isDarkPalette(QApplication::palette())));

    QFile style(":/style/iceberg_classico.qss");
    if (!style.open(QIODevice::ReadOnly)) {
        dialogs().showError("Unable to apply the style \"Iceberg Classico\": " + style.errorString());
        return;
    }
    application.setStyleSheet(QString::fromUtf8(style.readAll()));
}

}  // namespace tx
