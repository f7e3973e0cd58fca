#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

class QIcon;
class QPropertyAnimation;
class WysiwygInspectorSheet;
class WysiwygStackedWidget;
class WysiwygTitleBar;
class WysiwygToolBarButton;
class WysiwygToolBarButtonContainer;

// The inspector's chrome: the title bar above the row of tab buttons. It keeps the table of tabs
// and sheets, drives the stack of sheets and its height animation, and dresses the window it
// belongs to as a frameless dark tool window.
class WysiwygToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit WysiwygToolBar(QWidget *parent = nullptr);

    void setWindow(QWidget *window);
    void setStackedWidget(WysiwygStackedWidget *stack);
    WysiwygStackedWidget *stackedWidget() const;
    void addSheet(QWidget *sheet, const QString &toolTip, const QIcon &icon);
    void showSheet(QWidget *sheet);
    // Puts the tabs of these sheets, in this order, before the others.
    void orderSheets(const QList<QWidget *> &sheets);
    WysiwygToolBarButton *buttonForSheet(QWidget *sheet) const;
    // Ignoring case.
    QWidget *sheetByClassName(const QString &name) const;
    QList<QWidget *> allSheets() const;
    // In tab order, the sheets whose tab is visible or that the inspector marked shown.
    QList<QWidget *> shownSheets() const;
    QWidget *shownSheetOrFirst(QWidget *sheet) const;
    WysiwygInspectorSheet *currentSheet() const;
    WysiwygTitleBar *titleBar() const { return m_titleBar; }
    WysiwygToolBarButtonContainer *buttonBar() const { return m_buttonBar; }

    // The style sheet that gives every inspector sheet its look.
    static QString inspectorStyleSheet();

signals:
    void buttonClicked(WysiwygToolBarButton *button);

public slots:
    void animatedAdjustSize();
    void titleBar_closeButtonClicked();
    void buttonBar_buttonClicked(WysiwygToolBarButton *button);

protected:
    void changeEvent(QEvent *event) override;

private:
    WysiwygTitleBar *m_titleBar;
    WysiwygToolBarButtonContainer *m_buttonBar;
    QPropertyAnimation *m_animation;
    QMap<WysiwygToolBarButton *, QWidget *> m_sheets;
    QPointer<QWidget> m_window;
    QPointer<WysiwygStackedWidget> m_stack;
};
