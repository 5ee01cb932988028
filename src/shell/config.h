#pragma once
// Network addresses and keys: settings of the build, gathered in one place. main() passes
// buildConfig(); tests pass their own that point at a loopback server.
#include <QString>

namespace tx {

struct Config {
    QString siteUrl;          // maker's web site (release version file, installer, countries archive)
    QString bulletinUrl;      // solar bulletin text
    QString probeHost;        // host:port whose TCP connect tells that the network is up
    QString mapKey;           // static map service key; empty: no map requests
    QString updatePublicKey;  // Ed25519 public key (hex) of signed installers
};

// The build's settings; an empty site address means the local mirror beside the program.
Config buildConfig();

}  // namespace tx
