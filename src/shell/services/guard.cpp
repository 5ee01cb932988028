#include "shell/services/guard.h"

#include "core/system/avx_state.h"
#include "shell/services/dialogs.h"

namespace tx {

QString errorBoxText(const QString& message) {
    const QString trimmed = message.trimmed();
    if (trimmed.isEmpty() || trimmed.endsWith('.')) return trimmed;
    return trimmed + '.';
}

void showException(const std::exception& error) { dialogs().showError(errorBoxText(QString::fromUtf8(error.what()))); }

bool guarded(const std::function<void()>& handler) {
    clearAvxUpperHalves();  // handlers usually follow a paint, and calculate
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        showException(error);
    } catch (...) {
        dialogs().showError("Unknown error.");
    }
    return false;
}

}  // namespace tx
