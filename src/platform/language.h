#pragma once

#include <QString>
#include <QStringList>

// The language of the program's texts. The texts written in the code are the source texts,
// shown when no translation applies; a translation (translations/orbivex2_<code>.ts, compiled
// into the program under :/i18n/) replaces them when the chosen language has one. Qt's own
// texts (the buttons of message boxes, the file dialog) follow with Qt's shipped translation
// of the same language where the system has it.
namespace Language
{

// The choice that asks for the source texts, on the command line and in the settings.
inline const QString SourceTexts = QStringLiteral("source");

// The codes of the translations built into the program ("en", "ru"), sorted.
QStringList available();

// The language the user's locale asks for: the first of `uiLanguages` (in the form
// QLocale::uiLanguages() gives them: "ru-RU", "en", "C") whose language has a translation;
// empty when none has (the source texts), as under the C locale.
QString fromUiLanguages(const QStringList &uiLanguages);

// The remembered choice: empty (follow the locale), SourceTexts, or a language code.
QString remembered();
// Remembers a choice for the next start; an empty choice forgets it.
void remember(const QString &choice);

// The language to show: `choice` when one is given (the command line's), else the remembered
// one, else the locale's. Empty: the source texts. A choice without a translation counts as
// none.
QString choose(const QString &choice = {});

// Loads the program's translation and Qt's own for `code` in place of the ones in use (an
// empty code goes back to the source texts) and installs them in the application object,
// at once when it exists and otherwise by install(). False, with the source texts in use,
// when the program holds no translation for the code.
bool use(const QString &code);
// Installs the loaded translations in the application object; main() calls it as soon as
// that object exists. Nothing happens without one, or when they are installed already.
void install();

// The code of the translation in use; empty for the source texts.
QString current();

// A text of the program in the language in use, also before the application object exists
// (the command line is answered before any window): `source` itself when no translation
// has it.
QString text(const char *context, const char *source);

// The path of a picture in the language in use: for ":/pictures/x.png" the picture
// ":/pictures/<code>/x.png" when the program holds one, for "Images/x.bmp" the file
// "Images/<code>/x.bmp" when it exists (any folder, either separator, any case); otherwise
// the path as given. The pictures that carry words are drawn once per language.
QString picturePath(const QString &path);

} // namespace Language
