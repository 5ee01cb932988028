#pragma once
// Pieces shared by the passive filter designers: radio groups, captioned edits over a
// schematic, reading an edit to extended precision and plotting a response list.
#include "core/ladder_response.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tx {

class ResponseChart;

// A group box holding one radio button per item; the QButtonGroup's ids are the item
// indexes. `checked` is the item selected at start (-1: none); items fill `columns`
// columns top to bottom.
QGroupBox* radioGroup(const QString& objectName, const QString& title, const QStringList& items, int checked,
                      QWidget* parent, int columns = 1);
QButtonGroup* buttonsOf(QGroupBox* group);
// The selected item's index, -1 when none.
int selectedIndex(QGroupBox* group);
// Clears the selection of an exclusive group.
void clearSelection(QGroupBox* group);

// An edit with its caption above it, in a small container to lay over a picture.
QWidget* captionedEdit(const QString& objectName, const QString& caption, QLineEdit** edit, QWidget* parent);

// The inline check to extended precision: on failure shows `message`, focuses the edit and
// returns false.
bool readExtended(QLineEdit* edit, long double& value, const QString& message);

// Exit handlers must not run while their frame is torn down (a focused edit loses the focus
// when it is destroyed, after the frame's own members are gone). A frame holds one of
// these as a member and binds its exit handlers through alive(); the member's destruction
// disarms them.
class FrameLife {
public:
    FrameLife() = default;
    FrameLife(const FrameLife&) = delete;
    FrameLife& operator=(const FrameLife&) = delete;
    ~FrameLife() { *alive_ = false; }
    std::function<void()> alive(std::function<void()> handler) const {
        return [alive = alive_, handler = std::move(handler)] {
            if (*alive) handler();
        };
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Redraws the chart: loss and SWR against frequency.
void plotResponse(ResponseChart* chart, const ResponseList& list);

}  // namespace tx
