#include "ui/shell/app.h"

int main(int argc, char** argv) { return orvanel::ui::runApplication(argc, argv); }
