// The map picture against a loopback server that sends a byte now and then: its deadline
// ends the fetch with a notice, however long each byte keeps the read time-out at bay.
#include "integration/loopback_server.h"
#include "widgets/static_map_view.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tx::test {
namespace {

TEST(StaticMapView, DrippingPictureIsGivenUpAtItsDeadline) {
    LoopbackServer server;
    server.serve("/map.png", Route{200, QByteArray(1000, 'x'), {}, Route::Mode::Drip, 50});
    StaticMapView map;
    map.setDeadlineMs(500);
    QSignalSpy done(&map, &StaticMapView::finished);
    map.navigate(QUrl(server.url("/map.png")));
    ASSERT_TRUE(done.wait(5000));  // the whole picture would take 50 s
    EXPECT_FALSE(done.first().first().toBool());
    EXPECT_TRUE(map.text().startsWith("Map not available")) << map.text().toStdString();
}

}  // namespace
}  // namespace tx::test
