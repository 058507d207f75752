#include "ui/shell/app.h"

#include <QApplication>
#include <QMainWindow>

namespace orvanel::ui {

int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Orvanel");
    w.show();
    return app.exec();
}

}  // namespace orvanel::ui
