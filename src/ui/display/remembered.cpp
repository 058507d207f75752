#include "ui/display/remembered.h"

#include "ui/display/messages.h"
#include "ui/display/write_notice.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"

namespace orvanel::ui {

bool rememberPassage(const Passage& passage) {
    static bool said = false;  // since the last write that worked
    if (writeRememberedPassage(dataFolder(), passage)) {
        said = false;
        return true;
    }
    // A folder that takes no writes at all (read-only, a full disk) is said once, by the notice
    // that nothing can be saved.
    if (lastWriteFailedForTheFolder()) {
        sayNothingCanBeSaved(kRememberedPassagePath);
        return false;
    }
    if (!said) {
        said = true;
        showMessage({toQt(rememberedPassageNotWrittenMessage(dataFolder())), QStringLiteral("Orvanel"),
                     QMessageBox::Warning});
    }
    return false;
}

}  // namespace orvanel::ui
