#pragma once
// Network addresses, keys and the shell's timings: settings of the build, gathered in one place. main() passes
// buildConfig(); tests pass their own that point at a loopback server.
#include <QString>

namespace tx {

struct Config {
    QString siteUrl;          // maker's web site (release version file, installer, countries archive)
    QString bulletinUrl;      // solar bulletin text
    QString probeHost;        // host:port whose TCP connect tells that the network is up
    QString mapKey;           // static map service key; empty: no map requests
    QString updatePublicKey;  // Ed25519 public key (hex) of signed installers

    // Timings, so that tests can shorten what they would otherwise wait for.
    int bulletinDelayMs = 3000;  // from the start to fetching the solar bulletin
    int clockTickMs = 1000;      // the status-bar clock
    int archivePauseMs = 2000;   // after the countries archive is downloaded, before it is opened

    // Edit ▸ Remember Inputs until the user sets it: the program turns it on, tests and
    // tellurix-drive run with it off unless they ask for it.
    bool rememberInputs = false;

    // The static map's address before its key, with the placeholders the Countries calculator
    // fills (see staticMapAddress). The request carries the key, so it goes over HTTPS only.
    QString mapAddressTemplate =
        "https://maps.googleapis.com/maps/api/staticmap?center=latitude,longitude&zoom=_zm&size=_widthx_height"
        "&maptype=_map&sensor=false&&markers=color:yellow|label:S|latitude,longitude&key=";
};

// The build's settings; an empty site address means the local mirror beside the program.
Config buildConfig();

}  // namespace tx
