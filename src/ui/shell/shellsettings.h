// The shell's settings as the windows read them: the update check's pages, the maker's site
// and mail, the system-information program.
#pragma once

#include <QString>
#include <QUrl>

namespace orvanel::ui {

struct ShellSettings {
    QString versionPage;
    QString productPage;
    QString makerSite;
    QString makerMail;
    QString sysInfoProgram;
};

// The program-wide values (the defaults until changed).
ShellSettings& shellSettings();

// An outside page the program may open: an http or https address; empty otherwise.
QUrl webAddress(const QString& address);

}  // namespace orvanel::ui
