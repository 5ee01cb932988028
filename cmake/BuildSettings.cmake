# Network addresses and keys are settings of the build, gathered into one Config at run time.
# The default site is the local mirror folder that the build fills inside <build>/bin/.
set(TELLURIX_SITE_URL "" CACHE STRING "Maker's web site (empty: the local mirror in <build>/bin/site)")
set(TELLURIX_BULLETIN_URL "https://services.swpc.noaa.gov/text/wwv.txt" CACHE STRING "Solar bulletin address")
set(TELLURIX_PROBE_HOST "services.swpc.noaa.gov:443" CACHE STRING "host:port used to test connectivity")
set(TELLURIX_MAP_KEY "" CACHE STRING "Static map service key (empty: no map requests)")
set(TELLURIX_UPDATE_PUBKEY "" CACHE STRING "Ed25519 public key (hex) that signs installers")
