#pragma once

#include <QFont>
#include <QString>

namespace toolkit::qt {

// The font of a language's own script, made for the program from the characters of its catalogues
// and lying beside them (translations/dotrune_ja.ttf), its family named "Dotrune" and the
// language. While one is lent, every font of the view names it next after its own family: a text
// of that script is drawn in it, and every Latin text as before, in the interface's own fonts.
// Without one, as for the languages whose script those fonts draw, the platform's fallback fonts
// serve.
class LanguageFont {
public:
    // Lends the family's name to the view's fonts; the font itself is added by load().
    LanguageFont(const QString& programFolder, const QString& language);
    ~LanguageFont();
    LanguageFont(const LanguageFont&) = delete;
    LanguageFont& operator=(const LanguageFont&) = delete;

    // Adding a font makes the platform read its list of every font first, some milliseconds that
    // a window drawing no text need not wait for: a font is added before the first text is drawn
    // in it, and may be later than the first window. True when the font is there to draw.
    bool load();

private:
    QString file_;
    int id_ = -1;
};

// The family of the language font lent now, or empty.
const QString& languageFontFamily();
// The font naming the language font lent now, if any, next after its own families.
QFont withLanguageFont(QFont font);

}  // namespace toolkit::qt
