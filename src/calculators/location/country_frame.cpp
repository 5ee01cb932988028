#include "calculators/location/country_frame.h"

#include "calculators/kit/unit_state.h"
#include "core/geo/stored_coordinate.h"
#include "core/numbers/numbers.h"
#include "core/numbers/quoted_input.h"
#include "data/country_queries.h"
#include "data/data_module.h"
#include "shell/net/provisioning.h"
#include "shell/services/active_config.h"
#include "shell/services/app_state.h"
#include "shell/services/clock.h"
#include "shell/services/dialogs.h"
#include "widgets/calculator_layout.h"
#include "widgets/radio_group.h"
#include "widgets/static_map_view.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tx {
namespace {

using LatLon = TMeridan::LatLon;

// Values that outlive the frame: a new Countries frame computes with what the last one left.
struct CountryUnitState {
    LatLon HomePos;
    LatLon CityPos;
    std::string CountryCode;  // "region" of iso3166, upper case ("US")
    std::string RegionCode;   // "region" of iso3166_2 or fips_104
    int MapTypeIndex = 0;
    bool unreadableHomeReported = false;  // a stored home that does not read is reported once a run
};

const std::array<std::string, 4> MapTypes{"roadmap", "terrain", "satellite", "hybrid"};
const QString kNoMapKeyNotice = "No map: this build has no key for the map service";
const QString kCountriesMissing =
    "The countries data could not be fetched when the program started, so there are no countries, regions or "
    "cities to choose from.";
const QStringList kTimeLabels{"Label5",        "Label6",    "Label7",          "lblSunrise",
                              "lblSolarNoon",  "lblSunSet", "lblSunRiseLocal", "lblSolarNoonLocal",
                              "lblSunSetLocal"};

TSettings& settings() {
    if (!app().settings) throw std::runtime_error("The settings file is not open");
    return *app().settings;
}

SqliteQuery& countryRows() { return DataModule1().countryRows; }

QStringList texts(const std::vector<std::string>& values) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (const std::string& value : values) list << qs(value);
    return list;
}

void replaceItems(QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);  // items listed, none chosen yet
}

SolarTimes solarTimesToday(double latitude, double longitude) { return solarTimesOn(latitude, longitude, utcNow()); }

form::Item captionAbove(form::Content control) { return form::Item(std::move(control)).captionAbove(); }

form::Item placeCombo(const QString& name, const QString& caption, const QString& captionName) {
    return captionAbove(form::Combo(name, {}, -1, caption).captionNamed(captionName));
}

form::Description countryForm() {
    using namespace form;
    const auto times = [](const char* sunrise, const char* noon, const char* sunset) {
        return Row{{Text(sunrise, "000"), Text(noon, "000"), Text(sunset, "000")}};
    };
    return {"TUserCountry",
            Arrange::Column,
            {Group{"gbMiscUser",
                   "User Location",
                   Arrange::Column,
                   {Row{{captionAbove(Input("txtSun_Latitude", "Latitude (N+, S-)", "",
                                            "Latitude is not a numerical value, please try again")
                                          .captionNamed("Label2")),
                         captionAbove(Input("txtSun_Longitude", "Longitude (E+, W-)", "",
                                            "Longitude is not a numerical value, please try again")
                                          .captionNamed("Label3")),
                         captionAbove(Input("txtGrid", "Maienhead Grid").captionNamed("Label11")),
                         Item(Button("tnln_compute", "Calculate").byDefault()).align(Qt::AlignBottom)}},
                    Grid({Row{{Text("Label5", "SunRise"), Text("Label6", "Solar Noon"), Text("Label7", "Sunset")}},
                          times("lblSunrise", "lblSolarNoon", "lblSunSet"),
                          times("lblSunRiseLocal", "lblSolarNoonLocal", "lblSunSetLocal")})
                        .table()}},
             Group{"gbMiscLocation",
                   "Remote Location",
                   Arrange::Row,
                   {placeCombo("cboMiscCountry", "Country", "Label8"), placeCombo("cboMiscState", "Region", "Label9"),
                    placeCombo("cboMiscCity", "City", "Label10")}},
             Item(Row{{Item(Text("lblCountriesMissing", kCountriesMissing, Text::Wrapped)).stretch(1),
                       Button("btnCountriesDownload", "Download now")}})
                 .hidden(),
             Item(Row{{Item(Memo("Memo1").tabMovesOn().font("Courier New", 16)).stretch(1),
                       Item(Column{{Radio("RadioGroup1", "Google Map Type",
                                          {"Roadmap", "Terrain", "Satellite", "Hybrid"}, 0, 4),
                                    Item(Row{{Item(Custom("WebBrowser1",
                                                          [](QWidget* parent) { return new StaticMapView(parent); }))
                                                  .stretch(1),
                                              Slider("ScrollBar1", 0, 22, 16).verticalScrollBar()}})
                                        .stretch(1)}})
                           .stretch(1)}})
                 .stretch(1)}};
}

}  // namespace

