/*
 * Keeps one shared record of the loaded translators and answers requests for texts and pictures
 * from it. At start a choice, the remembered setting or the system's locale is turned into a code
 * by choose(), and use() loads the translators for such a code. They reach the application object
 * through install(), which does nothing until that object exists, so use() may run earlier and
 * install() again afterwards. Until then text() asks the program's translator directly.
 */
#include "platform/language.h"
#include "platform/assetpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace Language
{
namespace
{

const QString TranslationFolder = QStringLiteral(":/i18n");
const QString TranslationPrefix = QStringLiteral("orbivex2_");
const QString PictureResources = QStringLiteral(":/pictures/");
const QString SettingKey = QStringLiteral("language");

// The code and the program's translator are set and cleared together by use(); the Qt translator
// may be null beside them.
struct Loaded {
    QString code;
    std::unique_ptr<QTranslator> program; // the program's own texts
    std::unique_ptr<QTranslator> qt;      // Qt's dialogs and standard buttons
    bool installed = false;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

QSettings settings()
{
    // The same name as the folder of the user's own saved systems.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orbivex - 2"),
                     QStringLiteral("orbivex2"));
}

// Clears the flag even without an application object, so that a later install() is not turned
// away. The translators themselves stay owned by the record.
void uninstall()
{
    Loaded &state = loaded();
    if (state.installed && QCoreApplication::instance()) {
        for (QTranslator *translator : {state.program.get(), state.qt.get()})
            if (translator)
                QCoreApplication::removeTranslator(translator);
    }
    state.installed = false;
}

} // namespace

QStringList available()
{
    QStringList codes;
    const QStringList files =
        QDir(TranslationFolder)
            .entryList({TranslationPrefix + QStringLiteral("*.qm")}, QDir::Files);
    // "orbivex2_ru.qm" has the base name "orbivex2_ru", and cutting the prefix leaves "ru".
    for (const QString &file : files)
        codes << QFileInfo(file).completeBaseName().mid(TranslationPrefix.size());
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString fromUiLanguages(const QStringList &uiLanguages)
{
    const QStringList codes = available();
    for (const QString &name : uiLanguages) {
        const QLocale locale(name);
        // QLocale turns a name it doesn't recognise into the C locale, so such entries are passed
        // over along with "C" itself.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(locale.language());
        if (codes.contains(code))
            return code;
    }
    return {};
}

QString remembered()
{
    return settings().value(SettingKey).toString();
}

void remember(const QString &choice)
{
    QSettings stored = settings();
    if (choice.isEmpty())
        stored.remove(SettingKey);
    else
        stored.setValue(SettingKey, choice);
    stored.sync();
}

QString choose(const QString &choice)
{
    const QString chosen = choice.isEmpty() ? remembered() : choice;
    // Tested before the list of translations, because this word is a choice and not a language
    // code; the empty result makes use() show the source texts.
    if (chosen == SourceTexts)
        return {};
    if (!chosen.isEmpty() && available().contains(chosen))
        return chosen;
    return fromUiLanguages(QLocale::system().uiLanguages());
}

bool use(const QString &code)
{
    // The old translators leave the application before they are destroyed, and the record is
    // emptied before loading, so a failed load ends with the source texts.
    uninstall();
    Loaded &state = loaded();
    state.program.reset();
    state.qt.reset();
    state.code.clear();
    if (code.isEmpty())
        return true;

    auto program = std::make_unique<QTranslator>();
    // QTranslator::load() tries shortened names when the full one is missing, so "ru_RU" could
    // load the "ru" file. Requiring an exact entry in the list keeps the stored code equal to the
    // file in use.
    if (!available().contains(code) || !program->load(TranslationPrefix + code, TranslationFolder))
        return false;
    state.program = std::move(program);
    // Qt's own translation is optional: without it Qt's buttons keep their English texts.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        state.qt = std::move(qt);
    state.code = code;
    install();
    return true;
}

void install()
{
    Loaded &state = loaded();
    if (state.installed || !QCoreApplication::instance())
        return;
    // The translator installed last is asked first: the program's own texts come before Qt's.
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
    if (state.program)
        QCoreApplication::installTranslator(state.program.get());
    state.installed = true;
}

QString current()
{
    return loaded().code;
}

QString text(const char *context, const char *source)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    const Loaded &state = loaded();
    if (state.program) {
        const QString translated = state.program->translate(context, source);
        // A null string means the translator has no entry for this text.
        if (!translated.isNull())
            return translated;
    }
    return QString::fromUtf8(source);
}

QString picturePath(const QString &path)
{
    const QString code = current();
    if (code.isEmpty())
        return path;
    if (path.startsWith(PictureResources)) {
        const QString translated =
            PictureResources + code + QLatin1Char('/') + path.mid(PictureResources.size());
        return QFileInfo::exists(translated) ? translated : path;
    }
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    // A bare file name (-1) or a file directly under the root (0) has no folder to hold a language
    // subfolder.
    if (slash <= 0)
        return path;
    // With "ru", "Images\Earth.bmp" becomes "Images/ru/Earth.bmp" before it is resolved; the
    // separators are changed only in the copy, so the fallback returns the caller's own spelling.
    const QString translated =
        resolveAssetPath(name.left(slash) + QLatin1Char('/') + code + name.mid(slash));
    return QFileInfo(translated).isFile() ? translated : path;
}

} // namespace Language
