// The program's start with its network settings given on the command line, so that the
// start can be measured against sites that never answer as they should:
//   startup_networked_window [--site URL] [--probe HOST:PORT] [--bulletin URL]
//                            [--bulletin-delay MS] [--stall-report SECONDS]
// Without options it starts as the program does. --stall-report runs a 10 ms timer from the
// first show for that long, prints the largest lateness of its ticks (the longest the event
// loop was kept from running them) as "max_stall_ms <value> ticks <count>" and exits.
#include "calculators/catalogue.h"
#include "shell/look/application_look.h"
#include "shell/services/app_state.h"
#include "shell/services/config.h"
#include "shell/window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Ticks of a 10 ms timer: the largest gap beyond 10 ms between two of them.
class StallMeter {
public:
    explicit StallMeter(int seconds) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kTickMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (ticks_++ > 0) worstNs_ = std::max(worstNs_, now - lastNs_ - kTickMs * 1000000LL);
            lastNs_ = now;
        });
        QTimer::singleShot(seconds * 1000, [this] {
            std::printf("max_stall_ms %.1f ticks %lld\n", worstNs_ / 1e6, ticks_);
            QApplication::quit();
        });
        clock_.start();
        timer_.start();
    }

private:
    static constexpr int kTickMs = 10;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    qint64 worstNs_ = 0;
    long long ticks_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tellurix");
    QDir::setCurrent(tx::runtimeFilesFolder());
    tx::installFormatSettings(QLocale::system());
    tx::applyApplicationLook(application);

    tx::Config config = tx::buildConfig();
    int stallSeconds = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "--site") == 0)
            config.siteUrl = value;
        else if (std::strcmp(argv[i], "--probe") == 0)
            config.probeHost = value;
        else if (std::strcmp(argv[i], "--bulletin") == 0)
            config.bulletinUrl = value;
        else if (std::strcmp(argv[i], "--bulletin-delay") == 0)
            config.bulletinDelayMs = value.toInt();
        else if (std::strcmp(argv[i], "--stall-report") == 0)
            stallSeconds = value.toInt();
    }
    tx::TMainForm window(config, tx::calculatorCatalogue());
    window.show();
    std::unique_ptr<StallMeter> meter;
    if (stallSeconds > 0) meter = std::make_unique<StallMeter>(stallSeconds);
    return QApplication::exec();
}
