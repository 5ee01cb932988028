#include "calculators/location/country_frame.h"

#include "calculators/kit/frame_controls.h"
#include "calculators/kit/frame_kit.h"
#include "calculators/kit/unit_state.h"
#include "core/geo/meridan.h"
#include "core/geo/stored_coordinate.h"
#include "core/numbers/format_settings.h"
#include "core/numbers/numbers.h"
#include "core/numbers/quoted_input.h"
#include "data/country_queries.h"
#include "data/data_module.h"
#include "shell/services/active_config.h"
#include "shell/services/app_state.h"
#include "shell/services/clock.h"
#include "shell/services/dialogs.h"
#include "widgets/calculator_layout.h"
#include "widgets/radio_group.h"
#include "widgets/static_map_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>
#include <cmath>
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

const std::array<QString, 4> MapTypes{"roadmap", "terrain", "satellite", "hybrid"};

// The request carries the service key, so it goes over HTTPS only.
const QString MapUrlTemplate =
    "https://maps.googleapis.com/maps/api/staticmap?center=latitude,longitude&zoom=_zm&size=_widthx_height"
    "&maptype=_map&sensor=false&&markers=color:yellow|label:S|latitude,longitude&key=";

const QString kNoMapKeyNotice = "No map: this build has no key for the map service";
const char* const kDateTimePattern = "mm/dd/yyyy hh:nn";
constexpr double kMilesPerKilometre = 0.6213712;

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

QString utcText(const std::optional<DateTime>& t) {
    return t ? qs(formatDateTime(kDateTimePattern, *t)) + " UTC" : QStringLiteral("none");
}

QString localText(const std::optional<DateTime>& t) {
    return t ? qs(formatDateTime(kDateTimePattern, UTCToLocalTime(*t))) + " LCL" : QStringLiteral("none");
}

// A bearing or a distance as whole units toward zero; one that cannot be computed is 0.
QString wholeText(long double value) {
    if (!std::isfinite(value)) return "0";
    return QString::number(static_cast<long long>(std::trunc(value)));
}

// Degrees in general form with '.' whatever the regional settings, as addresses need it.
QString addressNumber(double value) {
    QString text = qs(formatGeneral(value));
    return text.replace(QChar(formatSettings().decimalSeparator), QChar('.'));
}

QString hemisphereDms(double value, char positive, char negative) {
    return QChar(value >= 0 ? positive : negative) + qs(TMeridan::RealtoDMS(value));
}

QLabel* namedLabel(const QString& name, const QString& text, const QFont& font, QWidget* parent) {
    QLabel* label = tx::namedLabel(name, text, parent);
    label->setFont(font);
    return label;
}

QComboBox* namedCombo(const QString& name, QWidget* parent) {
    QComboBox* combo = namedComboBox(name, {}, -1, parent);
    combo->setMinimumWidth(220);
    return combo;
}

}  // namespace

TUserCountry::TUserCountry(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserCountry");
    buildLayout();
    bindHandlers();
    LoadUserLocation();
}

