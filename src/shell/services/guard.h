#pragma once
// Every event handler runs through guarded(): an exception ends the handler and is shown
// by the application's standard error box; nothing escapes into the Qt event loop.
#include <QString>

#include <exception>
#include <functional>

namespace tx {

// The text the standard error box shows for an error: its message with a full stop added
// when it does not already end with one.
QString errorBoxText(const QString& message);

void showException(const std::exception& error);

// Runs the handler; returns false when it ended with an exception (already shown).
bool guarded(const std::function<void()>& handler);

}  // namespace tx
