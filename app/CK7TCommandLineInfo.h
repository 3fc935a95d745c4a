#pragma once

#include <QString>
#include <QStringList>

namespace k7t {
class Profile;
}

// The desktop program's command line: a file to open, and the maker-reserve access code
// as a flag. "-" introduces a flag; "/" only when the rest is the access code, because
// every absolute path begins with "/" here.
class CK7TCommandLineInfo {
public:
    // `arguments` without the program name.
    void Parse(const QStringList& arguments, const k7t::Profile& profile);

    bool makerReserveRequested = false;
    bool help = false;
    bool version = false;
    QString fileName;

    static QString Usage();
    // What --help or --version prints (help wins), read as Parse reads the arguments;
    // empty when they ask for the program to start. main() answers with it before the
    // application object, which needs a display, is made.
    static QString ImmediateAnswer(const QStringList& arguments, const QString& version);
};
