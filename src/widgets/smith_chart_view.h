#pragma once
// A Smith chart of impedances against a real reference: the unit circle with labelled circles
// of constant normalised resistance r and arcs of constant reactance x, a measured sweep's
// trace, a matching network's path from the load to the centre and the load itself. Points are
// reflection coefficients Gamma (core/networks/smith_chart). The grid is drawn once per size
// and look, so that a new path redraws only the curves.
#include <QPixmap>
#include <QWidget>

#include <complex>
#include <optional>
#include <vector>

namespace tx {

class SmithChartView : public QWidget {
    Q_OBJECT
public:
    explicit SmithChartView(QWidget* parent = nullptr);

    void setLoad(std::optional<std::complex<double>> gamma);
    void setTrace(std::vector<std::complex<double>> gammas);  // empty: none
    void setPath(std::vector<std::complex<double>> gammas);   // empty: none

    const std::vector<std::complex<double>>& trace() const { return trace_; }
    const std::vector<std::complex<double>>& path() const { return path_; }
    std::optional<std::complex<double>> load() const { return load_; }

    // Where Gamma lies in the widget.
    QPointF pointOf(std::complex<double> gamma) const;

    QSize sizeHint() const override { return {260, 260}; }
    QSize minimumSizeHint() const override { return {200, 200}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawGrid(QPainter& painter) const;
    double radius() const;

    QPixmap grid_;  // the circles and labels at the present size and look
    std::optional<std::complex<double>> load_;
    std::vector<std::complex<double>> trace_;
    std::vector<std::complex<double>> path_;
};

}  // namespace tx
