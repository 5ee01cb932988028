// Operating-system names of the About box.
#include "core/system/os_name.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

TEST(OsName, WindowsBuildTable) {
    EXPECT_EQ(windowsBuildName(511), "Windows NT 3.1");
    EXPECT_EQ(windowsBuildName(2222), "Windows 98 Second Edition (SE)");
    EXPECT_EQ(windowsBuildName(19045), "Windows 10, Version 22H1");
    EXPECT_EQ(windowsBuildName(22621), "Windows 11, Version 22H2");
    // Builds must match exactly: 22631 is not rounded down to the listed 22621.
    EXPECT_EQ(windowsBuildName(22631), "Undefined");
    EXPECT_EQ(windowsBuildName(0), "Undefined");
}

TEST(OsName, DistributionNameFromOsRelease) {
    // PRETTY_NAME wins although NAME comes first, and its quotes are dropped.
    EXPECT_EQ(osReleaseName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"),
              "Debian GNU/Linux 12 (bookworm)");
    // Without PRETTY_NAME the result falls back to NAME, and the backslash before the quote is
    // removed.
    EXPECT_EQ(osReleaseName("ID=foo\nNAME=Foo\\\"s OS\n"), "Foo\"s OS");
    // The key must match from the start of the line, and ID is no fallback.
    EXPECT_EQ(osReleaseName("ID=foo\nXPRETTY_NAME=bar\n"), "");
}

}  // namespace
}  // namespace tx
