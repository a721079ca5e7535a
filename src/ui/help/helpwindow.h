#pragma once

#include "platform/widgets/form.h"

class Label;
class Memo;
class OkButton;
class QComboBox;
class QLabel;

// The help and about window (TForm5): a few lines about the program, the user guide and
// reference data on the real solar system, all read-only, with an OK button that closes it,
// and the choice of the language the program shows from its next start.
class HelpWindow : public Form
{
    Q_OBJECT
public:
    // The modal result of the OK button (closing the window otherwise gives 0).
    static constexpr int OkResult = 1;

    HelpWindow();
    ~HelpWindow() override;

    // The width in pixels that a line of text may take in a memo: its client area less the
    // vertical scroll bar and the document's margins.
    static int textWidth(const Memo *memo);

private:
    Label *m_aboutCaption = nullptr;     // Label1
    Memo *m_about = nullptr;             // Memo1
    QLabel *m_portrait = nullptr;        // Image1
    Label *m_helpCaption = nullptr;      // Label2
    Memo *m_help = nullptr;              // Memo2
    Label *m_referenceCaption = nullptr; // Label3
    Memo *m_reference = nullptr;         // Memo3
    OkButton *m_ok = nullptr;            // BitBtn1
    QComboBox *m_language = nullptr;     // the remembered language choice
};
