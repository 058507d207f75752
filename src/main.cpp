#include "ui/platform/chmreader.h"
#include "ui/shell/app.h"

int main(int argc, char** argv) {
    // Compiled help is served under a scheme of its own, registered before the application starts.
    orvanel::ui::installCompiledHelpReader();
    return orvanel::ui::runApplication(argc, argv);
}
