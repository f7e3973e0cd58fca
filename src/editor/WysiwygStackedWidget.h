#pragma once

#include <QStackedWidget>

class WysiwygInspectorSheet;

// The inspector's stack of sheets. Its size hints follow the current sheet; while its lock is off
// it asks for no minimum, so that the window can shrink while a new sheet comes in.
class WysiwygStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit WysiwygStackedWidget(QWidget *parent = nullptr);

    WysiwygInspectorSheet *currentSheet() const;
    bool isMinimumSizeHintBlocked() const { return m_locked; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void blockMinimumSizeHint();
    void unblockMinimumSizeHint();

private:
    QSize sheetSize(const QSize &sheetHint) const;

    bool m_locked = true;
};
