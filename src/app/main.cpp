// The Tellurix program: the main window with its calculators.
#include "app/command_line.h"
#include "calculators/catalogue.h"
#include "shell/look/application_look.h"
#include "shell/services/app_state.h"
#include "shell/services/config.h"
#include "shell/window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include <iostream>

int main(int argc, char* argv[]) {
    if (const auto exitCode = tx::answerCommandLine(argc, argv, std::cout)) return *exitCode;
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tellurix");
    QGuiApplication::setDesktopFileName("org.tellurix.Tellurix");  // the launcher entry and icon it belongs to
    // Standard values and LTspice templates are read by bare name from the working folder:
    // the folder of the program's delivered files, wherever the program was started from.
    QDir::setCurrent(tx::runtimeFilesFolder());
    tx::installFormatSettings(QLocale::system());
    tx::applyApplicationLook(application);

    tx::Config config = tx::buildConfig();
    config.rememberInputs = true;  // until the user turns it off
    tx::TMainForm window(config, tx::calculatorCatalogue());
    // `tellurix FILE` (a file manager's Open With) opens the design once the window is up.
    if (const QString design = tx::designFileArgument(QApplication::arguments()); !design.isEmpty())
        window.openDesignAtStart(design);
    window.show();
    return QApplication::exec();
}
