// The program's folder: the one data folder (read-only data layer under the user layer) that
// every window reads its files from, and the settings read from it.
#pragma once

#include "core/text/datafolder.h"
#include "core/text/settings.h"

#include <QString>
#include <string_view>

namespace orvanel::ui {

const DataFolder& dataFolder();
// Sets the folder and reads its settings file (once: later reads come from memory).
void setDataFolder(DataFolder folder);

// The program's settings (every key of kSettings, with its default when the file lacks it).
const Settings& settings();
// One setting's value for the windows: settingText("bug_report_address").
QString settingText(std::string_view key);
// A setting that holds a web address (a site, a page) that addresses are built on: its value
// when it is an http or https address with a host, else "" (the site counts as not set), so
// that no "javascript:" or "file:" address is ever built from a setting.
QString webSetting(std::string_view key);
// Changes one setting and writes the settings file; false when the file could not be written
// (the value is kept for this run all the same).
bool changeSetting(std::string_view key, std::string_view windows1252Value);

}  // namespace orvanel::ui
