#include "app/CK7TCommandLineInfo.h"

#include "platform/MakerReserveCode.h"
#include "platform/Profile.h"

void CK7TCommandLineInfo::Parse(const QStringList& arguments, const k7t::Profile& profile)
{
    bool onlyFiles = false;
    for (const QString& argument : arguments) {
        if (!onlyFiles && argument == QLatin1String("--")) {
            onlyFiles = true;
            continue;
        }
        if (!onlyFiles && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            help = true;
            continue;
        }
        if (!onlyFiles && argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        const bool dash = argument.startsWith(QLatin1Char('-'));
        const bool slash = argument.startsWith(QLatin1Char('/'));
        if (!onlyFiles && (dash || slash) && argument.size() > 1) {
            const QString flag = argument.mid(1);
            if (k7t::IsMakerReserveCode(profile, flag.toStdString())) {
                makerReserveRequested = true;
                continue;
            }
            // Any other "-" flag is one the program does not know; it is passed over.
            if (dash)
                continue;
        }
        if (fileName.isEmpty())
            fileName = argument;
    }
}

QString CK7TCommandLineInfo::Usage()
{
    return QStringLiteral(
        "Usage: pr-k7t [FILE]\n"
        "\n"
        "Programming software for the OZ-K7T marine VHF transceiver.\n"
        "Opens FILE (a clone data file, .zcf) when one is given.\n"
        "\n"
        "  --help       show this text and exit\n"
        "  --version    show the version and exit\n"
        "  --           every argument after this one is a file name\n");
}

QString CK7TCommandLineInfo::ImmediateAnswer(const QStringList& arguments, const QString& version)
{
    // The settings decide only whether a flag is the access code, never --help or
    // --version, so an empty profile reads them as the real one would.
    CK7TCommandLineInfo info;
    info.Parse(arguments, k7t::MemoryProfile());
    if (info.help)
        return Usage();
    if (info.version)
        return QStringLiteral("pr-k7t %1\n").arg(version);
    return {};
}
