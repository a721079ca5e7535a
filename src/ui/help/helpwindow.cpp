#include "ui/help/helpwindow.h"
#include "platform/bitmap.h"
#include "platform/fontfiles.h"
#include "platform/language.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/okbutton.h"
#include "ui/help/helptexts.h"
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QtMath>
#include <algorithm>

namespace
{

// The 10-pixel text of the program's other windows.
QFont windowFont()
{
    return FontFiles::font(FontFiles::Face::Sans, 10);
}

// The headings: a bold, underlined serif of 16 pixels, or the largest size below that at
// which the heading fits its label whole, should a stand-in font be wider.
QFont captionFont(const QString &text, QSize box)
{
    QFont font = FontFiles::font(FontFiles::Face::Serif, 16, true);
    font.setUnderline(true);
    return FontFiles::fitted(font, text, box);
}

// The reference data is laid out in character columns, so its memo needs a monospace font;
// at this size its two columns and the closing note fit the memo without a horizontal bar.
QFont referenceFont()
{
    return FontFiles::font(FontFiles::Face::Mono, 9);
}

Label *captionLabel(const QString &text, QSize box)
{
    auto *label = new Label(text);
    label->setFont(captionFont(text, box));
    label->setColor(Green);
    return label;
}

Memo *readOnlyMemo(const QString &accessibleName)
{
    auto *memo = new Memo;
    memo->setAccessibleName(accessibleName);
    memo->setFocusPolicy(Qt::StrongFocus);
    // Keyboard users move through the read-only text as they would with the mouse.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return memo;
}

// A language's name in its own words, as the choice lists it.
QString languageName(const QString &code)
{
    static const QHash<QString, QString> names{{QStringLiteral("en"), QStringLiteral("English")},
                                               {QStringLiteral("ru"), QStringLiteral("Русский")}};
    const QString name = names.value(code, QLocale(code).nativeLanguageName());
    return name.isEmpty() ? code : name;
}

} // namespace

HelpWindow::HelpWindow()
{
    setCaption(tr("Окно помоши/об авторе."));
    setClientSize(302, 436);
    setFrameStyle(FrameStyle::Dialog);
    centreOnScreen();
    setFont(windowFont());

    const auto named = [](QWidget *control, const char *role) {
        control->setObjectName(QString::fromLatin1(role));
        return control;
    };
    m_aboutCaption = place(captionLabel(HelpTexts::aboutCaption(), {91, 19}), 4, 2, 91, 19);
    m_about = place(readOnlyMemo(tr("About the program")), 2, 21, 165, 110);
    m_portrait = place(new QLabel, 174, 16, 119, 121);
    m_portrait->setScaledContents(true);
    m_portrait->setPixmap(
        QPixmap::fromImage(readPicture(QStringLiteral(":/pictures/portrait.png"), "PNG")));
    m_portrait->setAccessibleName(tr("Portrait"));
    m_helpCaption = place(captionLabel(HelpTexts::helpCaption(), {78, 19}), 4, 130, 78, 19);
    m_help = place(readOnlyMemo(tr("Help")), 2, 150, 298, 124);
    m_referenceCaption =
        place(captionLabel(HelpTexts::referenceCaption(), {270, 19}), 5, 272, 270, 19);
    m_reference =
        place(readOnlyMemo(tr("Properties of the solar system's planets")), 2, 293, 298, 111);
    m_reference->setFont(referenceFont());
    m_reference->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_ok = place(new OkButton, 88, 410, 137, 24);
    m_ok->onClick = [this] { setModalResult(OkResult); };
    m_ok->setToolTip(tr("Close the help (Esc)"));
    // Escape closes the window as OK does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { setModalResult(OkResult); });
    named(m_aboutCaption, "aboutCaption");
    named(m_about, "about");
    named(m_portrait, "portrait");
    named(m_helpCaption, "helpCaption");
    named(m_help, "help");
    named(m_referenceCaption, "referenceCaption");
    named(m_reference, "reference");
    named(m_ok, "ok");

    // The language is chosen for the next start: the windows are built in one language.
    m_language = place(new QComboBox, 2, 412, 84, 20);
    named(m_language, "language");
    m_language->setAccessibleName(tr("Language"));
    m_language->setToolTip(tr("The language of the program's texts from its next start"));
    m_language->addItem(tr("System"), QString());
    for (const QString &code : Language::available())
        m_language->addItem(languageName(code), code);
    m_language->addItem(tr("As written"), Language::SourceTexts);
    m_language->setCurrentIndex(std::max(0, m_language->findData(Language::remembered())));
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { Language::remember(m_language->itemData(index).toString()); });

    m_about->setLines(HelpTexts::aboutLines(m_about->fontMetrics(), textWidth(m_about)));
    m_help->setLines(HelpTexts::helpLines(m_help->fontMetrics(), textWidth(m_help)));
    m_reference->setLines(
        HelpTexts::referenceLines(m_reference->fontMetrics(), textWidth(m_reference)));

    setTabOrder(m_about, m_help);
    setTabOrder(m_help, m_reference);
    setTabOrder(m_reference, m_ok);
    setTabOrder(m_ok, m_language);
}

HelpWindow::~HelpWindow() = default;

int HelpWindow::textWidth(const Memo *memo)
{
    const int scrollBar =
        memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo->verticalScrollBar());
    // The layout keeps one more pixel free for the text cursor.
    return memo->width() - 2 * memo->frameWidth() - scrollBar -
           2 * qCeil(memo->document()->documentMargin()) - 1;
}
