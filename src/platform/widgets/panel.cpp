/*
 * Sets a frame up as a raised panel with a line width of 1.
 */
#include "platform/widgets/panel.h"

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}
