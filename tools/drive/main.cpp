// tellurix-drive: drives one calculator or the main window headless from a JSON script on
// standard input and prints the resulting controls, messages and focus as JSON.
#include "calculators/catalogue.h"
#include "drive/drive_session.h"
#include "shell/look/application_look.h"
#include "shell/services/app_state.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--list") == 0) {
        for (const QString& text : tx::displayOrder(tx::calculatorCatalogue())) std::cout << text.toStdString() << '\n';
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tellurix");
    // Data files are read by bare name from the working folder, as the program sets it.
    QDir::setCurrent(tx::runtimeFilesFolder());
    tx::applyApplicationLook(application);

    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(input), &parseError);
    if (!document.isObject()) {
        std::cerr << "tellurix-drive: the script is not a JSON object: " << parseError.errorString().toStdString()
                  << '\n';
        return 2;
    }
    try {
        const QJsonObject result = tx::runDriveScript(document.object());
        std::cout << QJsonDocument(result).toJson(QJsonDocument::Indented).toStdString();
        return 0;
    } catch (const tx::ScriptError& error) {
        std::cerr << "tellurix-drive: " << error.what() << '\n';
        return 2;
    }
}
