// The program's folder: the one data folder (read-only data layer under the user layer) that
// every window reads its files from.
#pragma once

#include "core/text/datafolder.h"

namespace orvanel::ui {

const DataFolder& dataFolder();
void setDataFolder(DataFolder folder);

}  // namespace orvanel::ui