void TUserCountry::buildLayout() {
    styleFrame(this);
    setFont(frameFont(12));
    const QFont timeFont = frameFont(16, true);
    auto* page = new QVBoxLayout(this);

    gbMiscUser = new QGroupBox("User Location", this);
    gbMiscUser->setObjectName("gbMiscUser");
    auto* user = new QGridLayout(gbMiscUser);
    user->addWidget(namedLabel("Label2", "Latitude (N+, S-)", font(), gbMiscUser), 0, 0, 1, 2);
    user->addWidget(namedLabel("Label3", "Longitude (E+, W-)", font(), gbMiscUser), 0, 2, 1, 2);
    user->addWidget(namedLabel("Label11", "Maienhead Grid", font(), gbMiscUser), 0, 4);
    txtSun_Latitude = new QLineEdit(gbMiscUser);
    txtSun_Latitude->setObjectName("txtSun_Latitude");
    txtSun_Longitude = new QLineEdit(gbMiscUser);
    txtSun_Longitude->setObjectName("txtSun_Longitude");
    txtGrid = new QLineEdit(gbMiscUser);
    txtGrid->setObjectName("txtGrid");
    tnln_compute = namedButton("tnln_compute", "Calculate", gbMiscUser);
    user->addWidget(txtSun_Latitude, 1, 0, 1, 2);
    user->addWidget(txtSun_Longitude, 1, 2, 1, 2);
    user->addWidget(txtGrid, 1, 4);
    user->addWidget(tnln_compute, 1, 5);
    user->addWidget(namedLabel("Label5", "SunRise", timeFont, gbMiscUser), 2, 0, 1, 2);
    user->addWidget(namedLabel("Label6", "Solar Noon", timeFont, gbMiscUser), 2, 2, 1, 2);
    user->addWidget(namedLabel("Label7", "Sunset", timeFont, gbMiscUser), 2, 4, 1, 2);
    lblSunrise = namedLabel("lblSunrise", "000", timeFont, gbMiscUser);
    lblSolarNoon = namedLabel("lblSolarNoon", "000", timeFont, gbMiscUser);
    lblSunSet = namedLabel("lblSunSet", "000", timeFont, gbMiscUser);
    lblSunRiseLocal = namedLabel("lblSunRiseLocal", "000", timeFont, gbMiscUser);
    lblSolarNoonLocal = namedLabel("lblSolarNoonLocal", "000", timeFont, gbMiscUser);
    lblSunSetLocal = namedLabel("lblSunSetLocal", "000", timeFont, gbMiscUser);
    user->addWidget(lblSunrise, 3, 0, 1, 2);
    user->addWidget(lblSolarNoon, 3, 2, 1, 2);
    user->addWidget(lblSunSet, 3, 4, 1, 2);
    user->addWidget(lblSunRiseLocal, 4, 0, 1, 2);
    user->addWidget(lblSolarNoonLocal, 4, 2, 1, 2);
    user->addWidget(lblSunSetLocal, 4, 4, 1, 2);
    page->addWidget(gbMiscUser);

    gbMiscLocation = new QGroupBox("Remote Location", this);
    gbMiscLocation->setObjectName("gbMiscLocation");
    auto* location = new QGridLayout(gbMiscLocation);
    location->addWidget(namedLabel("Label8", "Country", font(), gbMiscLocation), 0, 0);
    location->addWidget(namedLabel("Label9", "Region", font(), gbMiscLocation), 0, 1);
    location->addWidget(namedLabel("Label10", "City", font(), gbMiscLocation), 0, 2);
    cboMiscCountry = namedCombo("cboMiscCountry", gbMiscLocation);
    cboMiscState = namedCombo("cboMiscState", gbMiscLocation);
    cboMiscCity = namedCombo("cboMiscCity", gbMiscLocation);
    location->addWidget(cboMiscCountry, 1, 0);
    location->addWidget(cboMiscState, 1, 1);
    location->addWidget(cboMiscCity, 1, 2);
    page->addWidget(gbMiscLocation);

    auto* results = new QHBoxLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setTabChangesFocus(true);  // the memo shows results: Tab moves on rather than typing a tab
    QFont memoFont("Courier New");
    memoFont.setStyleHint(QFont::Monospace);
    memoFont.setPixelSize(16);
    Memo1->setFont(memoFont);
    results->addWidget(Memo1, 1);

    auto* mapColumn = new QVBoxLayout;
    RadioGroup1 =
        radioGroup("RadioGroup1", "Google Map Type", {"Roadmap", "Terrain", "Satellite", "Hybrid"}, 0, this, 4);
    mapColumn->addWidget(RadioGroup1);

    auto* mapRow = new QHBoxLayout;
    WebBrowser1 = new StaticMapView(this);
    WebBrowser1->setObjectName("WebBrowser1");
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setAccessibleName("Map zoom");
    ScrollBar1->setRange(0, 22);
    ScrollBar1->setValue(16);
    mapRow->addWidget(WebBrowser1, 1);
    mapRow->addWidget(ScrollBar1);
    mapColumn->addLayout(mapRow, 1);
    results->addLayout(mapColumn, 1);
    page->addLayout(results, 1);
}

void TUserCountry::bindHandlers() {
    onClick(tnln_compute, [this] { tnln_computeClick(); });
    onSelect(cboMiscCountry, [this] { cboMiscCountrySelect(); });
    onSelect(cboMiscState, [this] { cboMiscStateSelect(); });
    onSelect(cboMiscCity, [this] { cboMiscCitySelect(); });
    onRadio(RadioGroup1, [this] { RadioGroup1Click(); });
    onSlide(ScrollBar1, [this] { ScrollBar1Scroll(); });
}

