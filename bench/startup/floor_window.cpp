// The floor the program's start-up is measured against: a minimal Qt Widgets and Charts
// window of the program's size and parts (a list of as many texts as the catalogue has
// calculators, a chart of 2 x 2,901 points,
// a status bar with a clock ticking each second), with nothing else.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <cmath>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(1093, 684);
    auto* row = new QHBoxLayout(client);
    auto* list = new QListWidget(client);
    list->setFixedWidth(209);
    for (int i = 1; i <= TELLURIX_CALCULATOR_COUNT; ++i) list->addItem(QString("Calculator %1").arg(i));
    row->addWidget(list);
    auto* chart = new QChart;
    for (int curve = 0; curve < 2; ++curve) {
        auto* series = new QLineSeries;
        QList<QPointF> points;
        for (int i = 0; i < 2901; ++i) points.append({1 + i * 0.01, std::sin(i * 0.01 + curve)});
        series->replace(points);
        chart->addSeries(series);
    }
    chart->createDefaultAxes();
    row->addWidget(new QChartView(chart, client));
    window.setCentralWidget(client);
    auto* clock = new QLabel(&window);
    window.statusBar()->addWidget(clock);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [clock] { clock->setText(QDateTime::currentDateTimeUtc().toString()); });
    tick.start(1000);
    window.show();
    return application.exec();
}