TUserCountry::TUserCountry(QWidget* parent) : CalculatorForm(countryForm(), parent) {
    setFont(frameFont(12));
    for (const QString& name : kTimeLabels) label(name)->setFont(frameFont(16, true));
    for (const char* name : {"cboMiscCountry", "cboMiscState", "cboMiscCity"}) combo(name)->setMinimumWidth(220);
    control("ScrollBar1")->setAccessibleName("Map zoom");
    onClick("tnln_compute", [this] { tnln_computeClick(); });
    onSelect("cboMiscCountry", [this] { cboMiscCountrySelect(); });
    onSelect("cboMiscState", [this] { cboMiscStateSelect(); });
    onSelect("cboMiscCity", [this] { cboMiscCitySelect(); });
    onRadio("RadioGroup1", [this] { RadioGroup1Click(); });
    onSlide("ScrollBar1", [this] { RefreshMap(); });
    onClick("btnCountriesDownload", [this] { btnCountriesDownloadClick(); });
    showCountriesNotice(!DataModule1().countriesDatabase.connected());
    LoadUserLocation();
}

void TUserCountry::showCountriesNotice(bool shown) {
    label("lblCountriesMissing")->setVisible(shown);
    button("btnCountriesDownload")->setVisible(shown);
}

// The first start's provisioning again, on request: the lists fill once the data is open.
void TUserCountry::btnCountriesDownloadClick() {
    fetchCountries(this, activeConfig().siteUrl, app(), [this](bool fetched) {
        if (!fetched) return;
        showCountriesNotice(false);
        replaceItems(combo("cboMiscCountry"), app().countryNames);
    });
}

void TUserCountry::showHomeTimes(const SolarTimes& times) {
    label("lblSunrise")->setText(qs(utcTimeText(times.sunrise)));
    label("lblSolarNoon")->setText(qs(utcTimeText(times.solarNoon)));
    label("lblSunSet")->setText(qs(utcTimeText(times.sunset)));
    label("lblSunRiseLocal")->setText(qs(localTimeText(times.sunrise)));
    label("lblSolarNoonLocal")->setText(qs(localTimeText(times.solarNoon)));
    label("lblSunSetLocal")->setText(qs(localTimeText(times.sunset)));
}

void TUserCountry::LoadUserLocation() {
    replaceItems(combo("cboMiscCountry"), app().countryNames);
    const std::string latitude = settings().GetSetting("Latitude", "");
    const std::string longitude = settings().GetSetting("Longitude", "");
    if (latitude.empty() || longitude.empty()) return;
    const auto lat = readStoredCoordinate(latitude);
    const auto lon = readStoredCoordinate(longitude);
    if (!lat || !lon) {
        // The calculator still opens, without a home, until Calculate stores a new one.
        if (!std::exchange(unitState<CountryUnitState>().unreadableHomeReported, true))
            ShowMessage("The stored home position (" + qs(quotedInput(latitude)) + ", " + qs(quotedInput(longitude)) +
                        ") is not a number; Countries opens without it");
        return;
    }
    unitState<CountryUnitState>().HomePos.Latitude = *lat;
    unitState<CountryUnitState>().HomePos.Longitude = *lon;
    edit("txtSun_Latitude")->setText(qs(regionalCoordinateText(latitude)));
    edit("txtSun_Longitude")->setText(qs(regionalCoordinateText(longitude)));
    showHomeTimes(solarTimesToday(*lat, *lon));
}

