// The desktop's opener replaced by a stand-in for the length of a test: a folder of its own at
// the head of PATH holds an "xdg-open" script the test writes, so that the program's opener
// finds a program or fails as the test chooses. PATH and the URL handlers come back at the end.
#pragma once

#include "ui/platform/shell.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class OpenerStandIn {
public:
    // xdg-open as it answers when no program opens the file, and when one does.
    static constexpr const char* kNoProgram = "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n";
    static constexpr const char* kOpens = "#!/bin/sh\nexit 0\n";

    OpenerStandIn() : path_(qgetenv("PATH")) {
        qputenv("PATH", bin_.path().toLocal8Bit());
        orvanel::ui::installDesktopOpener();
    }
    ~OpenerStandIn() {
        qputenv("PATH", path_);
        for (const char* scheme : {"mailto", "http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    OpenerStandIn(const OpenerStandIn&) = delete;
    OpenerStandIn& operator=(const OpenerStandIn&) = delete;

    // The script xdg-open runs from now on.
    void answer(const char* script) {
        QFile opener(bin_.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(script);
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir bin_;
    QByteArray path_;
};
