#pragma once
// An option button whose caption wraps onto further lines when it is wider than the room after the
// indicator, as the old window controls did: the layouts give option buttons fixed sizes, and some
// languages need two lines there. A click anywhere on the control switches it on, as it did on those.
//
// No Q_OBJECT: it adds no signal or property, and Qt sees a plain QRadioButton.

#include <QRadioButton>

class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
