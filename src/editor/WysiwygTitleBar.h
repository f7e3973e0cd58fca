#pragma once

#include "editor/DraggableWidget.h"

class QLabel;
class StylizedButtonV2;

// The thin dark title strip of the inspector: drags the window, shows its title, closes it.
class WysiwygTitleBar : public DraggableWidget
{
    Q_OBJECT

public:
    explicit WysiwygTitleBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QString titleText() const;

signals:
    void closeButtonClicked();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    StylizedButtonV2 *m_closeButton;
    QLabel *m_title;
};