SolarTimes TUserCountry::GetSolarTimes(double latitude, double longitude) {
    // Today in UTC, one second after midnight.
    const DateTime now = utcNow();
    const DateTime today = std::floor(now) + 1.0 / 86400;
    SolarTimes times;
    TMeridan::CalculateSolarTimes(latitude, longitude, today, times.sunrise, times.solarNoon, times.sunset);
    return times;
}

void TUserCountry::showHomeTimes(const SolarTimes& times) {
    lblSunrise->setText(utcText(times.sunrise));
    lblSolarNoon->setText(utcText(times.solarNoon));
    lblSunSet->setText(utcText(times.sunset));
    lblSunRiseLocal->setText(localText(times.sunrise));
    lblSolarNoonLocal->setText(localText(times.solarNoon));
    lblSunSetLocal->setText(localText(times.sunset));
}

void TUserCountry::LoadUserLocation() {
    replaceItems(cboMiscCountry, app().countryNames);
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
    txtSun_Latitude->setText(qs(regionalCoordinateText(latitude)));
    txtSun_Longitude->setText(qs(regionalCoordinateText(longitude)));
    showHomeTimes(GetSolarTimes(*lat, *lon));
}

void TUserCountry::tnln_computeClick() {
    if (!txtGrid->text().isEmpty()) {
        const LatLon grid = TMeridan::LocatorToLatLong(ss(txtGrid->text()), [this](const std::string& warning) {
            CenteredMessageDlg(window(), qs(warning), MsgDlgType::Warning, 0, MsgDlgButton::OK);
        });
        txtSun_Latitude->setText(qs(formatGeneral(grid.Latitude)));
        txtSun_Longitude->setText(qs(formatGeneral(grid.Longitude)));
    }
    double latitude = 0, longitude = 0;
    if (!readNumber(txtSun_Latitude, latitude, "Latitude is not a numerical value, please try again") ||
        !readNumber(txtSun_Longitude, longitude, "Longitude is not a numerical value, please try again"))
        return;
    showHomeTimes(GetSolarTimes(latitude, longitude));
    settings().SaveSetting("Latitude", storedCoordinate(latitude));
    settings().SaveSetting("Longitude", storedCoordinate(longitude));
    unitState<CountryUnitState>().HomePos.Latitude = latitude;
    unitState<CountryUnitState>().HomePos.Longitude = longitude;
}

void TUserCountry::cboMiscCountrySelect() {
    cboMiscState->clear();
    cboMiscCity->clear();
    unitState<CountryUnitState>().RegionCode.clear();
    unitState<CountryUnitState>().CountryCode = countryCode(countryRows(), ss(cboMiscCountry->currentText()));
    const std::vector<std::string> regions = regionNames(countryRows(), unitState<CountryUnitState>().CountryCode);
    cboMiscState->setEnabled(!regions.empty());
    if (!regions.empty()) {
        replaceItems(cboMiscState, texts(regions));
        return;
    }
    replaceItems(cboMiscCity, texts(cityNames(countryRows(), unitState<CountryUnitState>().CountryCode)));
}

void TUserCountry::cboMiscStateSelect() {
    const std::string& country = unitState<CountryUnitState>().CountryCode;
    unitState<CountryUnitState>().RegionCode = regionCode(countryRows(), country, ss(cboMiscState->currentText()));
    std::vector<std::string> cities = cityNames(countryRows(), country, unitState<CountryUnitState>().RegionCode);
    cboMiscCity->clear();
    // A region whose code no city carries lists the whole country.
    if (cities.empty()) cities = cityNames(countryRows(), country);
    replaceItems(cboMiscCity, texts(cities));
}

