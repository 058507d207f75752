#include "ui/platform/appdata.h"

#include "ui/platform/text.h"

namespace orvanel::ui {

namespace {

DataFolder& slot() {
    static DataFolder folder;
    return folder;
}

Settings& settingsSlot() {
    static Settings s;
    return s;
}

}  // namespace

const DataFolder& dataFolder() { return slot(); }

void setDataFolder(DataFolder folder) {
    slot() = std::move(folder);
    settingsSlot() = Settings::load(slot());
}

const Settings& settings() { return settingsSlot(); }

QString settingText(std::string_view key) { return toQt(settingsSlot().value(key)); }

QString webSetting(std::string_view key) { return toQt(settingsSlot().webAddress(key)); }

bool changeSetting(std::string_view key, std::string_view windows1252Value) {
    settingsSlot().set(key, windows1252Value);
    return settingsSlot().save(slot());
}

}  // namespace orvanel::ui