void TUserCountry::tnln_computeClick() {
    if (const QString locator = edit("txtGrid")->text(); !locator.isEmpty()) {
        const LatLon grid = TMeridan::LocatorToLatLong(ss(locator), [this](const std::string& warning) {
            CenteredMessageDlg(window(), qs(warning), MsgDlgType::Warning, 0, MsgDlgButton::OK);
        });
        edit("txtSun_Latitude")->setText(qs(formatGeneral(grid.Latitude)));
        edit("txtSun_Longitude")->setText(qs(formatGeneral(grid.Longitude)));
    }
    double latitude = 0, longitude = 0;
    if (!read("txtSun_Latitude", latitude) || !read("txtSun_Longitude", longitude)) return;
    showHomeTimes(solarTimesToday(latitude, longitude));
    settings().SaveSetting("Latitude", storedCoordinate(latitude));
    settings().SaveSetting("Longitude", storedCoordinate(longitude));
    unitState<CountryUnitState>().HomePos.Latitude = latitude;
    unitState<CountryUnitState>().HomePos.Longitude = longitude;
}

void TUserCountry::cboMiscCountrySelect() {
    CountryUnitState& state = unitState<CountryUnitState>();
    combo("cboMiscState")->clear();
    combo("cboMiscCity")->clear();
    state.RegionCode.clear();
    state.CountryCode = countryCode(countryRows(), ss(combo("cboMiscCountry")->currentText()));
    const std::vector<std::string> regions = regionNames(countryRows(), state.CountryCode);
    combo("cboMiscState")->setEnabled(!regions.empty());
    if (!regions.empty()) {
        replaceItems(combo("cboMiscState"), texts(regions));
        return;
    }
    replaceItems(combo("cboMiscCity"), texts(cityNames(countryRows(), state.CountryCode)));
}

void TUserCountry::cboMiscStateSelect() {
    CountryUnitState& state = unitState<CountryUnitState>();
    const std::string& country = state.CountryCode;
    state.RegionCode = regionCode(countryRows(), country, ss(combo("cboMiscState")->currentText()));
    std::vector<std::string> cities = cityNames(countryRows(), country, state.RegionCode);
    combo("cboMiscCity")->clear();
    // A region whose code no city carries lists the whole country.
    if (cities.empty()) cities = cityNames(countryRows(), country);
    replaceItems(combo("cboMiscCity"), texts(cities));
}

void TUserCountry::cboMiscCitySelect() {
    CountryUnitState& state = unitState<CountryUnitState>();
    const std::string& country = state.CountryCode;
    const std::string name = ss(combo("cboMiscCity")->currentText());
    // New Zealand's cities carry other region codes than its regions: found by name alone.
    const bool byRegion = !state.RegionCode.empty() && qs(country).compare("nz", Qt::CaseInsensitive) != 0;
    const std::optional<City> city =
        byRegion ? findCity(countryRows(), country, state.RegionCode, name) : findCity(countryRows(), country, name);
    if (!city) return;

    state.CityPos.Latitude = city->latitude;
    state.CityPos.Longitude = city->longitude;
    const RemoteCity shown{city->name, ss(combo("cboMiscState")->currentText()),
                           ss(combo("cboMiscCountry")->currentText()), state.CityPos};
    const SolarTimes times = solarTimesToday(city->latitude, city->longitude);
    control<QPlainTextEdit>("Memo1")->setPlainText(qs(remoteCityText(shown, state.HomePos, times)));
    RefreshMap();
}

void TUserCountry::RadioGroup1Click() {
    unitState<CountryUnitState>().MapTypeIndex = selectedIndex(radios("RadioGroup1"));
    RefreshMap();
}

void TUserCountry::RefreshMap() {
    const Config& config = activeConfig();
    auto* map = control<StaticMapView>("WebBrowser1");
    const CountryUnitState& state = unitState<CountryUnitState>();
    const StaticMap shown{state.CityPos, control<QAbstractSlider>("ScrollBar1")->value(),
                          MapTypes.at(static_cast<size_t>(state.MapTypeIndex)), map->width(), map->height()};
    if (config.mapKey.isEmpty()) {
        map->showNotice(kNoMapKeyNotice);
        return;
    }
    map->navigate(QUrl(qs(staticMapAddress(ss(config.mapAddressTemplate), ss(config.mapKey), shown))));
}

}  // namespace tx
