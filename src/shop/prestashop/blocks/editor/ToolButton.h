#pragma once

#include <QToolButton>

// A tool button that drops its menu at the press and draws no menu arrow, so that a menu looks
// like a plain button of the tool bar, its text under its icon.
class ToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ToolButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
