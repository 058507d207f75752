#include "ui/platform/appdata.h"

namespace orvanel::ui {

namespace {

DataFolder& slot() {
    static DataFolder folder;
    return folder;
}

}  // namespace

const DataFolder& dataFolder() { return slot(); }

void setDataFolder(DataFolder folder) { slot() = std::move(folder); }

}  // namespace orvanel::ui
