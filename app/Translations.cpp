#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <string>

#include "platform/Settings.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

constexpr std::array kLanguages = {
    Language{"en", "English"}, Language{"fr", "Fran\u00e7ais"},      Language{"nl", "Nederlands"},
    Language{"de", "Deutsch"}, Language{"ja", "\u65e5\u672c\u8a9e"},
};

// The catalogues are compiled into the program under this prefix.
constexpr auto kCatalogueDir = ":/i18n";

QChar Accented(QChar c)
{
    static const QString plain = QStringLiteral("AaCcEeIiNnOoUuYy");
    static const QString accented = QStringLiteral(
        "\u00c5\u00e5\u00c7\u00e7\u00c9\u00e9\u00ce\u00ee\u00d1\u00f1"
        "\u00d6\u00f6\u00dc\u00fc\u00dd\u00fd");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : accented.at(at);
}

// Accents one line and pads it with its own letters to twice its length; what must
// survive translation is copied as it is.
QString PseudoLine(const QString& line)
{
    QString out;
    QString padding;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('%') && i + 1 < line.size() &&
            (line.at(i + 1).isDigit() || line.at(i + 1) == QLatin1Char('L') || line.at(i + 1) == QLatin1Char('n'))) {
            qsizetype end = i + 1;
            if (line.at(end) == QLatin1Char('L'))
                ++end;
            while (end < line.size() && line.at(end).isDigit())
                ++end;
            if (end == i + 1 && line.at(i + 1) == QLatin1Char('n'))
                ++end;
            out += line.mid(i, end - i);
            i = end - 1;
        } else if (c == QLatin1Char('&') && i + 1 < line.size()) {
            out += c;
            out += line.at(++i);
            padding += Accented(line.at(i));
        } else if (c == QLatin1Char('<') || (c == QLatin1Char('(') && line.indexOf(QLatin1Char('*'), i) > i)) {
            // A rich-text tag or a file pattern: the program reads it, not a person.
            const QChar close = c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(')');
            qsizetype end = line.indexOf(close, i);
            end = end < 0 ? line.size() : end + 1;
            out += line.mid(i, end - i);
            i = end - 1;
        } else {
            out += Accented(c);
            if (c.isLetterOrNumber())
                padding += Accented(c);
        }
    }
    if (padding.isEmpty())
        return out;
    // Pad to about twice the length, then mark the end so a clipped text shows it.
    while (padding.size() < line.size())
        padding += padding;
    return QLatin1Char('[') + out + QLatin1Char(' ') + padding.left(line.size()) + QLatin1Char(']');
}

// The pseudo-language: answers every text of every context, Qt's own included.
class PseudoTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        if (!sourceText || !*sourceText)
            return {};
        // A message the core filled from translated pieces comes by once more as a whole.
        const QString source = QString::fromUtf8(sourceText);
        return source.contains(QLatin1Char('[')) && source.contains(QLatin1Char(']')) ? source : PseudoText(source);
    }
};

}  // namespace

std::span<const Language> Languages()
{
    return kLanguages;
}

QString ChosenLanguage(const QString& setting)
{
    if (const QString forced = qEnvironmentVariable("K7T_LANG"); !forced.isEmpty())
        return forced;
    if (!setting.isEmpty())
        return setting;
    // The desktop's first language that the program speaks; English otherwise.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        for (const Language& language : kLanguages) {
            if (code == QLatin1String(language.code))
                return code;
        }
    }
    return QStringLiteral("en");
}

void InstallTranslations(const Profile& profile)
{
    InstallLanguage(ChosenLanguage(QString::fromStdString(settings::kLanguage.Read(profile))));
}

void InstallLanguage(const QString& code)
{
    if (code == QLatin1String("en"))
        return;
    // The core fills some messages with values; it translates their templates through this.
    SetTextTranslator([](std::string_view text) { return TrCore(text).toStdString(); });
    auto* app = QCoreApplication::instance();
    if (code == QLatin1String("pseudo")) {
        QCoreApplication::installTranslator(new PseudoTranslator(app));
        return;
    }
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(app);
    if (own->load(QStringLiteral("pr-k7t_") + code, QLatin1String(kCatalogueDir)))
        QCoreApplication::installTranslator(own);
}

QString PseudoText(const QString& source)
{
    // Lines are padded one by one; the keys after a menu text's tab stay as they are.
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        line = tab < 0 ? PseudoLine(line) : PseudoLine(line.left(tab)) + line.mid(tab);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace k7t
