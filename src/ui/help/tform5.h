#pragma once

#include "platform/widgets/form.h"

class Label;
class Memo;
class OkButton;
class QLabel;

// The help and about window: a few lines about the program, the user guide and reference
// data on the real solar system, all read-only, with an OK button that closes it.
class TForm5 : public Form
{
    Q_OBJECT
public:
    // The modal result of the OK button (closing the window otherwise gives 0).
    static constexpr int OkResult = 1;

    TForm5();
    ~TForm5() override;

    Label *Label1 = nullptr; // "about"
    Memo *Memo1 = nullptr;
    QLabel *Image1 = nullptr; // the portrait
    Label *Label2 = nullptr;  // "help"
    Memo *Memo2 = nullptr;
    Label *Label3 = nullptr; // "solar system"
    Memo *Memo3 = nullptr;
    OkButton *BitBtn1 = nullptr;

    // The width in pixels that a line of text may take in a memo: its client area less the
    // vertical scroll bar and the document's margins.
    static int textWidth(const Memo *memo);
};

extern TForm5 *Form5;
