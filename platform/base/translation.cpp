#include "platform/base/translation.h"

#include "platform/base/datafiles.h"
#include "platform/base/messagetext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <memory>

namespace platform {

namespace {

struct Language {
    std::unique_ptr<QTranslator> translator; // none: the Polish texts
    QLocale locale{QLocale::Polish};
};

// The first language the locale asks for that the program speaks: Polish,
// or one whose translation file is found.
Language choose()
{
    Language chosen;
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return chosen;
    QStringList folders;
    for (const QString& folder : DataFolders())
        folders << folder + QStringLiteral("/translations");
    for (const QString& asked : system.uiLanguages()) {
        const QLocale locale(asked);
        if (locale.language() == QLocale::C || locale.language() == QLocale::Polish)
            return chosen;
        const QString name = QStringLiteral("rysownik-tarcz_") + QLocale::languageToCode(locale.language());
        for (const QString& folder : folders) {
            const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".qm");
            if (!QFileInfo::exists(file))
                continue;
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file)) {
                chosen.translator = std::move(translator);
                // Lengths are written as they are typed: 1000 mm, not
                // 1,000 mm.
                chosen.locale = locale;
                chosen.locale.setNumberOptions(QLocale::OmitGroupSeparator);
                return chosen;
            }
        }
    }
    return chosen;
}

const Language& chosenLanguage()
{
    static const Language language = choose();
    return language;
}

} // namespace

QString Translate(const char* context, const char* source, const char* disambiguation, std::int64_t n)
{
    const Language& language = chosenLanguage();
    QString text;
    if (language.translator) {
        const int form = n < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(n, INT_MAX));
        text = language.translator->translate(context, source, disambiguation, form);
    }
    if (text.isNull())
        text = QString::fromUtf8(source);
    if (n >= 0) {
        text.replace(QStringLiteral("%Ln"), language.locale.toString(static_cast<qlonglong>(n)));
        text.replace(QStringLiteral("%n"), QString::number(n));
    }
    return text;
}

bool TextsTranslated() { return chosenLanguage().translator != nullptr; }

QLocale TextLocale() { return chosenLanguage().locale; }

QString CountedText(std::int64_t n, const QString& translated, const QString& one, const QString& few,
                    const QString& many)
{
    return TextsTranslated() ? translated : CountText(n, one, few, many);
}

bool InstallToolkitTranslation()
{
    auto* application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    const QString code = QLocale::languageToCode(TextLocale().language());
    auto* translator = new QTranslator(application);
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace platform
