// The Tellurix program: the main window with its calculators.
#include "calculators/catalogue.h"
#include "shell/application_look.h"
#include "shell/config.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tellurix");
    tx::installFormatSettings(QLocale::system());
    tx::applyApplicationLook(application);

    tx::TMainForm window(tx::buildConfig(), tx::calculatorCatalogue());
    window.show();
    return QApplication::exec();
}
