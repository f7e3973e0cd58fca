#pragma once

#include <QList>
#include <QPointer>
#include <QStackedWidget>

class QLayout;
class WysiwygInspectorSheet;

// The inspector's stack of sheets. Its size hints follow the current sheet, its width hint is
// wide enough for every sheet it is told to fit, so that going from tab to tab keeps the width;
// while its lock is off it asks for no minimum, so that the window can shrink while a new sheet
// comes in.
class WysiwygStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit WysiwygStackedWidget(QWidget *parent = nullptr);

    WysiwygInspectorSheet *currentSheet() const;
    bool isMinimumSizeHintBlocked() const { return m_locked; }

    // The sheets whose widest size hint the stack's width hint takes, besides the current one.
    void fitSheets(const QList<QWidget *> &sheets);

    // Drops the hints cached by the layout and its nested layouts: those of a hidden window or
    // sheet are not renewed until it shows.
    static void invalidateLayouts(QLayout *layout);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void blockMinimumSizeHint();
    void unblockMinimumSizeHint();

private:
    static QSize sheetSize(const QWidget *sheet, const QSize &sheetHint);

    bool m_locked = true;
    QList<QPointer<QWidget>> m_fitted;
};
