#pragma once
// "Countries": the user's home position with its sun times, and a remote city picked by
// country, region and name with its coordinates, sun times, bearings, distance, locator
// and map.
#include "calculators/kit/calculator_form.h"
#include "core/geo/place_report.h"

namespace tx {

class TUserCountry final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserCountry(QWidget* parent);

    // Builds the address of the map of the last city shown and shows it in the map area.
    void RefreshMap();

private:
    void LoadUserLocation();
    // Without the countries data a notice says why the lists are empty, with "Download now".
    void showCountriesNotice(bool shown);
    void btnCountriesDownloadClick();
    void showHomeTimes(const SolarTimes& times);

    void tnln_computeClick();
    void cboMiscCountrySelect();
    void cboMiscStateSelect();
    void cboMiscCitySelect();
    void RadioGroup1Click();
};

}  // namespace tx
