#pragma once

#include <QPushButton>
#include <functional>

// The standard "OK" push button with its icon; its click handler runs through the guard.
class OkButton : public QPushButton
{
    Q_OBJECT
public:
    explicit OkButton(QWidget *parent = nullptr);
    std::function<void()> onClick;
};
