#pragma once
// "Countries": the user's home position with its sun times, and a remote city picked by
// country, region and name with its coordinates, sun times, bearings, distance, locator
// and map.
#include "calculators/kit/form_description.h"
#include "core/numbers/date_time.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace tx {

class StaticMapView;

struct SolarTimes {
    std::optional<DateTime> sunrise, solarNoon, sunset;  // UTC; empty when the sun has no such time
};

class TUserCountry final : public QWidget {
    Q_OBJECT
public:
    explicit TUserCountry(QWidget* parent);

    // The frame's controls as a form description names them, for its report, Tab order and replay.
    const form::Description& description() const;

    // Today's (UTC) sun times at the place.
    static SolarTimes GetSolarTimes(double latitude, double longitude);
    // Builds the address of the map of the last city shown and shows it in the map area.
    void RefreshMap();

private:
    void buildLayout();
    void bindHandlers();
    void LoadUserLocation();
    void showHomeTimes(const SolarTimes& times);

    void tnln_computeClick();
    void cboMiscCountrySelect();
    void cboMiscStateSelect();
    void cboMiscCitySelect();
    void RadioGroup1Click();
    void ScrollBar1Scroll();

    QGroupBox* gbMiscUser;
    QLineEdit* txtSun_Latitude;
    QLineEdit* txtSun_Longitude;
    QLineEdit* txtGrid;
    QPushButton* tnln_compute;
    QLabel* lblSunrise;
    QLabel* lblSolarNoon;
    QLabel* lblSunSet;
    QLabel* lblSunRiseLocal;
    QLabel* lblSolarNoonLocal;
    QLabel* lblSunSetLocal;
    QGroupBox* gbMiscLocation;
    QComboBox* cboMiscCountry;
    QComboBox* cboMiscState;
    QComboBox* cboMiscCity;
    QPlainTextEdit* Memo1;
    QGroupBox* RadioGroup1;
    QScrollBar* ScrollBar1;
    StaticMapView* WebBrowser1;
};

}  // namespace tx