void TUserCountry::cboMiscCitySelect() {
    const std::string& country = unitState<CountryUnitState>().CountryCode;
    const std::string name = ss(cboMiscCity->currentText());
    // New Zealand's cities carry other region codes than its regions: found by name alone.
    const bool byRegion =
        !unitState<CountryUnitState>().RegionCode.empty() && qs(country).compare("nz", Qt::CaseInsensitive) != 0;
    const std::optional<City> city =
        byRegion ? findCity(countryRows(), country, unitState<CountryUnitState>().RegionCode, name)
                 : findCity(countryRows(), country, name);
    if (!city) return;

    const double lat = city->latitude;
    const double lon = city->longitude;
    unitState<CountryUnitState>().CityPos.Latitude = lat;
    unitState<CountryUnitState>().CityPos.Longitude = lon;
    const QString locator = qs(TMeridan::LatLongToLocator(unitState<CountryUnitState>().CityPos));
    const SolarTimes times = GetSolarTimes(lat, lon);
    const LatLon& home = unitState<CountryUnitState>().HomePos;
    const LatLon& cityPos = unitState<CountryUnitState>().CityPos;

    const QString heading = qs(city->name) + "," + cboMiscState->currentText() + "  " + cboMiscCountry->currentText();
    const QString position = " Latitude: " + qs(formatFloat("%.6f", lat)) + "  " + hemisphereDms(lat, 'N', 'S') + "\n" +
                             "Longitude: " + qs(formatFloat("%.6f", lon)) + "  " + hemisphereDms(lon, 'E', 'W');
    const QString sun = "   Sunrise: " + utcText(times.sunrise) + "\n" + "Solar Noon: " + utcText(times.solarNoon) +
                        "\n" + "    Sunset: " + utcText(times.sunset);
    const QString route = "Bearing to: " + wholeText(TMeridan::Azimuth(home, cityPos)) + "    " +
                          "Bearing from: " + wholeText(TMeridan::Azimuth(cityPos, home)) + "\n" + "Distance: " +
                          wholeText(static_cast<long double>(TMeridan::Distance(home, cityPos)) * kMilesPerKilometre) +
                          " sm" + "     Locator: " + locator;
    // Each of the first three blocks is followed by an empty line.
    Memo1->setPlainText(heading + "\n\n" + position + "\n\n" + sun + "\n\n" + route);
    RefreshMap();
}

void TUserCountry::RadioGroup1Click() {
    unitState<CountryUnitState>().MapTypeIndex = selectedIndex(RadioGroup1);
    RefreshMap();
}

void TUserCountry::ScrollBar1Scroll() { RefreshMap(); }

void TUserCountry::RefreshMap() {
    const Config& config = activeConfig();
    QString address = MapUrlTemplate + config.mapKey;
    address.replace("latitude", addressNumber(unitState<CountryUnitState>().CityPos.Latitude))
        .replace("longitude", addressNumber(unitState<CountryUnitState>().CityPos.Longitude))
        .replace("_zm", QString::number(ScrollBar1->value()))
        .replace("_map", MapTypes.at(static_cast<size_t>(unitState<CountryUnitState>().MapTypeIndex)))
        .replace("_width", QString::number(WebBrowser1->width()))
        .replace("_height", QString::number(WebBrowser1->height()));
    if (config.mapKey.isEmpty()) {
        WebBrowser1->showNotice(kNoMapKeyNotice);
        return;
    }
    WebBrowser1->navigate(QUrl(address));
}

}  // namespace tx

namespace tx {

// The frame is laid out by hand above; this names its controls in their order on the screen.
const form::Description& TUserCountry::description() const {
    using namespace form;
    static const Description d{
        "TUserCountry",
        Arrange::Column,
        {Group{"gbMiscUser",
               "User Location",
               Arrange::Column,
               {Row{{Input("txtSun_Latitude", "Latitude (N+, S-)").captionNamed("Label2"),
                     Input("txtSun_Longitude", "Longitude (E+, W-)").captionNamed("Label3"),
                     Input("txtGrid", "Maienhead Grid").captionNamed("Label11"),
                     Button("tnln_compute", "Calculate").byDefault()}},
                Grid({Row{{Text("Label5", "SunRise"), Text("Label6", "Solar Noon"), Text("Label7", "Sunset")}},
                      Row{{Text("lblSunrise", ""), Text("lblSolarNoon", ""), Text("lblSunSet", "")}},
                      Row{{Text("lblSunRiseLocal", ""), Text("lblSolarNoonLocal", ""), Text("lblSunSetLocal", "")}}})
                    .table()}},
         Group{"gbMiscLocation",
               "Remote Location",
               Arrange::Row,
               {Combo("cboMiscCountry", {}, -1, "Country"), Combo("cboMiscState", {}, -1, "Region"),
                Combo("cboMiscCity", {}, -1, "City")}},
         Row{{Custom("Memo1", {}),
              Column{{Radio("RadioGroup1", "Google Map Type", {"Roadmap", "Terrain", "Satellite", "Hybrid"}, 0, 4),
                      Row{{Custom("WebBrowser1", {}), Slider("ScrollBar1", 0, 22, 16)}}}}}}}};
    return d;
}

}  // namespace tx
